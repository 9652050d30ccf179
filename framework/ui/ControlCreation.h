#pragma once
// How a window makes one of its controls from the control's description: the
// same steps, in the same order, for every control of every window.

#include "framework/core/Picture.h"
#include "framework/ui/Accessors.h"

#include <optional>
#include <span>
#include <string_view>

namespace fw {

class Window;

// A picture accessor, such as those of the program's pictures.
using PictureSource = Ref<Picture> (*)();

// A control event bound to a method of the control's window.
struct EventBinding {
    std::string_view event;      // the control class's event: "MouseDown"
    std::string_view signature;  // stored with the delegate: "( BevelButton, Int32, Int32 ) as Boolean"
    std::string_view handler;    // the window's method: "computeBtn_MouseDown"
};

struct ControlDescription {
    std::string_view name;
    ClassLookup classRecord;
    // What code sets before the record, in this order; each only where given.
    std::optional<double> lineSpacing;
    std::optional<float> textSize;  // the text unit 0 follows it
    PictureSource backdrop = nullptr;
    // The control's design-time property record.
    std::string_view record;
    std::span<const EventBinding> bindings;
};

// Makes the control in the window: a new control of the class
// (Window.__New), its constructor, its registration under the name
// (Window._AddControl). Then, each step on the control looked up afresh by
// name and narrowed to its class: line spacing, text size, text unit 0 and
// backdrop where the description gives them, the record (SetProperties_), and
// each event binding in order, a delegate with the indirection flag on the
// window's handler method as the window's method table holds it. Nothing is
// set after the record, so applying it runs no handler. Every method is
// called through the method table of its object.
void CreateControl(Window& window, const ControlDescription& description);

}  // namespace fw
