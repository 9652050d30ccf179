/*
 * Checks FolderItem's path handling and picture loading. The tests cover walking up through
 * parents, refusing child names that would leave the folder, and OpenAsPicture, which decodes a
 * file and gives nil for anything it cannot decode.
 */
#include "framework/app/FolderItem.h"

#include "tests/support/PngBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using fw::FolderItem;

namespace {

TEST(FolderItem, ParentWalksUpToTheRootAndThenGivesNil) {
    auto item = std::make_shared<FolderItem>("/usr/share/fonts/");
    std::vector<std::string> chain;
    // The walk stops when Parent gives nil. The trailing slash of the starting path does not
    // appear in the first step.
    for (; item; item = item->Parent()) chain.push_back(item->Path().string());
    EXPECT_EQ(chain, (std::vector<std::string>{"/usr/share/fonts", "/usr/share", "/usr", "/"}));
    EXPECT_FALSE(FolderItem("Varnelstrophe").Parent());
}

TEST(FolderItem, ChildNamesAnItemInsideTheFolderOnly) {
    test_support::TempFolder temp;
    const FolderItem folder(temp.Path());
    const auto missing = folder.Child("Title550.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Path(), temp.Path() / "Title550.png");
    // Child works from names only, so it returns an item for a file that does not exist yet.
    EXPECT_FALSE(missing->Exists());
    EXPECT_EQ(missing->Parent()->Path(), temp.Path());

    // Empty names, dot, dot-dot, names containing a separator, and absolute paths all give nil.
    // Each of them would name something other than a direct child.
    for (const char* name : {"", ".", "..", "../Resources", "Resources/Title550.png", "/etc"}) {
        EXPECT_FALSE(folder.Child(name)) << '"' << name << '"';
    }
}

TEST(FolderItem, OpenAsPictureDecodesAFileAndGivesNilForAnythingElse) {
    test_support::TempFolder temp;
    // These are two RGBA pixels: opaque red, then blue at half alpha.
    const std::array<std::uint8_t, 8> rgba{255, 0, 0, 255, 0, 0, 255, 128};
    test_support::WriteFile(temp.Path() / "two.png", test_support::RgbaPng(2, 1, rgba));
    const std::string text = "not a picture";
    test_support::WriteFile(temp.Path() / "text.png",
                            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    test_support::WriteFile(temp.Path() / "empty.png", {});
    std::filesystem::create_directory(temp.Path() / "folder.png");

    const FolderItem folder(temp.Path());
    const auto picture = folder.Child("two.png")->OpenAsPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_EQ(picture->Height(), 1);
    EXPECT_EQ(picture->Rgba(), std::vector<std::uint8_t>(rgba.begin(), rgba.end()));

    // Each of these gives nil. The text file and the folder still exist, so the nil comes from
    // failed decoding and not from a missing file.
    for (const char* name : {"missing.png", "text.png", "empty.png", "folder.png"}) {
        const auto item = folder.Child(name);
        EXPECT_FALSE(item->OpenAsPicture()) << name;
    }
    EXPECT_TRUE(folder.Child("folder.png")->Exists());
    EXPECT_TRUE(folder.Child("text.png")->Exists());
}

}  // namespace
