/*
 * Delivers a control's events to their bound delegates, and binds delegates to events.
 */
#include "framework/ui/ControlEvents.h"

#include "framework/ui/RectControl.h"

#include <vector>

namespace fw {

// The control goes first in the argument list, so a MouseDown with x and y reaches the delegate as
// (control, x, y).
Variant DispatchControlEvent(const Delegate& delegate, RectControl& control, std::span<const Variant> args) {
    std::vector<Variant> full;
    full.reserve(args.size() + 1);
    full.emplace_back(std::static_pointer_cast<Object>(control.shared_from_this()));
    full.insert(full.end(), args.begin(), args.end());
    return delegate.Invoke(full);
}

void RuntimeAddEventHandler(RectControl& control, std::string_view event, DispatchStub stub, Ref<Delegate> delegate) {
    control.AddEventHandler(event, stub, std::move(delegate));
}

}  // namespace fw
