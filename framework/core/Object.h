#pragma once
// The root of every framework object. Objects are reference counted through
// Ref<T> (a std::shared_ptr); nil is an empty Ref. An object created through
// its class record knows that record, which casts and event raising consult.

#include <memory>

namespace fw {

class ClassRecord;

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using WeakRef = std::weak_ptr<T>;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The class record the object was created from; nullptr for an object
    // made directly in C++ rather than through RuntimeNewObject.
    const ClassRecord* Class() const { return m_class; }
    void SetClass(const ClassRecord* record) { m_class = record; }

private:
    const ClassRecord* m_class = nullptr;
};

}  // namespace fw
