#pragma once
// How a control's events reach the delegates bound to them: through a
// dispatch stub, which hands the delegate the control first and then the
// event's arguments.

#include "framework/core/Delegate.h"

#include <span>
#include <string_view>

namespace fw {

class RectControl;

using DispatchStub = Variant (*)(const Delegate& delegate, RectControl& control, std::span<const Variant> args);

// The dispatch stub of every control event.
Variant DispatchControlEvent(const Delegate& delegate, RectControl& control, std::span<const Variant> args);

// From now on the control's event calls the delegate through the stub.
void RuntimeAddEventHandler(RectControl& control, std::string_view event, DispatchStub stub, Ref<Delegate> delegate);

}  // namespace fw
