/*
 * Keeps one static list that pairs a class's registered name with a window of that class, searched
 * linearly by name.
 */
#include "framework/ui/ImplicitWindows.h"

#include <string>
#include <utility>
#include <vector>

namespace fw {

namespace {

struct ImplicitEntry {
    std::string qualifiedName;
    Ref<Window> window;
};

// A function-local static, so the list exists on first use whatever the order of initialisation.
std::vector<ImplicitEntry>& ImplicitList() {
    static std::vector<ImplicitEntry> entries;
    return entries;
}

}  // namespace

Ref<Window> GetImplicitWindow_(std::string_view qualifiedName) {
    for (const auto& entry : ImplicitList()) {
        if (entry.qualifiedName == qualifiedName) return entry.window;
    }
    return nullptr;
}

void EnterImplicitWindow(const Ref<Window>& window) {
    const ClassRecord* record = Deref(window).Class();
    // A window whose class has no record, or whose class already has an entry, is not added. The
    // first window of a class stays listed until it leaves.
    if (!record || GetImplicitWindow_(record->Name())) return;
    ImplicitList().push_back(ImplicitEntry{record->Name(), window});
}

void LeaveImplicitWindow(const Window& window) {
    // Removal is by identity, so leaving with a window that was never entered changes nothing.
    std::erase_if(ImplicitList(), [&](const ImplicitEntry& entry) { return entry.window.get() == &window; });
}

void ReleaseImplicitWindows() {
    // Move the list out first: releasing a window must not find it half cleared.
    auto entries = std::move(ImplicitList());
    ImplicitList().clear();
}

}  // namespace fw
