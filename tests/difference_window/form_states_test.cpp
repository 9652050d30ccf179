// The form's rearrangements: the five radio choices from several states the
// user can be in, Clear All and New, each compared control by control with
// what the choice must leave behind.

#include "FormFixture.h"

#include <array>
#include <tuple>
#include <vector>

namespace {

// The nested texts carry leading and trailing zeros so that New can be checked to copy them
// unchanged.
const std::map<std::string, std::string> kMlModels{
    {"BCHIfld", "85.3"}, {"BDFfld", "40"}, {"NCHIfld", "0092.10"}, {"NDFfld", "042"}};
// The inputs of the NegativeScaledDifference case, so calculating gives a negative scaled
// difference and brings up the warning.
const std::map<std::string, std::string> kNegativeEqs{{"BCHIfld", "100"}, {"BDFfld", "50"},    {"NCHIfld", "110"},
                                                      {"NDFfld", "55"},   {"BSBCHIfld", "50"}, {"NSBCHIfld", "100"}};
// The inputs of the Lisrel case, with the NTWLS numerators 104 and 126 that the Clear All test
// later expects to survive.
const std::map<std::string, std::string> kLisrel{{"BCHIfld", "100"},   {"BDFfld", "50"},    {"NCHIfld", "120"},
                                                 {"NDFfld", "55"},     {"BSBCHIfld", "80"}, {"NSBCHIfld", "90"},
                                                 {"NTWLSBfld", "104"}, {"NTWLSNfld", "126"}};

// The states the form is brought to before the step under test.
struct Prior {
    // Used in messages and in test names, so each title must be unique.
    const char* title;
    // Pressed one after another; SB before LISREL makes the program choice from the SB side.
    std::vector<std::string> clicks = {};  // radio buttons, in order
    std::map<std::string, std::string> fields = {};
    // When true, Calculate is pressed after the fields are filled, so the result fields hold
    // output.
    bool calculate = false;
};

// Lets GoogleTest print a prior by its title in failure messages.
void PrintTo(const Prior& prior, std::ostream* out) { *out << prior.title; }

// A distinct text in every input field, including the NTWLS ones, with nothing calculated.
const std::map<std::string, std::string> kTyped{{"BCHIfld", "1.5"},   {"BDFfld", "2"},      {"NCHIfld", "3.5"},
                                                {"NDFfld", "4"},      {"BSBCHIfld", "5.5"}, {"NSBCHIfld", "6.5"},
                                                {"NTWLSBfld", "7.5"}, {"NTWLSNfld", "8.5"}};

// The order is fixed: NewCases and the Clear All tests pick priors by index, 2 = MlCalculated, 3 =
// EqsCalculatedWithWarning and 4 = LisrelCalculated.
const std::vector<Prior>& Priors() {
    static const std::vector<Prior> priors{
        {.title = "Start"},
        {.title = "Typed", .clicks = {"SBRadioButton", "LRadioButton"}, .fields = kTyped},
        {.title = "MlCalculated", .clicks = {"MLRadioButton"}, .fields = kMlModels, .calculate = true},
        {.title = "EqsCalculatedWithWarning",
         .clicks = {"SBRadioButton", "ERadioButton"},
         .fields = kNegativeEqs,
         .calculate = true},
        {.title = "LisrelCalculated",
         .clicks = {"SBRadioButton", "LRadioButton"},
         .fields = kLisrel,
         .calculate = true},
    };
    return priors;
}

// The fixture that brings the form to a prior state as the user would.
class FormSteps : public FormTest {
protected:
    // Radios come first, then field texts, then Calculate if the prior asks for it, so the program
    // choice is made before any text goes in.
    void Reach(const Prior& prior) {
        for (const std::string& radio : prior.clicks) Choose(radio);
        Fill(prior.fields);
        if (prior.calculate) PressCalculate();
    }
};

// The values index both kChoiceRadios and each Effects array, so the three lists must stay in the
// same order.
enum Choice { ML, SB, EQS, Mplus, LISREL };
constexpr std::array<const char*, 5> kChoiceRadios{"MLRadioButton", "SBRadioButton", "ERadioButton", "MRadioButton",
                                                   "LRadioButton"};

// What a choice does to a group: K keeps it as it was, S shows it, H hides it;
// a lower-case letter also empties the group's fields.
using Effects = std::array<char, 5>;  // ML, SB, EQS, Mplus, LISREL

// One group of controls that a choice treats alike, with one effect letter per choice.
struct GroupEffect {
    std::vector<std::string> controls;
    Effects effects;
};

// Read as: choosing ML ('s') shows the model fields and empties them, while choosing SB ('h')
// hides and empties them; WarnLabel is hidden by every choice.
const std::vector<GroupEffect>& NetEffects() {
    static const std::vector<GroupEffect> table{
        {{"BCHIlabel", "Blabel", "BDFlabel", "BCHIfld", "BDFfld", "Nlabel", "NCHIlabel", "NDFlabel", "NCHIfld",
          "NDFfld"},
         {'s', 'h', 'S', 'S', 'S'}},
        {{"RR1", "RR2"}, {'S', 'H', 'S', 'S', 'S'}},
        {{"SEMgroup"}, {'H', 'S', 'K', 'K', 'K'}},
        {{"BSBCHIlabel", "BSBCHIfld", "NSBCHIlabel", "NSBCHIfld"}, {'h', 'K', 'S', 'S', 'S'}},
        {{"NTWLSBlabel", "NTWLSBfld", "NTWLSNlabel", "NTWLSNfld"}, {'h', 'H', 'H', 'H', 'S'}},
        {{"RCHIlabel", "RCHIfld", "RDFlabel", "RDFfld"}, {'h', 'h', 'K', 'K', 'K'}},
        {{"RPlabel", "RPfld"}, {'h', 'h', 'h', 'h', 'h'}},
        {{"BSlabel", "BSfld", "NSlabel", "NSfld"}, {'h', 'H', 'h', 'h', 'h'}},
        {{"RSBCHIlabel", "RSBCHIfld"}, {'h', 'H', 'K', 'K', 'K'}},
        {{"WarnLabel"}, {'H', 'H', 'H', 'H', 'H'}},
    };
    return table;
}

// Builds the expected form from a copy of the snapshot taken before the choice: group effects
// first, then radio values, the New button and focus.
FormSnapshot AfterChoice(FormSnapshot form, Choice choice) {
    for (const GroupEffect& group : NetEffects()) {
        const char effect = group.effects[choice];
        for (const std::string& name : group.controls) {
            // at() throws on a name the snapshot lacks, so a misspelt control in the table fails
            // the test instead of being skipped.
            ControlState& state = form.controls.at(name);
            if (effect == 'S' || effect == 's') state.visible = true;
            if (effect == 'H' || effect == 'h') state.visible = false;
            // Only controls whose names end in "fld" lose their text; labels in an emptied group
            // keep their captions.
            if ((effect == 's' || effect == 'h') && name.ends_with("fld")) state.text = "";
        }
    }
    // The chosen radio is on; ML and SB exclude each other, and a test choice
    // turns every program radio off.
    form.controls.at(kChoiceRadios[choice]).value = true;
    if (choice == ML) form.controls.at("SBRadioButton").value = false;
    if (choice == SB) form.controls.at("MLRadioButton").value = false;
    for (int program : {EQS, Mplus, LISREL}) {
        if (program != choice) form.controls.at(kChoiceRadios[program]).value = false;
    }
    // ML and SB disable New; the three program choices leave it as it was.
    if (choice == ML || choice == SB) form.controls.at("NewBtn").enabled = false;
    // SB leaves the focus where it was; every other choice moves it to the baseline chi-square
    // field.
    if (choice != SB) form.focus = "BCHIfld";
    // Called after every visibility flag is set, so whatever Reshow derives from them sees their
    // final values.
    form.Reshow();
    return form;
}

// Joins the prior and the choice, for example "Typed_LISREL".
std::string ChoiceCaseName(const ::testing::TestParamInfo<std::tuple<Prior, Choice>>& info) {
    constexpr std::array<const char*, 5> kNames{"ML", "SB", "EQS", "Mplus", "LISREL"};
    return std::string(std::get<0>(info.param).title) + "_" + kNames[std::get<1>(info.param)];
}

class ChoiceTest : public FormSteps, public ::testing::WithParamInterface<std::tuple<Prior, Choice>> {};

}  // namespace

