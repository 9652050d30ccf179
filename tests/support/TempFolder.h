#pragma once
// A folder of its own for one test, removed with everything in it when the
// test ends.

#include <cstdint>
#include <filesystem>
#include <span>

namespace test_support {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Writes the bytes as the whole file, creating the folders above it.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace test_support
