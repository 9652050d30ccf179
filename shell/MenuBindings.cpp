/*
 * For each binding in order, finds the named method in the target's class table, wraps it in a
 * delegate on the target, and hands the item Name and the delegate to the receiver's
 * _AddMenuHandler.
 */
#include "shell/MenuBindings.h"

#include "framework/core/Delegate.h"
#include "framework/core/MethodCalls.h"

void BindMenuItems(fw::Window& receiver, const fw::Ref<fw::Window>& target, std::span<const MenuBinding> bindings) {
    for (const auto& [item, method] : bindings) {
        const fw::MethodCode& code = fw::ClassOf(fw::Deref(target)).Method(method);
        fw::Ref<fw::Delegate> delegate =
            fw::RuntimeCreateDelegate(fw::InvokeMethod, code, target, "(  ) as Boolean", 0);
        fw::Call(receiver, "_AddMenuHandler", item, delegate);
    }
}
