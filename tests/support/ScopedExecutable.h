#pragma once
// Makes the framework believe the running executable is the given item for
// the life of this object, and lets it find the real one again afterwards.

#include "framework/app/ApplicationBundle.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace test_support {

class ScopedExecutable {
public:
    explicit ScopedExecutable(fw::Ref<fw::FolderItem> item) { fw::SetExecutableItemForTesting(std::move(item)); }
    explicit ScopedExecutable(const std::filesystem::path& path)
        : ScopedExecutable(std::make_shared<fw::FolderItem>(path)) {}
    ScopedExecutable(const ScopedExecutable&) = delete;
    ScopedExecutable& operator=(const ScopedExecutable&) = delete;
    ~ScopedExecutable() { fw::ResetExecutableItemForTesting(); }
};

}  // namespace test_support
