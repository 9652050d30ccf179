#pragma once
// The class table of a framework or program class: the class record with its
// registered name, parent record, interface flag and factory; the method
// table; the member records that the class publishes; the event records; the
// property records; and the class attributes.
//
// The table is what the framework runs on, not a description beside it:
// objects are made from their record (RuntimeNewObject), verified casts walk
// the record chain (RuntimeCheckCast), window and application events are
// raised through the event records (RaiseEvent), and calls of a class's
// methods go through the receiver's method table (CallMethod).
//
// Each class has a builder `ctblinit_2()` and a lookup `Lookup_2()`, and keeps
// its record in a static `ctbl_2` that stays nil until the builder runs. A
// builder returns at once when the record exists; otherwise it looks up the
// parent, creates the record with RuntimeNewClass (which publishes it in the
// static before anything is filled in, so that a lookup made while the class
// is being built finds it), then adds its methods, its member records, its
// event implementations and its attributes. Records are never released.

#include "framework/core/Exceptions.h"
#include "framework/core/Method.h"
#include "framework/core/NameMap.h"
#include "framework/core/Object.h"
#include "framework/core/Property.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// An attribute of a member or a class; "Hidden" has no value.
struct Attribute {
    std::string name;
    std::optional<std::string> value;
    bool operator==(const Attribute&) const = default;
};

// The scope attribute that every own member of a program class carries, and
// most program classes themselves.
inline const Attribute kPublicScope{"__Scope", "Public"};
inline const Attribute kHidden{"Hidden", std::nullopt};

// One entry of a method table. An override keeps the entry's place and name
// and changes the class that supplies the code.
struct MethodSlot {
    std::string name;           // without the class: "Constructor", "__New"
    std::string qualifiedName;  // the supplying class and the name: "MenuBar1.Constructor"
    std::string signature;      // "( String ) as MenuItem"; "(  )" without parameters or result
    MethodCode code;
};

// Member flags. Every member the framework and the program publish is a
// public method.
inline constexpr std::uint32_t kPublicMethod = 0x1;

struct MemberRecord {
    std::string name;  // without the class
    std::uint32_t flags = kPublicMethod;
    std::string signature;
    MethodCode code;  // the same code the method table holds
    Invoker invoker = InvokeMethod;
    std::vector<Attribute> attributes;
};

struct EventRecord {
    std::string name;
    MethodCode implementation;  // empty while no class in the chain implements the event
};

// One row of a builder's method list.
struct MethodEntry {
    std::string_view name;
    std::string_view signature;
    MethodCode (*code)();
};

class ClassRecord {
public:
    using Factory = Ref<Object> (*)();

    ClassRecord(const ClassRecord&) = delete;
    ClassRecord& operator=(const ClassRecord&) = delete;

    // The registry of every class built so far.
    static const ClassRecord* Find(std::string_view registeredName);
    static void ForEach(const std::function<void(const ClassRecord&)>& callback);

    // The registered name: "Window", "MenuBar1.MenuBar1".
    const std::string& Name() const { return m_name; }
    // The class's own name, the last part of the registered name ("MenuBar1").
    std::string_view ClassName() const;
    const ClassRecord* Parent() const { return m_parent; }
    bool IsInterface() const { return m_isInterface; }
    bool IsDerivedFrom(const ClassRecord& other) const;

    const std::vector<MethodSlot>& Methods() const { return m_methods; }
    // The first method table entry with that name, or nullptr.
    const MethodSlot* FindMethod(std::string_view name) const;
    // The code of a method table entry, by name (the first entry with that
    // name) or by index; an unknown name or index raises RuntimeException.
    const MethodCode& Method(std::string_view name) const;
    const MethodCode& Method(std::size_t index) const;

    // The parent's member records first, then the class's own.
    const std::vector<MemberRecord>& Members() const { return m_members; }
    const std::vector<EventRecord>& Events() const { return m_events; }
    const EventRecord* FindEvent(std::string_view name) const;
    const std::vector<std::string>& Properties() const { return m_properties; }
    const std::vector<Attribute>& Attributes() const { return m_attributes; }

    // A new, unconstructed object of the class; a class without a factory
    // (abstract) or an interface raises RuntimeException.
    Ref<Object> NewInstance() const;

    // Building: only a class's builder calls these, on the record that
    // RuntimeNewClass gave it.

