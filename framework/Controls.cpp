// The class records of the control classes and what each does with the
// user's input.

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/GroupBox.h"
#include "framework/Label.h"
#include "framework/Line.h"
#include "framework/RadioButton.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Window.h"

#include <array>
#include <initializer_list>

namespace fw {

namespace {

// Wraps the default constructor of T as a factory typed to Object, the form ClassRecord stores.
template <class T>
ClassRecord::Factory FactoryOf() {
    return [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
}

// Builds a record under the given parent and declares the listed events, in list order, after the
// parent's copied ones.
ClassRecord MakeRecord(const char* name, const ClassRecord& parent, ClassRecord::Factory factory,
                       std::initializer_list<const char*> events) {
    ClassRecord record(name, &parent, std::move(factory));
    for (const char* event : events) record.DeclareEvent(event);
    return record;
}

// Counts the characters of UTF-8 text (every byte that does not continue a character).
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // A byte of the form 10xxxxxx continues a character, so only lead bytes are counted: "é" is
    // two bytes and counts once.
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

}  // namespace

const ClassRecord& TextControl::Lookup_() {
    // With no factory, NewInstance throws for TextControl itself. Calling RectControl::Lookup_
    // first builds the parent record before this one copies its events.
    static const ClassRecord record("TextControl", &RectControl::Lookup_(), nullptr);
    return record;
}

const ClassRecord& BevelButton::Lookup_() {
    static const ClassRecord record =
        MakeRecord("BevelButton", TextControl::Lookup_(), FactoryOf<BevelButton>(), {"Action", "MouseDown"});
    return record;
}

const ClassRecord& Canvas::Lookup_() {
    static const ClassRecord record = MakeRecord("Canvas", RectControl::Lookup_(), FactoryOf<Canvas>(),
                                                 {"MouseDown", "MouseEnter", "MouseExit", "Paint"});
    return record;
}

const ClassRecord& Label::Lookup_() {
    static const ClassRecord record = MakeRecord("Label", TextControl::Lookup_(), FactoryOf<Label>(), {"MouseDown"});
    return record;
}

const ClassRecord& GroupBox::Lookup_() {
    static const ClassRecord record = MakeRecord("GroupBox", TextControl::Lookup_(), FactoryOf<GroupBox>(), {});
    return record;
}

const ClassRecord& RadioButton::Lookup_() {
    static const ClassRecord record =
        MakeRecord("RadioButton", TextControl::Lookup_(), FactoryOf<RadioButton>(), {"Action"});
    return record;
}

const ClassRecord& TextEdit::Lookup_() {
    // TextEdit also has no factory; TextField and TextArea get its KeyDown and TextChange events
    // through the copy made when their records are built.
    static const ClassRecord record =
        MakeRecord("TextEdit", TextControl::Lookup_(), nullptr, {"KeyDown", "TextChange"});
    return record;
}

const ClassRecord& TextField::Lookup_() {
    static const ClassRecord record = MakeRecord("TextField", TextEdit::Lookup_(), FactoryOf<TextField>(), {});
    return record;
}

const ClassRecord& TextArea::Lookup_() {
    static const ClassRecord record = MakeRecord("TextArea", TextEdit::Lookup_(), FactoryOf<TextArea>(), {});
    return record;
}

const ClassRecord& Line::Lookup_() {
    static const ClassRecord record = MakeRecord("Line", RectControl::Lookup_(), FactoryOf<Line>(), {});
    return record;
}

bool BevelButton::UserMouseDown(std::int32_t x, std::int32_t y) {
    if (!AcceptsInput()) return false;
    const std::array<Variant, 2> args{x, y};
    // A handler on the button decides the result; without one, the event goes to the window's
    // MouseDown.
    if (HasEventHandler("MouseDown")) return IsTrue(RaiseControlEvent("MouseDown", args));
    return RaiseWindowEvent("MouseDown", args);
}

void Canvas::UserMouseEnter() {
    // Hover events are raised only while the canvas is shown and, unlike a mouse down, do not
    // consult AcceptsInput.
    if (IsShown()) RaiseControlEvent("MouseEnter");
}

void Canvas::UserMouseExit() {
    if (IsShown()) RaiseControlEvent("MouseExit");
}

bool Canvas::UserMouseDown(std::int32_t x, std::int32_t y) {
    if (!AcceptsInput()) return false;
    const std::array<Variant, 2> args{x, y};
    if (HasEventHandler("MouseDown")) return IsTrue(RaiseControlEvent("MouseDown", args));
    return RaiseWindowEvent("MouseDown", args);
}

void RadioButton::UserClick() {
    // Clicking a radio that is already on does nothing, so Action fires only when the value turns
    // on.
    if (!AcceptsInput() || Value()) return;
    Value.Set(true);
    RaiseControlEvent("Action");
}

void RadioButton::PropertyChanged(std::string_view name) {
    TextControl::PropertyChanged(name);
    // Only turning a radio on matters here: the siblings switched off below re-enter with a false
    // value and stop at this test.
    if (name != "Value" || !Value()) return;
    auto window = ParentWindow();
    if (!window) return;
    const auto parent = Parent();
    for (const auto& control : window->Controls()) {
        auto sibling = std::dynamic_pointer_cast<RadioButton>(control);
        // Radios are exclusive per parent: every other RadioButton of the window with the same
        // Parent is switched off.
        if (sibling && sibling.get() != this && sibling->Parent() == parent) sibling->Value.Set(false);
    }
}

bool TextEdit::UserKeyDown(const std::string& key) {
    // An edit that does not accept input swallows the key by returning true, whereas a mouse down
    // on a control that does not accept input returns false.
    if (!AcceptsInput()) return true;
    const std::array<Variant, 1> args{key};
    if (HasEventHandler("KeyDown")) return IsTrue(RaiseControlEvent("KeyDown", args));
    return RaiseWindowEvent("KeyDown", args);
}

std::string TextEdit::FitToLimit(std::string_view current, std::string_view added) const {
    const std::int32_t limit = LimitText();
    // A limit of zero or less means no limit, so all of the added text is kept.
    if (limit <= 0) return std::string(added);
    const std::size_t have = CharacterCount(current);
    if (have >= static_cast<std::size_t>(limit)) return {};
    std::size_t room = static_cast<std::size_t>(limit) - have;
    std::size_t end = 0;
    while (end < added.size()) {
        // Step over one whole character.
        std::size_t next = end + 1;
        while (next < added.size() && (static_cast<unsigned char>(added[next]) & 0xC0) == 0x80) ++next;
        // The room test comes after the next boundary is found, so end only ever stops between
        // whole characters. Example: limit 5, current "abc", added "déf": the room of 2 takes "d"
        // and both bytes of "é", then stops, giving "dé".
        if (room == 0) break;
        --room;
        end = next;
    }
    return std::string(added.substr(0, end));
}

}  // namespace fw
