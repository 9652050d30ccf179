/*
 * Stores a delegate's target strongly or weakly according to its indirection flag, then on
 * invocation recovers the target and runs the code through the delegate's invoker.
 */
#include "framework/core/Delegate.h"

#include "framework/core/Exceptions.h"

namespace fw {

Delegate::Delegate(Invoker invoker, MethodCode code, const Ref<Object>& target, std::string signature, bool indirect)
    : m_invoker(invoker), m_code(std::move(code)), m_signature(std::move(signature)), m_indirect(indirect) {
    if (indirect) m_weakTarget = target;
    else m_target = target;
}

Variant Delegate::Invoke(std::span<const Variant> args) const {
    Ref<Object> target = m_indirect ? m_weakTarget.lock() : m_target;
    // An expired weak target, or a nil strong one, raises before any code runs.
    if (!target) throw NilObjectException();
    // Without an invoker, InvokeMethod runs the code.
    return (m_invoker ? m_invoker : InvokeMethod)(m_code, *target, args);
}

Ref<Delegate> RuntimeCreateDelegate(Invoker invoker, MethodCode code, const Ref<Object>& target, std::string signature,
                                    int flag) {
    return std::make_shared<Delegate>(invoker, std::move(code), target, std::move(signature), flag != 0);
}

}  // namespace fw
