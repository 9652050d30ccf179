// The class records of the control classes and what each does with the
// user's input.

#include "framework/text/Utf8.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

#include <array>
#include <initializer_list>

namespace fw {

namespace {

// Builds the class table of a control class: the parent's tables, the
// events the class declares and the properties of T. An abstract class (no
// factory) is one of which no control is ever made.
template <class T>
void BuildControlClass(ClassRecord*& ctbl, const char* name, const ClassRecord& (*parent)(), bool abstract,
                       std::initializer_list<const char*> events) {
    // Each class table is built only once: a later call finds ctbl already set and returns. The
    // parent's record is fetched before the child's record is created on top of it.
    if (ctbl) return;
    const ClassRecord& parentRecord = parent();
    ClassRecord& record = RuntimeNewClass(ctbl, name, &parentRecord, abstract ? nullptr : &MakeInstance<T>);
    for (const char* event : events) record.DeclareEvent(event);
    record.DeclarePropertiesOf<T>();
}

// RectControl's own methods, each with its name and its argument signature.
// RectControl::ctblinit_2 adds them to its record.
constexpr MethodEntry kRectControlMethods[] = {
    {"Constructor", "(  )", &MakeMethod<&RectControl::Constructor>},
    {"SetFocus", "(  )", &MakeMethod<&RectControl::SetFocus>},
};

}  // namespace

void RectControl::ctblinit_2() {
    if (ctbl_2) return;
    // RectControl is the root class, so its record has no parent and no factory.
    ClassRecord& record = RuntimeNewClass(ctbl_2, "RectControl", nullptr, nullptr);
    record.AddMethods(kRectControlMethods, true);
    record.DeclarePropertiesOf<RectControl>();
}

// The control classes, each after its parent; the own events of each in
// the order given (see framework/README.md).
void TextControl::ctblinit_2() {
    // TextControl and TextEdit are built as abstract, so only their subclasses produce controls.
    BuildControlClass<TextControl>(ctbl_2, "TextControl", &RectControl::Lookup_2, true, {});
}

void TextEdit::ctblinit_2() {
    BuildControlClass<TextEdit>(ctbl_2, "TextEdit", &TextControl::Lookup_2, true, {"KeyDown", "TextChange"});
}

void BevelButton::ctblinit_2() {
    BuildControlClass<BevelButton>(ctbl_2, "BevelButton", &TextControl::Lookup_2, false, {"Action", "MouseDown"});
}

void Canvas::ctblinit_2() {
    BuildControlClass<Canvas>(ctbl_2, "Canvas", &RectControl::Lookup_2, false,
                              {"MouseDown", "MouseEnter", "MouseExit", "Paint"});
}

void Label::ctblinit_2() { BuildControlClass<Label>(ctbl_2, "Label", &TextControl::Lookup_2, false, {"MouseDown"}); }

void GroupBox::ctblinit_2() { BuildControlClass<GroupBox>(ctbl_2, "GroupBox", &TextControl::Lookup_2, false, {}); }

void RadioButton::ctblinit_2() {
    BuildControlClass<RadioButton>(ctbl_2, "RadioButton", &TextControl::Lookup_2, false, {"Action"});
}

// TextField and TextArea add no events beyond those declared on TextEdit.
void TextField::ctblinit_2() { BuildControlClass<TextField>(ctbl_2, "TextField", &TextEdit::Lookup_2, false, {}); }

void TextArea::ctblinit_2() { BuildControlClass<TextArea>(ctbl_2, "TextArea", &TextEdit::Lookup_2, false, {}); }

void Line::ctblinit_2() { BuildControlClass<Line>(ctbl_2, "Line", &RectControl::Lookup_2, false, {}); }

void Canvas::UserMouseEnter() {
    // Enter and exit are raised only while the canvas is on screen, so a canvas hidden by itself
    // or by its group box raises nothing.
    if (IsShown()) RaiseControlEvent("MouseEnter");
}

void Canvas::UserMouseExit() {
    if (IsShown()) RaiseControlEvent("MouseExit");
}

void RadioButton::UserClick() {
    // A click does nothing on a button that takes no input or that is already chosen. Because of
    // this, Action is raised only when the choice changes.
    if (!AcceptsInput() || Value()) return;
    // Value.Set leads to PropertyChanged, which turns the set's other buttons off, so they are
    // already off when Action runs.
    Value.Set(true);
    RaiseControlEvent("Action");
}

void RadioButton::PropertyChanged(std::string_view name) {
    // The base runs first, so InitialParent resolution and toolkit updates still happen for radio
    // buttons.
    TextControl::PropertyChanged(name);
    // Only turning a button on affects its siblings; turning one off leaves the others as they
    // are.
    if (name != "Value" || !Value()) return;
    auto window = ParentWindow();
    if (!window) return;
    const auto parent = Parent();
    // Siblings are the window's other radio buttons with the same enclosing group box, and two
    // buttons with no box count as the same set. Setting a sibling to false re-enters
    // PropertyChanged, which returns at once because the value is false.
    for (const auto& control : window->Controls()) {
        auto sibling = std::dynamic_pointer_cast<RadioButton>(control);
        if (sibling && sibling.get() != this && sibling->Parent() == parent) sibling->Value.Set(false);
    }
}

bool TextEdit::UserKeyDown(const std::string& key) {
    // A key on a field that takes no input raises nothing and reports true.
    if (!AcceptsInput()) return true;
    const std::array<Variant, 1> args{key};
    // A bound KeyDown handler decides the result; only when none is bound does the key go to the
    // window's KeyDown.
    if (HasEventHandler("KeyDown")) return IsTrue(RaiseControlEvent("KeyDown", args));
    return RaiseWindowEvent("KeyDown", args);
}

// Counts characters, not bytes, and a LimitText of 0 or less means no limit. Example: with limit
// 5, current "abc" (3 characters) and added "déf", room is 2. The loop steps over "d" and "é" (two
// bytes), ending at byte 3, and "dé" is returned.
std::string TextEdit::FitToLimit(std::string_view current, std::string_view added) const {
    const std::int32_t limit = LimitText();
    if (limit <= 0) return std::string(added);
    const std::size_t have = utf8::CharacterCount(current);
    // A field already at or over the limit takes nothing.
    if (have >= static_cast<std::size_t>(limit)) return {};
    std::size_t room = static_cast<std::size_t>(limit) - have;
    std::size_t end = 0;
    // NextCharacter moves end over one whole character at a time, so the cut never splits a
    // multi-byte character.
    while (end < added.size() && room > 0) {
        end = utf8::NextCharacter(added, end);
        --room;
    }
    return std::string(added.substr(0, end));
}

}  // namespace fw
