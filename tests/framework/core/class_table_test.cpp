// The class tables: their shape (method table, member records, events,
// properties, attributes), the registry, building once, and the framework's
// use of them for objects, casts, calls and events.

#include "tests/framework/ui/TestWindow.h"

#include "framework/app/Application.h"
#include "framework/app/FrameworkClasses.h"
#include "framework/core/Introspection.h"
#include "framework/menus/MenuBar.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/TextField.h"

#include <algorithm>

using fw::ClassRecord;
using fw::Ref;

namespace {

// A root class with no parent record. Its table gives Sound and Legs code, plus a second Sound
// taking Int32 that does nothing. It declares Wake and Sleep with no implementation, so raising
// them on an Animal runs nothing.
class Animal : public fw::Object {
    VARNEL_CLASS_TABLE

    std::string Sound() { return "..."; }
    std::int32_t Legs() { return 4; }
};

// Builds Animal's record once. The early return on a set ctbl_2 makes later calls no-ops.
void Animal::ctblinit_2() {
    if (ctbl_2) return;
    // RuntimeNewClass registers the name "Animal" with a null parent and writes the new record
    // into ctbl_2. If the name is already taken it throws and leaves the slot null, as the
    // registry test shows.
    ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "Animal", nullptr, &fw::MakeInstance<Animal>);
    static constexpr fw::MethodEntry methods[] = {
        {"Sound", "(  ) as String", &fw::MakeMethod<&Animal::Sound>},
        {"Legs", "(  ) as Int32", &fw::MakeMethod<&Animal::Legs>},
        {"Sound", "( Int32 ) as String", &fw::DoNothing},
    };
    // These three entries become the start of every subclass's method table. Animal also gives Dog
    // three member records with no attributes, listed before Dog's own.
    record.AddMethods(methods, true);
    record.DeclareEvent("Wake");
    record.DeclareEvent("Sleep");
}

// builds counts the passes through the build that get past the guard. seenWhileBuilding records
// what Lookup_2 answered in the middle of the build.
class Dog : public Animal {
    VARNEL_CLASS_TABLE

    std::string Bark() { return "Woof"; }
    bool Fetch(std::string thing) { return thing == "stick"; }

    bool woken = false;
    inline static int builds = 0;
    inline static const ClassRecord* seenWhileBuilding = nullptr;
};

// Builds Dog's record on top of Animal's. Order matters: the parent first, then the record is
// registered, then it is filled.
void Dog::ctblinit_2() {
    if (ctbl_2) return;
    // Counted after the guard, so a second ctblinit_2 that returns early leaves builds at 1.
    ++builds;
    // Looking up the parent first builds Animal's record if needed. Dog's method table starts as a
    // copy of the parent's order.
    const ClassRecord& parent = Animal::Lookup_2();
    // Registered as "Dog.Dog": Find("Dog.Dog") returns this record and Find("Dog") returns null,
    // yet ClassName() still gives "Dog".
    ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "Dog.Dog", &parent, &fw::MakeInstance<Dog>);
    // Lookup_2 already returns the new record here, before any method is added. The record is
    // visible while it is still being filled.
    seenWhileBuilding = &Lookup_2();
    // Replaces the parent's "Sound" slot of this exact signature with Bark and requalifies it in
    // place, giving Dog.Sound, Animal.Legs, Animal.Sound, Dog.Fetch, Dog._Build0. The Int32
    // overload keeps its slot and its Animal code.
    record.OverrideMethod("Sound", "(  ) as String", fw::MakeMethod<&Dog::Bark>());
    static constexpr fw::MethodEntry methods[] = {
        {"Fetch", "( String ) as Boolean", &fw::MakeMethod<&Dog::Fetch>},
        {"_Build0", "(  )", &fw::DoNothing},
    };
    // Own methods are appended after the parent's three, as slots 3 and 4. Method(3) is Fetch and
    // Method(5) is past the end.
    record.AddMethods(methods);
    // Member records are added after the inherited three. __Scope is read as the scope and is not
    // counted among the attributes that Introspection reports.
    record.AddMember("Fetch", {{"__Scope", "Public"}});
    // A Hidden attribute with no value. Introspection::OwnMethods and Methods both leave _Build0
    // out.
    record.AddMember("_Build0", {{"__Scope", "Public"}, {"Hidden", std::nullopt}});
    // This record gets flags kPublicMethod, and its code is Bark's, the overriding code. Its one
    // counted attribute is Note.
    record.AddMember("Sound", {{"__Scope", "Public"}, {"Note", "barks"}});
    // Gives Wake code in Dog's record only, while Animal's Wake stays null. The reference
    // dynamic_cast throws std::bad_cast if self is not a Dog. Returning true makes RaiseEvent
    // report it handled.
    record.ImplementEvent("Wake", [](fw::Object& self, std::span<const fw::Variant>) -> fw::Variant {
        dynamic_cast<Dog&>(self).woken = true;
        return true;
    });
    // A class-level attribute, not inherited backwards: Animal's Attributes() stays empty.
    record.AddAttribute({"__Scope", "Public"});
}