TEST_P(ChoiceTest, LeavesTheFormAsTheChoiceRequires) {
    // Each of the 5 priors is combined with each of the 5 choices, 25 cases in all.
    const auto& [prior, choice] = GetParam();
    Reach(prior);
    // The prediction is built from this snapshot, so AfterChoice only has to state what the choice
    // changes.
    const FormSnapshot before = Snapshot();
    ChooseAnyway(kChoiceRadios[choice]);
    ExpectSame(Snapshot(), AfterChoice(before, choice), prior.title);
}

INSTANTIATE_TEST_SUITE_P(FormStates, ChoiceTest,
                         ::testing::Combine(::testing::ValuesIn(Priors()),
                                            ::testing::Values(ML, SB, EQS, Mplus, LISREL)),
                         ChoiceCaseName);

// Only the buttons, the title canvas, the test group and the ML and SB radios are on screen; New
// is the one disabled control and no radio is on.
TEST_F(FormSteps, TheStartStateShowsTheTestChoiceAndTheButtonsOnly) {
    const FormSnapshot form = Snapshot();
    for (const auto& [name, state] : form.controls) {
        const bool shown = name == "ClearBtn" || name == "helpBtn" || name == "computeBtn" || name == "NewBtn" ||
                           name == "titleCANVAS" || name == "CHIgroup" || name == "MLRadioButton" ||
                           name == "SBRadioButton";
        EXPECT_EQ(state.shown, shown) << name;
        EXPECT_EQ(state.enabled, name != "NewBtn") << name;
        EXPECT_FALSE(state.value) << name;
        if (name.ends_with("fld")) {
            EXPECT_EQ(state.text, "") << name;
        }
    }
    for (const char* radio : {"ERadioButton", "MRadioButton", "LRadioButton"}) {
        // The program radios are visible in themselves but not shown while their group is hidden.
        EXPECT_TRUE(form.controls.at(radio).visible) << radio << " shows as soon as SEMgroup does";
    }
    EXPECT_EQ(form.focus, "");
    EXPECT_EQ(Field("BCHIfld").TextSize(), 12.0f);
    EXPECT_EQ(fw::Deref(fw::ControlNamed<fw::Label>(*window, "WarnLabel")).TextSize(), 10.0f);
    EXPECT_NE(fw::Deref(fw::ControlNamed<fw::Canvas>(*window, "titleCANVAS")).Backdrop(), nullptr);
    EXPECT_EQ(window->Width(), 680);
    EXPECT_EQ(window->Height(), 525);
    EXPECT_EQ(window->Title(), "Varnelstrophe");
}

