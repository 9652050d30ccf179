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

// The control registered under the spec's name, narrowed to the spec's class
// and then to the C++ class T whose properties the step sets.
template <class T>
T& Registered(Window& window, const ControlSpec& spec) {
    const Ref<Object> found = ObjectResult<Object>(Call(window, "_ControlByName", spec.name));
    return Deref(CheckCast<T>(found, spec.classRecord()));
}

}  // namespace

void CreateControl(Window& window, const ControlSpec& spec) {
    {
        const Ref<Object> made = ObjectResult<Object>(Call(window, "__New", spec.classRecord().Name()));
        Call(Deref(made), "Constructor");
        Call(window, "_AddControl", spec.name, made);
    }
    if (spec.lineSpacing) Registered<TextArea>(window, spec).LineSpacing.Set(*spec.lineSpacing);
    if (spec.textSize) {
        Registered<TextControl>(window, spec).TextSize.Set(*spec.textSize);
        Registered<TextControl>(window, spec).TextUnit.Set(0);
    }
    if (spec.backdrop) Registered<Canvas>(window, spec).Backdrop.Set(spec.backdrop());
    SetProperties_(Registered<RectControl>(window, spec), spec.record);

    const Ref<Object> target = window.shared_from_this();
    for (const EventBinding& binding : spec.bindings) {
        const MethodCode& handler = ClassOf(window).Method(binding.handler);
        Ref<Delegate> delegate =
            RuntimeCreateDelegate(InvokeMethod, handler, target, std::string(binding.signature), 1);
        RuntimeAddEventHandler(Registered<RectControl>(window, spec), binding.event, DispatchControlEvent,
                               std::move(delegate));
    }
}

}  // namespace fw
