#pragma once
// Delegates: a method bound to a target, called through an invoker with
// variant arguments. A delegate made with the indirection flag holds its
// target weakly and raises NilObjectException once the target is gone, so a
// control's handler never keeps its window alive; without the flag it holds
// the target.

#include "framework/core/Method.h"
#include "framework/core/Object.h"

#include <span>
#include <string>
#include <string_view>

namespace fw {

class Delegate final : public Object {
public:
    Delegate(Invoker invoker, MethodCode code, const Ref<Object>& target, std::string signature, bool indirect);

    Variant Invoke(std::span<const Variant> args) const;
    // The method itself, without the delegate around it.
    const MethodCode& EntryPoint() const { return m_code; }
    const std::string& Signature() const { return m_signature; }
    bool Indirect() const { return m_indirect; }

private:
    Invoker m_invoker;
    MethodCode m_code;
    Ref<Object> m_target;
    WeakRef<Object> m_weakTarget;
    std::string m_signature;
    bool m_indirect;
};

// flag 1: reach the target through an indirection (weakly); flag 0: hold it.
Ref<Delegate> RuntimeCreateDelegate(Invoker invoker, MethodCode code, const Ref<Object>& target, std::string signature,
                                    int flag);

}  // namespace fw
