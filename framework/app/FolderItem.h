#pragma once
// An item of the file system, named by its path: a file or a folder, which
// may or may not exist. Walking up and down from an item never touches the
// disk; only Exists and OpenAsPicture do.

#include "framework/core/Object.h"
#include "framework/core/Picture.h"

#include <filesystem>
#include <string_view>

namespace fw {

class FolderItem final : public Object {
public:
    explicit FolderItem(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }
    bool Exists() const;
    // The folder that holds this item; nil for the root and for a relative
    // path with nothing above it.
    Ref<FolderItem> Parent() const;
    // The item of that name inside this folder, whether or not it exists; nil
    // for a name that cannot name an item inside a folder ("", ".", "..", or
    // one with a slash), so that a name never leads out of the folder.
    Ref<FolderItem> Child(std::string_view name) const;
    // The file decoded as a PNG picture; nil when the item is missing, is not
    // a regular file, cannot be read, or is not a picture the decoder accepts.
    Ref<Picture> OpenAsPicture() const;

private:
    std::filesystem::path m_path;
};

}  // namespace fw