// Returns the qualified names in table order, so a comparison checks the order as well as which
// methods are present.
std::vector<std::string> QualifiedNames(const ClassRecord& record) {
    std::vector<std::string> names;
    for (const auto& slot : record.Methods()) names.push_back(slot.qualifiedName);
    return names;
}

std::vector<std::string> EventNames(const ClassRecord& record) {
    std::vector<std::string> names;
    for (const auto& event : record.Events()) names.push_back(event.name);
    return names;
}

// Makes the object through its record, as the framework does. dynamic_pointer_cast yields null if
// the record makes something that is not a T.
template <class T>
Ref<T> New() {
    return std::dynamic_pointer_cast<T>(fw::RuntimeNewObject(T::Lookup_2()));
}

using ClassTableTest = FrameworkTest;

}  // namespace

TEST_F(ClassTableTest, TheMethodTableTakesTheParentsOrderWithTheOverrideInItsPlace) {
    const ClassRecord& dog = Dog::Lookup_2();
    EXPECT_EQ(QualifiedNames(dog),
              (std::vector<std::string>{"Dog.Sound", "Animal.Legs", "Animal.Sound", "Dog.Fetch", "Dog._Build0"}));
    // Slot 2 is the overload with a different signature, which the override left alone.
    EXPECT_EQ(dog.Methods()[2].signature, "( Int32 ) as String") << "only the overload with the same signature";

    auto rex = New<Dog>();
    auto generic = New<Animal>();
    EXPECT_EQ(std::get<std::string>(fw::CallMethod(*rex, "Sound")), "Woof");
    EXPECT_EQ(std::get<std::string>(fw::CallMethod(*generic, "Sound")), "...");
    EXPECT_EQ(std::get<std::int32_t>(fw::CallMethod(*rex, "Legs")), 4);
    const std::array<fw::Variant, 1> stick{std::string("stick")};
    EXPECT_TRUE(fw::IsTrue(fw::CallMethod(*rex, "Fetch", stick)));
    // Method(index) returns code that is called directly with the object and arguments, bypassing
    // the lookup by name.
    EXPECT_TRUE(fw::IsTrue(dog.Method(3)(*rex, stick)));
    // A name missing from the table throws, as does an index past the five slots (0 to 4). Fetch
    // is absent from Animal's table, so calling it there throws too.
    EXPECT_THROW(fw::CallMethod(*rex, "Swim"), fw::RuntimeException);
    EXPECT_THROW(dog.Method(5), fw::RuntimeException);
    EXPECT_THROW(fw::CallMethod(*generic, "Fetch", stick), fw::RuntimeException);
}

TEST_F(ClassTableTest, MemberRecordsListTheParentsFirstAndCarryTheOwnCodeAndAttributes) {
    const auto& members = Dog::Lookup_2().Members();
    ASSERT_EQ(members.size(), 6u);
    EXPECT_EQ(members[0].name, "Sound");
    EXPECT_TRUE(members[0].attributes.empty());
    EXPECT_EQ(members[3].name, "Fetch");
    EXPECT_EQ(members[3].signature, "( String ) as Boolean");
    EXPECT_EQ(members[3].attributes, (std::vector<fw::Attribute>{{"__Scope", "Public"}}));
    EXPECT_EQ(members[4].attributes, (std::vector<fw::Attribute>{{"__Scope", "Public"}, {"Hidden", std::nullopt}}));
    EXPECT_EQ(members[5].flags, fw::kPublicMethod);

    auto rex = New<Dog>();
    // Calls the member record's invoker with its own code, the same path the framework takes for
    // members.
    EXPECT_EQ(std::get<std::string>(members[5].invoker(members[5].code, *rex, {})), "Woof")
        << "the member record of an override holds the overriding code";
    EXPECT_EQ(Dog::Lookup_2().Attributes(), (std::vector<fw::Attribute>{{"__Scope", "Public"}}));
    EXPECT_TRUE(Animal::Lookup_2().Attributes().empty());
}

