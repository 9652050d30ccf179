#pragma once
// A class record: the registered name, the parent record, the interface flag,
// the factory that makes an unconstructed instance, and the event records.
// Objects are made from their record (RuntimeNewObject), casts check the
// record chain (RuntimeCheckCast), and events are raised through the event
// records, so a class that does not implement an event runs no code for it.

#include "framework/Exceptions.h"
#include "framework/Method.h"
#include "framework/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct EventRecord {
    std::string name;
    MethodCode implementation;  // empty while the class does not implement the event
};

class ClassRecord {
public:
    using Factory = std::function<Ref<Object>()>;

    ClassRecord(std::string name, const ClassRecord* parent, Factory factory, bool isInterface = false);

    const std::string& Name() const { return m_name; }
    const ClassRecord* Parent() const { return m_parent; }
    bool IsInterface() const { return m_isInterface; }
    bool IsDerivedFrom(const ClassRecord& other) const;

    // Event records: the parent's, in the parent's order, then any declared here.
    void DeclareEvent(std::string name);
    void ImplementEvent(std::string_view name, MethodCode implementation);
    const EventRecord* FindEvent(std::string_view name) const;
    const std::vector<EventRecord>& Events() const { return m_events; }

    Ref<Object> NewInstance() const;

private:
    std::string m_name;
    const ClassRecord* m_parent = nullptr;
    Factory m_factory;
    bool m_isInterface = false;
    std::vector<EventRecord> m_events;
};

// A new, unconstructed object of the class.
Ref<Object> RuntimeNewObject(const ClassRecord& record);

// The object typed as the class: nil gives nil; an object whose class does not
// derive from the record raises IllegalCastException.
Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassRecord& record);

template <class T>
Ref<T> CheckCast(const Ref<Object>& object, const ClassRecord& record) {
    auto checked = RuntimeCheckCast(object, record);
    if (!checked) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(checked);
    if (!typed) throw IllegalCastException(record.Name());
    return typed;
}

// Raises an event through the receiver's class record. An event without an
// implementation runs nothing and yields an empty variant (False for an event
// with a Boolean result).
Variant RaiseEvent(Object& receiver, std::string_view event, std::span<const Variant> args = {});

}  // namespace fw
