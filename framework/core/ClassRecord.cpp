/*
 * Keeps a process-wide registry of class records and resolves methods, events and casts through
 * it. RuntimeNewClass makes each record, refuses a name already registered and stores the record's
 * address in the class's table pointer. A child record starts as a copy of its parent's methods,
 * members, events and properties, then adds or overrides its own. NewInstance ties each new object
 * to its record, and CallMethod, RaiseEvent and RuntimeCheckCast find that record again through
 * the object.
 */
#include "framework/core/ClassRecord.h"

#include <memory>

namespace fw {

namespace {

// The registry owns every record. It is never destroyed: records live until
// the process ends, and objects released during the process's own exit may
// still belong to them.
std::vector<std::unique_ptr<ClassRecord>>& Registry() {
    static auto* records = new std::vector<std::unique_ptr<ClassRecord>>;
    return *records;
}

}  // namespace

ClassRecord::ClassRecord(std::string name, const ClassRecord* parent, Factory factory, bool isInterface)
    : m_name(std::move(name)), m_parent(parent), m_factory(factory), m_isInterface(isInterface) {
    // The copy is taken once, here: methods or events the parent gains afterwards do not reach an
    // existing child.
    if (!m_parent) return;
    m_methods = m_parent->m_methods;
    // Indices in the copied name map still point at the same slots, because m_methods is copied in
    // the same order.
    m_firstMethod = m_parent->m_firstMethod;
    m_members = m_parent->m_members;
    m_events = m_parent->m_events;
    m_properties = m_parent->m_properties;
}

ClassRecord& RuntimeNewClass(ClassRecord*& ctbl, std::string name, const ClassRecord* parent,
                             ClassRecord::Factory factory, bool isInterface) {
    if (ClassRecord::Find(name)) throw RuntimeException("a class named " + name + " is registered already");
    auto& registry = Registry();
    registry.push_back(std::unique_ptr<ClassRecord>(new ClassRecord(std::move(name), parent, factory, isInterface)));
    // unique_ptr keeps each record at a fixed address while the vector grows, so the table pointer
    // stays valid.
    ctbl = registry.back().get();
    return *ctbl;
}

const ClassRecord* ClassRecord::Find(std::string_view registeredName) {
    for (const auto& record : Registry()) {
        if (record->m_name == registeredName) return record.get();
    }
    return nullptr;
}

void ClassRecord::ForEach(const std::function<void(const ClassRecord&)>& callback) {
    for (const auto& record : Registry()) callback(*record);
}

// For "app.Window" this answers "Window"; a name without a point is answered whole.
std::string_view ClassRecord::ClassName() const {
    std::string_view name = m_name;
    const auto point = name.rfind('.');
    return point == std::string_view::npos ? name : name.substr(point + 1);
}

bool ClassRecord::IsDerivedFrom(const ClassRecord& other) const {
    // The walk starts at this record, so every class counts as derived from itself.
    for (const ClassRecord* record = this; record; record = record->m_parent) {
        if (record == &other) return true;
    }
    return false;
}

const MethodSlot* ClassRecord::FindMethod(std::string_view name) const {
    const auto found = m_firstMethod.find(name);
    // The pointer lasts only until the next AddMethod, whose push_back may move m_methods.
    return found == m_firstMethod.end() ? nullptr : &m_methods[found->second];
}

const MethodCode& ClassRecord::Method(std::string_view name) const {
    const MethodSlot* slot = FindMethod(name);
    if (!slot) throw RuntimeException("class " + m_name + " has no method " + std::string(name));
    return slot->code;
}

const MethodCode& ClassRecord::Method(std::size_t index) const {
    // Indices run over inherited slots first, then this class's own, in the order they were added.
    if (index >= m_methods.size()) throw RuntimeException("class " + m_name + " has no method at that index");
    return m_methods[index].code;
}

const EventRecord* ClassRecord::FindEvent(std::string_view name) const {
    for (const auto& event : m_events) {
        if (event.name == name) return &event;
    }
    return nullptr;
}

Ref<Object> ClassRecord::NewInstance() const {
    // An interface, or a record built without a factory, cannot make objects.
    if (!m_factory || m_isInterface) throw RuntimeException("class " + m_name + " cannot be instantiated");
    Ref<Object> object = m_factory();
    // Without this the object would have no class, and CallMethod or RuntimeCheckCast on it would
    // throw.
    Deref(object).SetClass(this);
    return object;
}

void ClassRecord::AddMethod(std::string_view name, std::string_view signature, MethodCode code, bool publish) {
    MethodSlot slot{std::string(name), std::string(ClassName()) + "." + std::string(name), std::string(signature),
                    std::move(code)};
    if (publish) {
        m_members.push_back(MemberRecord{slot.name, kPublicMethod, slot.signature, slot.code, InvokeMethod, {}});
    }
    // emplace keeps an existing entry, so a repeated name stays answered by its first slot: a
    // parent's Show at index 3 stays what FindMethod finds after the child adds Show at index 9.
    m_firstMethod.emplace(slot.name, m_methods.size());
    m_methods.push_back(std::move(slot));
}

void ClassRecord::AddMethods(std::span<const MethodEntry> entries, bool publish) {
    for (const auto& entry : entries) AddMethod(entry.name, entry.signature, entry.code(), publish);
}

// Name and signature must both match; the slot is replaced in place, keeping its index, and takes
// this class's qualified name, which AddMember then looks for.
void ClassRecord::OverrideMethod(std::string_view name, std::string_view signature, MethodCode code) {
    for (auto& slot : m_methods) {
        if (slot.name == name && slot.signature == signature) {
            slot.qualifiedName = std::string(ClassName()) + "." + std::string(name);
            slot.code = std::move(code);
            return;
        }
    }
    throw RuntimeException("class " + m_name + " inherits no method " + std::string(name) + std::string(signature));
}

// Only a slot added or overridden by this class carries its qualified name; a method that is
// merely inherited throws here.
void ClassRecord::AddMember(std::string_view name, std::vector<Attribute> attributes) {
    const std::string qualified = std::string(ClassName()) + "." + std::string(name);
    for (const auto& slot : m_methods) {
        if (slot.qualifiedName == qualified) {
            m_members.push_back(
                MemberRecord{slot.name, kPublicMethod, slot.signature, slot.code, InvokeMethod, std::move(attributes)});
            return;
        }
    }
    throw RuntimeException("class " + m_name + " has no method of its own named " + std::string(name));
}

void ClassRecord::AddPublicMethod(std::string_view name, std::string_view signature, MethodCode code, bool hidden) {
    // The method is added unpublished, so AddMember adds its one member record, with the scope
    // attributes.
    AddMethod(name, signature, std::move(code));
    std::vector<Attribute> attributes{kPublicScope};
    if (hidden) attributes.push_back(kHidden);
    AddMember(name, std::move(attributes));
}

// No check for a repeated name; FindEvent and ImplementEvent act on the first event of that name.
void ClassRecord::DeclareEvent(std::string name) { m_events.push_back(EventRecord{std::move(name), {}}); }

void ClassRecord::ImplementEvent(std::string_view name, MethodCode implementation) {
    for (auto& event : m_events) {
        if (event.name == name) {
            // Only this record's copy of the event changes; the parent and any earlier child
            // records keep theirs.
            event.implementation = std::move(implementation);
            return;
        }
    }
    throw RuntimeException("class " + m_name + " has no event " + std::string(name));
}

void ClassRecord::AddAttribute(Attribute attribute) { m_attributes.push_back(std::move(attribute)); }

const ClassRecord& ClassOf(const Object& object) {
    const ClassRecord* record = object.Class();
    if (!record) throw RuntimeException("the object was not made from a class record");
    return *record;
}

Ref<Object> RuntimeNewObject(const ClassRecord& record) { return record.NewInstance(); }

Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassRecord& record) {
    // A nil object passes every cast and stays nil.
    if (!object) return nullptr;
    const ClassRecord* actual = object->Class();
    // An object made without a class record fails every cast.
    if (!actual || !actual->IsDerivedFrom(record)) {
        throw IllegalCastException((actual ? actual->Name() : std::string("an unregistered object")) + " is not a " +
                                   record.Name());
    }
    return object;
}

Variant CallMethod(Object& receiver, std::string_view name, std::span<const Variant> args) {
    return InvokeMethod(ClassOf(receiver).Method(name), receiver, args);
}

Variant RaiseEvent(Object& receiver, std::string_view event, std::span<const Variant> args) {
    const ClassRecord* record = receiver.Class();
    // Without a record, or without an implementation of the event, raising it does nothing and
    // answers an empty Variant.
    if (!record) return std::monostate{};
    const EventRecord* found = record->FindEvent(event);
    if (!found || !found->implementation) return std::monostate{};
    return found->implementation(receiver, args);
}

}  // namespace fw