TEST_F(ClassTableTest, IntrospectionLeavesHiddenMembersOutAndReadsTheScope) {
    std::vector<std::string> listed;
    for (const auto& method : fw::Introspection::OwnMethods(Dog::Lookup_2())) {
        listed.push_back(method.name + " " + method.scope + " " + std::to_string(method.attributes.size()));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Fetch Public 0", "Sound Public 1"}));
    EXPECT_EQ(fw::Introspection::Methods(Dog::Lookup_2()).size(), 5u) << "Animal's three, then the own two";
}

TEST_F(ClassTableTest, ATableIsBuiltOnceAndPublishedBeforeItIsFilled) {
    const ClassRecord& first = Dog::Lookup_2();
    EXPECT_EQ(Dog::seenWhileBuilding, &first) << "a lookup during the build sees the record being built";
    const auto methods = QualifiedNames(first);
    // A second call returns at the guard, so the record's address and method list stay unchanged.
    Dog::ctblinit_2();
    EXPECT_EQ(&Dog::Lookup_2(), &first);
    EXPECT_EQ(QualifiedNames(first), methods);
    EXPECT_EQ(Dog::builds, 1);
}

TEST_F(ClassTableTest, TheRegistryFindsEveryBuiltClassByItsRegisteredName) {
    const ClassRecord& dog = Dog::Lookup_2();
    EXPECT_EQ(ClassRecord::Find("Dog.Dog"), &dog);
    EXPECT_EQ(ClassRecord::Find("Dog"), nullptr);
    EXPECT_EQ(dog.ClassName(), "Dog");
    EXPECT_TRUE(dog.IsDerivedFrom(Animal::Lookup_2()));
    EXPECT_FALSE(Animal::Lookup_2().IsDerivedFrom(dog));
    EXPECT_FALSE(dog.IsInterface());

    std::vector<std::string> names;
    ClassRecord::ForEach([&](const ClassRecord& record) { names.push_back(record.Name()); });
    EXPECT_NE(std::find(names.begin(), names.end(), "Dog.Dog"), names.end());
    // The count of exactly one shows each record is registered once, however many subclasses look
    // it up.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Animal"), 1);

    ClassRecord* slot = nullptr;
    // Registering a name already taken throws before the slot is written.
    EXPECT_THROW(fw::RuntimeNewClass(slot, "Animal", nullptr, nullptr), fw::RuntimeException);
    EXPECT_EQ(slot, nullptr);
}

TEST_F(ClassTableTest, EventsRunOnlyWhereTheClassWroteAnImplementation) {
    auto rex = New<Dog>();
    auto generic = New<Animal>();
    EXPECT_EQ(EventNames(Dog::Lookup_2()), (std::vector<std::string>{"Wake", "Sleep"}));
    EXPECT_TRUE(fw::IsTrue(fw::RaiseEvent(*rex, "Wake")));
    EXPECT_TRUE(rex->woken);
    EXPECT_FALSE(fw::IsTrue(fw::RaiseEvent(*generic, "Wake")));
    // Sleep has no implementation in either record, so RaiseEvent returns an empty variant rather
    // than false.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fw::RaiseEvent(*rex, "Sleep")));
    EXPECT_EQ(Animal::Lookup_2().FindEvent("Wake")->implementation, nullptr) << "the parent's record stays empty";
}

TEST_F(ClassTableTest, ObjectsComeFromTheirRecordAndCastsFollowTheChain) {
    // RectControl's record cannot make an object, so RuntimeNewObject throws.
    EXPECT_THROW(fw::RuntimeNewObject(fw::RectControl::Lookup_2()), fw::RuntimeException);
    auto rex = fw::RuntimeNewObject(Dog::Lookup_2());
    EXPECT_EQ(rex->Class(), &Dog::Lookup_2());
    EXPECT_EQ(fw::CheckCast<Animal>(rex, Animal::Lookup_2()), rex);
    // A null object passes the cast as null. A real Animal cast to Dog throws
    // IllegalCastException.
    EXPECT_EQ(fw::RuntimeCheckCast(nullptr, Dog::Lookup_2()), nullptr);
    EXPECT_THROW(fw::RuntimeCheckCast(fw::RuntimeNewObject(Animal::Lookup_2()), Dog::Lookup_2()),
                 fw::IllegalCastException);
    // Made by the C++ constructor instead of RuntimeNewObject, this Dog cannot be called through
    // CallMethod.
    Dog madeInCpp;
    EXPECT_THROW(fw::CallMethod(madeInCpp, "Sound"), fw::RuntimeException);
}

TEST_F(ClassTableTest, TheFrameworksClassesStandInTheirDocumentedOrder) {
    EXPECT_EQ(
        QualifiedNames(fw::Application::Lookup_2()),
        (std::vector<std::string>{
            "Application.AddTrayItem", "Application.DoEvents", "Application.NewDocument", "Application.OpenDocument",
            "Application.RemoveTrayItem", "Application.SleepCurrentThread", "Application.YieldToNextThread",
            "Application._AddMenuHandler", "Application._AddPollableObject", "Application._CallOpen",
            "Application._DoSingleEvent", "Application._EnableMenuItems", "Application._HandleMenuCommand",
            "Application._LoadBundleSound", "Application._LoadPictureFromBundle", "Application._RemovePollableObject",
            "Application.__DependencyList"}));
    EXPECT_EQ(
        EventNames(fw::Application::Lookup_2()),
        (std::vector<std::string>{"Activate", "CancelClose", "Close", "Deactivate", "EnableMenuItems",
                                  "HandleAppleEvent", "NewDocument", "Open", "OpenDocument", "UnhandledException"}));

    const auto item = QualifiedNames(fw::MenuItem::Lookup_2());
    EXPECT_EQ(item.size(), 25u);
    EXPECT_EQ(item[4], "MenuItem.Constructor");
    EXPECT_EQ(fw::MenuItem::Lookup_2().Methods()[4].signature, "(  )") << "the default constructor";
    EXPECT_EQ(item[20], "MenuItem._Lookup");
    // MenuBar's table is MenuItem's 25 names with the last one replaced by
    // MenuBar.__DependencyList, followed by one extra method.
    auto bar = item;
    bar.back() = "MenuBar.__DependencyList";
    bar.push_back("MenuBar._InstallClone");
    EXPECT_EQ(QualifiedNames(fw::MenuBar::Lookup_2()), bar);

    EXPECT_EQ(
        QualifiedNames(fw::Window::Lookup_2()),
        (std::vector<std::string>{"Window.Constructor", "Window.Show", "Window.Hide", "Window.Close", "Window.__New",
                                  "Window._AddControl", "Window._ControlByName", "Window._AddMenuHandler"}));
    EXPECT_EQ(EventNames(fw::TextField::Lookup_2()), (std::vector<std::string>{"KeyDown", "TextChange"}));
    EXPECT_EQ(EventNames(fw::BevelButton::Lookup_2()), (std::vector<std::string>{"Action", "MouseDown"}));
}

TEST_F(ClassTableTest, PropertyRecordsAreTheParentsFollowedByTheClasssOwn) {
    const auto& field = fw::TextField::Lookup_2().Properties();
    const auto& edit = fw::TextEdit::Lookup_2().Properties();
    ASSERT_GT(field.size(), edit.size());
    // TextEdit's properties are a prefix of TextField's, which adds its own after them.
    EXPECT_TRUE(std::equal(edit.begin(), edit.end(), field.begin()));
    EXPECT_EQ(field.front(), "Name");
    EXPECT_EQ(field.back(), "CueText");
    const auto& application = fw::Application::Lookup_2().Properties();
    EXPECT_EQ(application, (std::vector<std::string>{"MenuBar", "UseGDIPlus"}));
}

TEST_F(ClassTableTest, TheApplicationsOperationsRunThroughItsTable) {
    auto app = New<fw::Application>();
    fw::CallMethod(*app, "DoEvents");
    // DoEvents, called through the table, makes the toolkit yield exactly once.
    EXPECT_EQ(toolkit.Yields(), 1);
    const std::array<fw::Variant, 1> anything{std::string("x")};
    EXPECT_FALSE(fw::IsTrue(fw::CallMethod(*app, "_LoadPictureFromBundle", anything)));
    EXPECT_FALSE(fw::IsTrue(fw::RaiseEvent(*app, "CancelClose")));
}

TEST_F(ClassTableTest, TheWindowsTableCreatesAndFindsControlsByClassName) {
    // Builds the framework's records before __New is asked for a class by its name.
    fw::BuildFrameworkClasses();
    auto window = NewTestWindow();
    const std::array<fw::Variant, 1> className{std::string("TextField")};
    auto field = std::get<Ref<fw::Object>>(fw::CallMethod(*window, "__New", className));
    const std::array<fw::Variant, 2> add{std::string("BCHIfld"), field};
    fw::CallMethod(*window, "_AddControl", add);
    const std::array<fw::Variant, 1> name{std::string("BCHIfld")};
    EXPECT_EQ(std::get<Ref<fw::Object>>(fw::CallMethod(*window, "_ControlByName", name)), field);
    const std::array<fw::Variant, 1> unknown{std::string("NoSuchClass")};
    EXPECT_THROW(fw::CallMethod(*window, "__New", unknown), fw::RuntimeException);
}