    // Appends a method to the method table. With `publish`, also appends a
    // member record without attributes (the framework's own classes).
    void AddMethod(std::string_view name, std::string_view signature, MethodCode code, bool publish = false);
    void AddMethods(std::span<const MethodEntry> entries, bool publish = false);
    // Puts the class's code in the place of the inherited entry with that
    // name and signature; an entry that does not exist raises RuntimeException.
    void OverrideMethod(std::string_view name, std::string_view signature, MethodCode code);
    // Appends the member record of the class's own method of that name, with
    // the entry's signature and code.
    void AddMember(std::string_view name, std::vector<Attribute> attributes);
    // Appends a program class's own method and its member record, which
    // carries "__Scope" = "Public" and, for a method that reflective listings
    // leave out, "Hidden" after it.
    void AddPublicMethod(std::string_view name, std::string_view signature, MethodCode code, bool hidden = false);
    void DeclareEvent(std::string name);
    // Writes the class's implementation into the record of an event it has.
    void ImplementEvent(std::string_view name, MethodCode implementation);
    // Appends to the property records the names of T's properties that the
    // parent's records lack. T is constructed once for this, so its
    // constructor must do nothing but initialise its members.
    template <class T>
    void DeclarePropertiesOf();
    void AddAttribute(Attribute attribute);

private:
    friend ClassRecord& RuntimeNewClass(ClassRecord*& ctbl, std::string name, const ClassRecord* parent,
                                        Factory factory, bool isInterface);
    ClassRecord(std::string name, const ClassRecord* parent, Factory factory, bool isInterface);

    std::string m_name;
    const ClassRecord* m_parent = nullptr;
    Factory m_factory = nullptr;
    bool m_isInterface = false;
    std::vector<MethodSlot> m_methods;
    // The index of the first method table entry of each name: every call
    // through the table looks its method up by name.
    NameMap<std::size_t> m_firstMethod;
    std::vector<MemberRecord> m_members;
    std::vector<EventRecord> m_events;
    std::vector<std::string> m_properties;
    std::vector<Attribute> m_attributes;
};

// Declares the class table of a class, first in its class body: its lookup
// Lookup_2 (the record, built by the builder on first use), its builder
// ctblinit_2 (which the class defines) and the static ctbl_2 that holds the
// record, nil until the builder has run. What follows it is public.
#define VARNEL_CLASS_TABLE                                                                    \
public:                                                                                       \
    static const fw::ClassRecord& Lookup_2() { return fw::LookupClass(ctbl_2, &ctblinit_2); } \
    static void ctblinit_2();                                                                 \
                                                                                              \
private:                                                                                      \
    inline static fw::ClassRecord* ctbl_2 = nullptr;                                          \
                                                                                              \
public:

// Creates the record of a class under its registered name, with the parent's
// method table, member records, event records and property records copied
// in, registers it and publishes it in `ctbl` before returning it to be
// filled. A name registered already raises RuntimeException. (This folds the
// allocation of the method table into the record: the tables grow as the
// builder fills them, so no counts are needed.)
ClassRecord& RuntimeNewClass(ClassRecord*& ctbl, std::string name, const ClassRecord* parent,
                             ClassRecord::Factory factory, bool isInterface = false);

// A class's lookup: the record in the class's static, built by the class's
// builder on first use.
inline const ClassRecord& LookupClass(ClassRecord*& ctbl, void (*ctblinit)()) {
    if (!ctbl) ctblinit();
    if (!ctbl) throw RuntimeException("a class builder did not create its record");
    return *ctbl;
}

// The factory of a class implemented by the C++ class T.
template <class T>
Ref<Object> MakeInstance() {
    return std::make_shared<T>();
}

// The record the object was made from; an object made directly in C++
// rather than from its record raises RuntimeException.
const ClassRecord& ClassOf(const Object& object);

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

// Calls a method on the object through its class's method table, so that the
// class's override runs where it has one.
Variant CallMethod(Object& receiver, std::string_view name, std::span<const Variant> args = {});

// Raises an event through the receiver's class record. An event without an
// implementation runs nothing and yields an empty variant (False for an event
// with a Boolean result).
Variant RaiseEvent(Object& receiver, std::string_view event, std::span<const Variant> args = {});

template <class T>
void ClassRecord::DeclarePropertiesOf() {
    T prototype;
    for (const PropertyBase* property : prototype.Properties()) {
        std::string name(property->Name());
        if (std::find(m_properties.begin(), m_properties.end(), name) == m_properties.end()) {
            m_properties.push_back(std::move(name));
        }
    }
}

}  // namespace fw