// One fixture walks every prior in turn, so each Reach starts from the state the previous Clear
// All left.
TEST_F(FormSteps, ClearAllReturnsToTheStartStateFromEveryState) {
    FormSnapshot start = Snapshot();
    for (const Prior& prior : Priors()) {
        Reach(prior);
        const FormSnapshot before = Snapshot();
        EXPECT_FALSE(Press("ClearBtn"));
        FormSnapshot expected = start;
        // Clear All leaves the focus on the ML radio, where the untouched start state had none.
        expected.focus = "MLRadioButton";
        // Hidden fields that Clear All does not empty keep their texts.
        for (const char* kept : {"BSfld", "NSfld", "RSBCHIfld", "NTWLSBfld", "NTWLSNfld"}) {
            // These fields are hidden in the start state; Clear All hides them again but leaves
            // their text.
            expected.controls.at(kept).text = before.controls.at(kept).text;
        }
        ExpectSame(Snapshot(), expected, prior.title);
    }
}

// Priors()[4] is LisrelCalculated; after Clear All, choosing SB and LISREL again shows 104 and 126
// back in the NTWLS fields while the other inputs are empty but shown.
TEST_F(FormSteps, AfterClearAllTheNtwlsFieldsComeBackWithTheirTexts) {
    Reach(Priors()[4]);
    Press("ClearBtn");
    Choose("SBRadioButton");
    Choose("LRadioButton");
    EXPECT_EQ(Field("NTWLSBfld").Text(), "104");
    EXPECT_EQ(Field("NTWLSNfld").Text(), "126");
    for (const char* empty : {"BCHIfld", "BDFfld", "NCHIfld", "NDFfld", "BSBCHIfld", "NSBCHIfld"}) {
        EXPECT_EQ(Field(empty).Text(), "") << empty;
        EXPECT_TRUE(Any(empty).IsShown()) << empty;
    }
}

