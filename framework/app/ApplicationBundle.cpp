/*
 * Finds the running executable through the Linux link /proc/self/exe, unless a test has set an
 * item in its place, and walks from it to the bundle's resource folder.
 */
#include "framework/app/ApplicationBundle.h"

#include "framework/core/Exceptions.h"

#include <optional>
#include <system_error>
#include <utility>

namespace fw {

namespace {

// Empty means the real executable is asked; once set, even to nil, the set value is answered
// instead.
std::optional<Ref<FolderItem>> g_executableForTesting;

}  // namespace

Ref<FolderItem> ExecutableItem() {
    if (g_executableForTesting) return *g_executableForTesting;
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.empty()) return nullptr;
    return std::make_shared<FolderItem>(std::move(path));
}

void SetExecutableItemForTesting(Ref<FolderItem> item) { g_executableForTesting = std::move(item); }

void ResetExecutableItemForTesting() { g_executableForTesting.reset(); }

// For /opt/app/bin/prog the walk goes to /opt/app/bin, then /opt/app, and answers
// /opt/app/Resources.
Ref<FolderItem> GetApplicationBundleResources_() {
    const Ref<FolderItem> executable = ExecutableItem();
    const Ref<FolderItem> folder = Deref(executable).Parent();
    const Ref<FolderItem> bundle = Deref(folder).Parent();
    return Deref(bundle).Child("Resources");
}

}  // namespace fw
