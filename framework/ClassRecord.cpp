/*
 * Implements the class records' lookups. Ancestry is a walk up the parent pointers, and events are
 * found by a linear search of each record's own event list. Objects are made by the record's
 * factory and stamped with that record, and the casts and events below read that stamp.
 */
#include "framework/ClassRecord.h"

namespace fw {

ClassRecord::ClassRecord(std::string name, const ClassRecord* parent, Factory factory, bool isInterface)
    : m_name(std::move(name)), m_parent(parent), m_factory(std::move(factory)), m_isInterface(isInterface) {
    // The parent's events, implementations included, are copied once here, so the child's list
    // starts with them in the parent's order; whatever the parent declares or implements later
    // does not reach the child.
    if (m_parent) m_events = m_parent->m_events;
}

bool ClassRecord::IsDerivedFrom(const ClassRecord& other) const {
    // A record counts as derived from itself, since the walk starts at this.
    for (const ClassRecord* record = this; record; record = record->m_parent) {
        if (record == &other) return true;
    }
    return false;
}

void ClassRecord::DeclareEvent(std::string name) {
    m_events.push_back(EventRecord{std::move(name), {}});
}

void ClassRecord::ImplementEvent(std::string_view name, MethodCode implementation) {
    for (auto& event : m_events) {
        // Only the first event of a given name is set, which is also the one FindEvent returns.
        if (event.name == name) {
            event.implementation = std::move(implementation);
            return;
        }
    }
    throw RuntimeException("class " + m_name + " has no event " + std::string(name));
}

const EventRecord* ClassRecord::FindEvent(std::string_view name) const {
    for (const auto& event : m_events) {
        if (event.name == name) return &event;
    }
    return nullptr;
}

Ref<Object> ClassRecord::NewInstance() const {
    if (!m_factory || m_isInterface) throw RuntimeException("class " + m_name + " cannot be instantiated");
    Ref<Object> object = m_factory();
    Deref(object).SetClass(this);
    return object;
}

Ref<Object> RuntimeNewObject(const ClassRecord& record) {
    return record.NewInstance();
}

Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassRecord& record) {
    if (!object) return nullptr;
    const ClassRecord* actual = object->Class();
    if (!actual || !actual->IsDerivedFrom(record)) {
        throw IllegalCastException((actual ? actual->Name() : std::string("an unregistered object")) + " is not a " +
                                   record.Name());
    }
    return object;
}

Variant RaiseEvent(Object& receiver, std::string_view event, std::span<const Variant> args) {
    const ClassRecord* record = receiver.Class();
    if (!record) return std::monostate{};
    const EventRecord* found = record->FindEvent(event);
    // An unknown event and one without code both give the empty variant, so the caller cannot tell
    // them apart.
    if (!found || !found->implementation) return std::monostate{};
    return found->implementation(receiver, args);
}

}  // namespace fw
