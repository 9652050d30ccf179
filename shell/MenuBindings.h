#pragma once
// How a window binds the items of MenuBar1 that it handles: for each (item
// Name, method) in order, a delegate without indirection on the method as
// the target's method table holds it, with the signature "(  ) as Boolean";
// the receiving window keeps only the delegate's entry point, and the
// delegate goes at once.

#include "framework/ui/Window.h"

#include <span>
#include <string_view>
#include <utility>

using MenuBinding = std::pair<std::string_view, std::string_view>;

void BindMenuItems(fw::Window& receiver, const fw::Ref<fw::Window>& target, std::span<const MenuBinding> bindings);
