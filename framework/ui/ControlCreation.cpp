/*
 * Builds one control of a window from its description in a fixed order. The control is made,
 * constructed and registered by name, and then the optional settings, the design-time record and
 * the event bindings are applied. Each step after registration finds the control again by name and
 * narrows it to the class it needs.
 */
#include "framework/ui/ControlCreation.h"

#include "framework/core/Delegate.h"
#include "framework/core/MethodCalls.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/SetProperties.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextControl.h"
#include "framework/ui/Window.h"

namespace fw {

namespace {

// The control registered under the description's name, narrowed to its class
// and then to the C++ class T whose properties the step sets.
template <class T>
T& Registered(Window& window, const ControlDescription& description) {
    // The lookup goes through the window's own _ControlByName method. CheckCast against the
    // description's class record then narrows the result to T.
    const Ref<Object> found = ObjectResult<Object>(Call(window, "_ControlByName", description.name));
    return Deref(CheckCast<T>(found, description.classRecord()));
}

}  // namespace

void CreateControl(Window& window, const ControlDescription& description) {
    {
        // The control is made from its class's name through the window's __New, so the window's
        // method table decides how it is built. It is registered only after its Constructor has
        // run.
        const Ref<Object> made = ObjectResult<Object>(Call(window, "__New", description.classRecord().Name()));
        Call(Deref(made), "Constructor");
        Call(window, "_AddControl", description.name, made);
    }
    if (description.lineSpacing) Registered<TextArea>(window, description).LineSpacing.Set(*description.lineSpacing);
    if (description.textSize) {
        Registered<TextControl>(window, description).TextSize.Set(*description.textSize);
        Registered<TextControl>(window, description).TextUnit.Set(0);
    }
    if (description.backdrop) Registered<Canvas>(window, description).Backdrop.Set(description.backdrop());
    SetProperties_(Registered<RectControl>(window, description), description.record);

    // Every delegate targets the window itself. Each binding finds its handler by name in the
    // window's class record, so the handler runs as a method of the window.
    const Ref<Object> target = window.shared_from_this();
    for (const EventBinding& binding : description.bindings) {
        const MethodCode& handler = ClassOf(window).Method(binding.handler);
        Ref<Delegate> delegate =
            RuntimeCreateDelegate(InvokeMethod, handler, target, std::string(binding.signature), 1);
        RuntimeAddEventHandler(Registered<RectControl>(window, description), binding.event, DispatchControlEvent,
                               std::move(delegate));
    }
}

}  // namespace fw
