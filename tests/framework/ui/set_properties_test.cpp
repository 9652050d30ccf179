/*
 * Checks that a property record built by WriteRecord and read back by ReadRecord is applied by
 * SetProperties_ to a window or control exactly as written. A parameterised round trip takes each
 * record kind and writes the first N names of its entry order, with values that differ from the
 * current ones. It then checks that each value reads back and that InitialParent places the
 * subject in Box only when it is written. Other tests confirm that applying raises no events and
 * leaves code-set and unnamed properties alone. They also confirm that a refused record reports
 * its fault and byte offset, while a StateOf snapshot shows nothing changed.
 */
#include "tests/framework/records/RecordExamples.h"
#include "tests/framework/ui/TestWindow.h"

#include "framework/core/Delegate.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/SetProperties.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"

using fw::RecordEntry;
using fw::RecordFault;
using fw::RecordKind;
using fw::Ref;

namespace {

// The state a record could touch: every record-typed property of the window
// and of its controls, and each control's enclosing group box.
struct State {
    // Holds one entry per property in the order Properties yields them: the window's first, then
    // each control's in control order.
    std::vector<std::optional<fw::PropertyValue>> values;
    // Holds each control's Parent, in the same control order as values, so a record that moved a
    // control is caught.
    std::vector<Ref<fw::GroupBox>> parents;
    // The defaulted comparison lets a test compare whole snapshots taken before and after a
    // refused record.
    bool operator==(const State&) const = default;
};

State StateOf(const TestWnd& window) {
    State state;
    const auto take = [&](const fw::PropertyOwner& owner) {
        for (const auto* property : owner.Properties()) state.values.push_back(property->Value());
    };
    take(window);
    for (const auto& control : window.Controls()) {
        take(*control);
        state.parents.push_back(control->Parent());
    }
    return state;
}

// Each test starts with a fresh window that holds one group box, Box, which records may name as
// InitialParent.
class SetPropertiesTest : public FrameworkTest {
protected:
    Ref<TestWnd> window = NewTestWindow();
    Ref<fw::GroupBox> box = window->Add<fw::GroupBox>("Box");
};

// --- Every kind: writer, reader and applier agree ---------------------------

struct KindCase {
    RecordKind kind;
    std::size_t entries;  // how many of the kind's names, from the first
};

// Produces the kind name followed by the count. It serves as both the test name and the printed
// value, and it tells apart the two TextField cases, 37 and 38.
std::string CaseName(const KindCase& c) { return std::string(fw::KindName(c.kind)) + std::to_string(c.entries); }

// GoogleTest would otherwise print the case's bytes, padding included.
void PrintTo(const KindCase& c, std::ostream* out) { *out << CaseName(c); }

class RecordRoundTripTest : public SetPropertiesTest, public testing::WithParamInterface<KindCase> {
protected:
    // Adds one control of the kind under the name Subject, or returns the window itself for the
    // Window kind. The final nullptr is reached only for a value outside the listed kinds.
    Ref<fw::Object> AddSubject(RecordKind kind) {
        switch (kind) {
            case RecordKind::Window: return window;
            case RecordKind::BevelButton: return window->Add<fw::BevelButton>("Subject");
            case RecordKind::Canvas: return window->Add<fw::Canvas>("Subject");
            case RecordKind::Label: return window->Add<fw::Label>("Subject");
            case RecordKind::GroupBox: return window->Add<fw::GroupBox>("Subject");
            case RecordKind::RadioButton: return window->Add<fw::RadioButton>("Subject");
            case RecordKind::TextField: return window->Add<fw::TextField>("Subject");
            case RecordKind::TextArea: return window->Add<fw::TextArea>("Subject");
            case RecordKind::Line: return window->Add<fw::Line>("Subject");
        }
        return nullptr;
    }
};

// A value of the property's type that differs from the one it holds, so that
// a property the applier missed is caught.
fw::PropertyValue AnotherValue(const fw::PropertyBase& property, std::size_t index) {
    // Dereferences the optional, so every property named by the entry order must already hold a
    // value.
    const fw::PropertyValue current = *property.Value();
    // InitialParent always gets Box, the group box every test window holds, so applying it is
    // visible in Parent.
    if (property.Name() == "InitialParent") return "Box"s;
    if (const auto* flag = std::get_if<bool>(&current)) return !*flag;
    // An index-based value keeps entries distinct; for example, the entry at index 2 gets 7002.
    if (std::holds_alternative<std::int32_t>(current)) return static_cast<std::int32_t>(7000 + index);
    if (std::holds_alternative<fw::Color>(current)) {
        // Index 2, for example, gives the components 2, 0x80 and 253.
        return fw::Color{static_cast<std::uint8_t>(index), 0x80, static_cast<std::uint8_t>(255 - index)};
    }
    // Any other value becomes a string made of the property name, a carriage return, bytes above
    // 0x7F and the index, so the writer and reader must carry these bytes unchanged.
    return std::string(property.Name()) + "\r\xE2\x86\x90 " + std::to_string(index);
}

// Three things are checked: the record reads back to the same entries, each named property holds
// its written value after applying, and a control's Parent ends up as Box only when InitialParent
// was written.
TEST_P(RecordRoundTripTest, EveryNamedPropertyReadsBackFromTheObject) {
    const auto [kind, count] = GetParam();
    const auto subject = AddSubject(kind);
    auto& owner = dynamic_cast<fw::PropertyOwner&>(*subject);
    ASSERT_EQ(fw::RecordKindOf(*subject), kind);

    std::vector<RecordEntry> entries;
    // first(count) takes a prefix of the kind's entry order, so a count below its size leaves the
    // later names out of the record.
    for (const auto name : fw::EntryOrder(kind).first(count)) {
        const fw::PropertyBase* property = owner.FindProperty(name);
        ASSERT_NE(property, nullptr) << name;
        entries.push_back({name, AnotherValue(*property, entries.size())});
    }
    const std::string record = fw::WriteRecord(entries);
    EXPECT_EQ(fw::ReadRecord(record).entries, entries);

    fw::SetProperties_(*subject, record);
    for (const RecordEntry& entry : entries) {
        EXPECT_EQ(owner.FindProperty(entry.name)->Value(), entry.value) << entry.name;
    }
    if (const auto control = std::dynamic_pointer_cast<fw::RectControl>(subject)) {
        // Box is expected only when the kind carries InitialParent and every name in its order was
        // written. Any shorter prefix leaves Parent null.
        const bool enclosed = fw::Carries(kind, "InitialParent") && count == fw::EntryOrder(kind).size();
        EXPECT_EQ(control->Parent(), enclosed ? box : nullptr);
    }
}

// Each count is how many names of that kind's order are written. TextField appears twice, so one
// case stops one name short of the other.
INSTANTIATE_TEST_SUITE_P(EachKind, RecordRoundTripTest,
                         testing::Values(KindCase{RecordKind::Window, 22}, KindCase{RecordKind::BevelButton, 38},
                                         KindCase{RecordKind::Canvas, 23}, KindCase{RecordKind::Label, 29},
                                         KindCase{RecordKind::GroupBox, 23}, KindCase{RecordKind::RadioButton, 24},
                                         KindCase{RecordKind::TextField, 37}, KindCase{RecordKind::TextField, 38},
                                         KindCase{RecordKind::TextArea, 41}, KindCase{RecordKind::Line, 15}),
                         [](const testing::TestParamInfo<KindCase>& info) { return CaseName(info.param); });

// --- Applying changes nothing else and raises nothing -----------------------

class Recorder : public fw::Object {
public:
    void OnButtonAction(Ref<fw::BevelButton> button) { calls.push_back(button->Name() + " Action"); }
    bool OnMouseDown(Ref<fw::BevelButton> button, std::int32_t, std::int32_t) {
        calls.push_back(button->Name() + " MouseDown");
        return false;
    }
    void OnRadioAction(Ref<fw::RadioButton> radio) { calls.push_back(radio->Name() + " Action"); }
    bool OnKeyDown(Ref<fw::TextField> field, std::string key) {
        calls.push_back(field->Name() + " KeyDown " + key);
        return false;
    }
    void OnTextChange(Ref<fw::TextField> field) { calls.push_back(field->Name() + " TextChange"); }
    std::vector<std::string> calls;
};

// Same as the controls test's Bind but always with flag 0, so each delegate keeps the recorder
// alive.
template <auto M>
void Bind(fw::RectControl& control, const char* event, const Ref<Recorder>& recorder) {
    fw::RuntimeAddEventHandler(control, event, fw::DispatchControlEvent,
                               fw::RuntimeCreateDelegate(fw::InvokeMethod, fw::MakeMethod<M>(), recorder, "", 0));
}

// Binds handlers for every event a property change could trigger and sets code-only properties
// first. It then applies records, and no handler runs, no new window event appears, and whatever
// the records do not name stays as it was.
TEST_F(SetPropertiesTest, ApplyingRaisesNoEventAndKeepsWhatCodeSetAndTheRecordDoesNotName) {
    auto button = window->Add<fw::BevelButton>("computeBtn");
    auto radio = window->Add<fw::RadioButton>("MLRadioButton", "Box");
    auto field = window->Add<fw::TextField>("BCHIfld");
    auto label = window->Add<fw::Label>("StaticText2");
    auto area = window->Add<fw::TextArea>("EditField1");
    auto recorder = std::make_shared<Recorder>();
    Bind<&Recorder::OnButtonAction>(*button, "Action", recorder);
    Bind<&Recorder::OnMouseDown>(*button, "MouseDown", recorder);
    Bind<&Recorder::OnRadioAction>(*radio, "Action", recorder);
    Bind<&Recorder::OnKeyDown>(*field, "KeyDown", recorder);
    Bind<&Recorder::OnTextChange>(*field, "TextChange", recorder);
    // What code sets before a record is applied.
    field->TextSize.Set(14.0f);
    label->TextSize.Set(10.0f);
    area->LineSpacing.Set(1.5);
    area->TextSize.Set(12.0f);
    field->Mask.Set("#####");
    // Copies the window's event log, so any event raised while applying shows up as a difference.
    const auto windowEvents = window->events;

    fw::SetProperties_(*window, fw::WriteRecord(WindowEntries(ShellWindow::AboutWnd)));
    fw::SetProperties_(*button, fw::WriteRecord({{{"Value", true}, {"Enabled", false}}}));
    fw::SetProperties_(*radio, fw::WriteRecord({{{"Value", true}}}));
    fw::SetProperties_(*field, fw::WriteRecord({{{"Text", "12.5"s}, {"LimitText", 10}}}));
    fw::SetProperties_(*label, fw::WriteRecord(StaticText2Entries("attribution")));
    fw::SetProperties_(*area, fw::WriteRecord(EditField1Entries("help\rtext")));

    EXPECT_EQ(recorder->calls, std::vector<std::string>{});
    EXPECT_EQ(window->events, windowEvents);
    EXPECT_TRUE(radio->Value());
    EXPECT_EQ(field->Text(), "12.5");
    EXPECT_EQ(field->TextSize(), 14.0f);
    EXPECT_EQ(field->Mask(), "#####");
    EXPECT_EQ(field->Width(), 80) << "a property the record does not name keeps its default";
    EXPECT_EQ(label->TextSize(), 10.0f);
    EXPECT_EQ(area->TextSize(), 12.0f);
    EXPECT_EQ(area->LineSpacing(), 1.5);
    EXPECT_EQ(area->Left(), -1);
    EXPECT_EQ(window->Width(), 480);
}

// Applies a fixture record to a Line and checks four of its values, including an Index at the
// lowest int32 value.
TEST_F(SetPropertiesTest, TheRuleRR1AppliesToALine) {
    auto line = window->Add<fw::Line>("RR1");
    fw::SetProperties_(*line, fw::WriteRecord(Rr1Entries()));
    EXPECT_EQ(line->X2(), 620);
    EXPECT_EQ(line->LineColor(), kGreen);
    EXPECT_EQ(line->Index(), INT32_MIN);
    EXPECT_FALSE(line->Visible());
}

// --- Refused records change nothing -----------------------------------------

TEST_F(SetPropertiesTest, ARefusedRecordIsReportedWithItsOffsetAndChangesNothing) {
    window->Add<fw::Line>("RR1");
    window->Add<fw::Label>("L");
    window->Add<fw::GroupBox>("Inner", "Box");
    window->Add<fw::RadioButton>("R", "Box");
    window->Add<fw::TextField>("F");

    // Every record starts with two entries that every kind carries, so a
    // record applied in part would show.
    const std::string head = fw::WriteRecord({{{"Visible", false}, {"Width", 9}}});
    // offsetInTail is counted from the start of tail. The expected offset adds the head's length,
    // since the fault lies after the two head entries.
    struct Case {
        const char* what;
        const char* subject;  // a control's name; empty for the window
        std::string tail;
        std::size_t offsetInTail;
        RecordFault fault;
    };
    // Offsets point just past the name where the bad value begins: 5 after "Text ", 10 after
    // "LimitText " and 6 after "Value ". The repeated-name case fails because Visible is already
    // in the head.
    const Case cases[] = {
        {"LockLeft on a line", "RR1", fw::WriteRecord({{{"LockLeft", true}}}), 0, RecordFault::NotCarried},
        {"TabIndex on a line", "RR1", fw::WriteRecord({{{"TabIndex", 1}}}), 0, RecordFault::NotCarried},
        {"Caption on a label", "L", fw::WriteRecord({{{"Caption", "x"s}}}), 0, RecordFault::NotCarried},
        {"TabStop on a label", "L", fw::WriteRecord({{{"TabStop", false}}}), 0, RecordFault::NotCarried},
        {"Name on a window", "", fw::WriteRecord({{{"Name", "w"s}}}), 0, RecordFault::NotCarried},
        {"Title on a text field", "F", fw::WriteRecord({{{"Title", "t"s}}}), 0, RecordFault::NotCarried},
        {"TextSize, set by code only", "F", "TextSize " + Hex("41 60 00 00"), 0, RecordFault::UnknownName},
        {"record ends inside a name", "F", "Tex", 0, RecordFault::NameUnterminated},
        {"string count 0xFFFFFFFF", "F", "Text " + Hex("FF FF FF FF") + "12", 5, RecordFault::StringTooLong},
        {"int32 cut short", "F", "LimitText " + Hex("00 00"), 10, RecordFault::ValuePastEnd},
        {"boolean 02", "R", "Value " + Hex("02"), 6, RecordFault::BadBoolean},
        {"name given twice", "R", fw::WriteRecord({{{"Visible", true}}}), 0, RecordFault::RepeatedName},
        {"no control of that name", "L", fw::WriteRecord({{{"InitialParent", "Nowhere"s}}}), 0,
         RecordFault::NoGroupBox},
        {"a label is no group box", "R", fw::WriteRecord({{{"InitialParent", "L"s}}}), 0, RecordFault::NoGroupBox},
        {"a group box in itself", "Box", fw::WriteRecord({{{"InitialParent", "Box"s}}}), 0, RecordFault::NoGroupBox},
        {"a group box in a box it encloses", "Box", fw::WriteRecord({{{"InitialParent", "Inner"s}}}), 0,
         RecordFault::NoGroupBox},
    };
    for (const Case& c : cases) {
        // An empty subject name selects the window itself.
        const auto subject = *c.subject ? window->ControlByName_(c.subject) : window;
        const State before = StateOf(*window);
        try {
            fw::SetProperties_(*subject, head + c.tail);
            ADD_FAILURE() << c.what << " was applied";
        } catch (const fw::RuntimeException& refused) {
            // Any RuntimeException is caught, so a refusal of the wrong class fails with its
            // message instead of leaving the loop.
            const auto* error = dynamic_cast<const fw::PropertyRecordException*>(&refused);
            ASSERT_NE(error, nullptr) << c.what << ": " << refused.what();
            EXPECT_EQ(error->Offset(), head.size() + c.offsetInTail) << c.what;
            EXPECT_EQ(error->Fault(), c.fault) << c.what << ": " << refused.what();
        }
        // Checked on both paths, so even a properly refused record must leave every property and
        // parent as it was.
        EXPECT_TRUE(StateOf(*window) == before) << c.what << " changed something";
    }
}

// A plain Object has no record kind, so even an empty record is refused with NoVocabulary.
TEST_F(SetPropertiesTest, AnObjectWithoutPropertiesRefusesEveryRecord) {
    fw::Object plain;
    EXPECT_EQ(fw::RecordKindOf(plain), std::nullopt);
    try {
        fw::SetProperties_(plain, {});
        ADD_FAILURE() << "an empty record was applied";
    } catch (const fw::PropertyRecordException& refused) {
        EXPECT_EQ(refused.Fault(), RecordFault::NoVocabulary);
    }
}

}  // namespace
