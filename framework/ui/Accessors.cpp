/*
 * Builds the method-table code of window accessors. Each closure copies the looked-up name and, on
 * every call, checks that there are no arguments. It then finds its object through a named method
 * call on the receiving window and narrows the result with the class given at creation.
 */
#include "framework/ui/Accessors.h"

#include "framework/core/MethodCalls.h"
#include "framework/menus/MenuBar.h"
#include "framework/ui/Window.h"

namespace fw {

namespace {

// A receiver that is not a Window raises IllegalCastException instead of being used as one.
Window& ReceivingWindow(Object& self) {
    auto* window = dynamic_cast<Window*>(&self);
    if (!window) throw IllegalCastException("an accessor called on an object that is not a window");
    return *window;
}

}  // namespace

MethodCode ControlAccessorCode(std::string_view name, ClassLookup classRecord) {
    // The name is copied into a std::string because the closure outlives the string_view passed
    // in.
    return [name = std::string(name), classRecord](Object& self, std::span<const Variant> args) -> Variant {
        method_detail::CheckArgumentCount(args, 0);
        const Ref<Object> found = ObjectResult<Object>(Call(ReceivingWindow(self), "_ControlByName", name));
        // The class record is fetched on every call through the lookup function, not held by the
        // closure.
        return RuntimeCheckCast(found, classRecord());
    };
}

MethodCode MenuItemAccessorCode(std::string_view name, ClassLookup classRecord) {
    return [name = std::string(name), classRecord](Object& self, std::span<const Variant> args) -> Variant {
        method_detail::CheckArgumentCount(args, 0);
        // The menu bar is read afresh on each call, and Deref of a nil bar raises.
        const Ref<MenuBar> bar = ReceivingWindow(self).MenuBar();
        const Ref<Object> found = ObjectResult<Object>(Call(Deref(bar), "_Lookup", name));
        return RuntimeCheckCast(found, classRecord());
    };
}

std::string AccessorSignature(const ClassRecord& resultClass) {
    return "(  ) as " + std::string(resultClass.ClassName());
}

}  // namespace fw
