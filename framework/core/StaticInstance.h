#pragma once
// A module-level static holding one instance of a class (one reference):
// nil until the instance is stored, and nil again after Exit_2, the release at
// shut-down. Whether the instance exists is told by the nil test alone.

#include "framework/core/Object.h"

#include <utility>

namespace fw {

template <class T>
class StaticInstance {
public:
    const Ref<T>& Get() const { return m_instance; }
    void Store(Ref<T> instance) { m_instance = std::move(instance); }

    // Reads the static, sets it to nil, then drops the reference read, so
    // that whatever runs while the instance goes away finds the static nil.
    void Exit_2() {
        Ref<T> read = m_instance;
        m_instance = nullptr;
        read.reset();
    }

private:
    Ref<T> m_instance;
};

}  // namespace fw
