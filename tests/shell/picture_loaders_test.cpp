#include "shell/PictureLoaders.h"

#include "framework/app/ApplicationBundle.h"
#include "framework/core/Exceptions.h"
#include "shell/ResourcePicture.h"
#include "tests/support/PngBytes.h"
#include "tests/support/ScopedExecutable.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string_view>

using test_support::ScopedExecutable;
using test_support::TempFolder;

namespace {

// An installation laid out as the program expects it: <root>/bin holds the
// executable and <root>/Resources, once made, the pictures.
class Installation {
public:
    std::filesystem::path Resources() const { return m_root.Path() / "Resources"; }

    void Put(std::string_view name, std::uint32_t width, std::uint32_t height) const {
        const std::vector<std::uint8_t> rgba(std::size_t{width} * height * 4, 0x80);
        test_support::WriteFile(Resources() / name, test_support::RgbaPng(width, height, rgba));
    }
    void PutNonsense(std::string_view name) const {
        const std::string_view text = "GIF89a, not a PNG";
        test_support::WriteFile(Resources() / name,
                                std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

private:
    TempFolder m_root;
    ScopedExecutable m_executable{m_root.Path() / "bin" / "Varnelstrophe"};
};

// The two accessors keep their pictures for the life of the process, so their
// whole course is followed in this one test: nothing to read, then a file that
// is no picture, then the pictures, each accessor on its own.
TEST(PictureLoaders, EachAccessorRetriesUntilItsPictureLoadsAndThenKeepsItWithoutReadingAgain) {
    const Installation installation;

    EXPECT_FALSE(Title550());
    EXPECT_FALSE(ChiSquare250());

    installation.Put("ChiSquare250.png", 250, 140);
    installation.PutNonsense("Title550.png");
    const auto chiSquare = ChiSquare250();
    ASSERT_TRUE(chiSquare);
    EXPECT_EQ(chiSquare->Width(), 250);
    EXPECT_FALSE(Title550());

    installation.Put("Title550.png", 555, 58);
    const auto title = Title550();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Width(), 555);
    EXPECT_EQ(title->Height(), 58);

    // Loaded is final: with the files gone, and even with no executable to
    // find them from, each accessor answers the very object it kept.
    std::filesystem::remove_all(installation.Resources());
    const ScopedExecutable nowhere(fw::Ref<fw::FolderItem>{});
    EXPECT_EQ(Title550(), title);
    EXPECT_EQ(ChiSquare250(), chiSquare);
}

TEST(ResourcePicture, ARaisedNilObjectExceptionLeavesThePictureNotLoaded) {
    fw::Ref<fw::Picture> pic;
    {
        const ScopedExecutable executable(std::filesystem::path("/Varnelstrophe"));
        EXPECT_THROW(LoadResourcePicture(pic, "Title550.png"), fw::NilObjectException);
        EXPECT_FALSE(pic);
    }
    const Installation installation;
    installation.Put("Title550.png", 555, 58);
    // A name that cannot name a file inside the folder gets no item from it.
    EXPECT_THROW(LoadResourcePicture(pic, "../Resources/Title550.png"), fw::NilObjectException);
    EXPECT_FALSE(pic);

    const auto loaded = LoadResourcePicture(pic, "Title550.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(pic, loaded);
}

// The build puts the pictures in build/<config>/Resources, beside the bin
// folder that holds this test program and the application.
TEST(PictureLoaders, TheBuildsResourcesFolderHoldsBothPicturesAtTheirCanvasSizes) {
    const auto resources = fw::GetApplicationBundleResources_();
    ASSERT_TRUE(resources);
    const auto title = resources->Child("Title550.png")->OpenAsPicture();
    const auto chiSquare = resources->Child("ChiSquare250.png")->OpenAsPicture();
    ASSERT_TRUE(title);
    ASSERT_TRUE(chiSquare);
    EXPECT_EQ(std::pair(title->Width(), title->Height()), std::pair(555, 58));
    EXPECT_EQ(std::pair(chiSquare->Width(), chiSquare->Height()), std::pair(250, 140));
}

}  // namespace