namespace {

// prior indexes Priors(); carried pairs are baseline then nested field; the last list holds
// controls New must hide, with their fields also emptied.
struct NewCase {
    const char* title;
    std::size_t prior;
    // Baseline field, nested field: the nested text moves into the baseline field.
    std::vector<std::pair<std::string, std::string>> carried;
    std::vector<std::string> hiddenAndEmptied;
};

// The EQS case leaves WarnLabel off the hidden list, so the warning must stay up after New.
const std::vector<NewCase>& NewCases() {
    // clang-format off
    static const std::vector<NewCase> cases{
        {"Ml", 2, {{"BCHIfld", "NCHIfld"}, {"BDFfld", "NDFfld"}}, {"RCHIlabel", "RCHIfld", "RDFlabel", "RDFfld",
                                                                   "RPlabel", "RPfld"}},
        {"EqsKeepsItsWarning",
         3,
         {{"BCHIfld", "NCHIfld"}, {"BDFfld", "NDFfld"}, {"BSBCHIfld", "NSBCHIfld"}},
         {"RCHIlabel", "RCHIfld", "RDFlabel", "RDFfld", "RPlabel", "RPfld", "RSBCHIlabel", "RSBCHIfld", "BSlabel",
          "BSfld", "NSlabel", "NSfld"}},
        {"Lisrel",
         4,
         {{"BCHIfld", "NCHIfld"}, {"BDFfld", "NDFfld"}, {"BSBCHIfld", "NSBCHIfld"}, {"NTWLSBfld", "NTWLSNfld"}},
         {"RCHIlabel", "RCHIfld", "RDFlabel", "RDFfld", "RPlabel", "RPfld", "RSBCHIlabel", "RSBCHIfld", "BSlabel",
          "BSfld", "NSlabel", "NSfld"}},
    };
    // clang-format on
    return cases;
}

class NewTest : public FormSteps, public ::testing::WithParamInterface<NewCase> {};

}  // namespace

TEST_P(NewTest, TheNestedModelBecomesTheBaselineAndNothingElseMoves) {
    const NewCase& c = GetParam();
    Reach(Priors()[c.prior]);
    const FormSnapshot before = Snapshot();
    // New is enabled only after a calculation, so without it the expected state below would be
    // meaningless.
    ASSERT_TRUE(before.controls.at("NewBtn").enabled);

    EXPECT_FALSE(Press("NewBtn"));

    FormSnapshot expected = before;
    // Each nested text moves to the baseline field and the nested field is emptied.
    for (const auto& [baseline, nested] : c.carried) {
        expected.controls.at(baseline).text = before.controls.at(nested).text;
        expected.controls.at(nested).text = "";
    }
    for (const std::string& name : c.hiddenAndEmptied) {
        expected.controls.at(name).visible = false;
        if (name.ends_with("fld")) expected.controls.at(name).text = "";
    }
    expected.controls.at("NewBtn").enabled = false;
    // After New the focus waits in the nested chi-square field for the next model.
    expected.focus = "NCHIfld";
    expected.Reshow();
    ExpectSame(Snapshot(), expected, c.title);

    // A second press is made with New now disabled, and it must change nothing.
    const FormSnapshot afterNew = Snapshot();
    Press("NewBtn");
    ExpectSame(Snapshot(), afterNew, "a disabled New does nothing");
}

INSTANTIATE_TEST_SUITE_P(FormStates, NewTest, ::testing::ValuesIn(NewCases()),
                         [](const auto& info) { return std::string(info.param.title); });

// The texts are copied as typed, "0092.10" and "042", not reformatted as numbers.
TEST_F(FormSteps, NewCopiesTheNestedTextsAsTyped) {
    Reach(Priors()[2]);
    Press("NewBtn");
    EXPECT_EQ(Field("BCHIfld").Text(), "0092.10");
    EXPECT_EQ(Field("BDFfld").Text(), "042");
}
