#include "framework/app/FolderItem.h"

#include "framework/app/PngDecoder.h"

#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace fw {

namespace {

// No picture file the framework shows comes near this size; a larger file is
// refused before anything is read rather than loaded whole into memory.
constexpr std::uintmax_t kMaxPictureFileBytes = 256u * 1024u * 1024u;

}  // namespace

FolderItem::FolderItem(std::filesystem::path path) : m_path(std::move(path)) {
    // "/a/b/" and "/a/b" are the same folder; without this its parent would
    // come out as the folder itself.
    if (!m_path.has_filename() && m_path.has_relative_path()) m_path = m_path.parent_path();
}

bool FolderItem::Exists() const {
    std::error_code error;
    return std::filesystem::exists(m_path, error);
}

Ref<FolderItem> FolderItem::Parent() const {
    std::filesystem::path parent = m_path.parent_path();
    if (parent.empty() || parent == m_path) return nullptr;
    return std::make_shared<FolderItem>(std::move(parent));
}

Ref<FolderItem> FolderItem::Child(std::string_view name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return nullptr;
    return std::make_shared<FolderItem>(m_path / name);
}

Ref<Picture> FolderItem::OpenAsPicture() const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_path, error)) return nullptr;
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    if (error || size > kMaxPictureFileBytes) return nullptr;

    std::ifstream file(m_path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return nullptr;
    return DecodePng(bytes);
}

}  // namespace fw
