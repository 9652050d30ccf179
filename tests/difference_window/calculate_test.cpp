/*
 * Drives the main window's Calculate button on the headless toolkit. Each case sets the radio
 * buttons and fields as a user would, presses the button, and then checks the message boxes, focus
 * moves, result texts and visibility the toolkit records. RefusalTest expects exactly one message,
 * a single focus move, and no other change to the form. ResultTest expects no message and the
 * formatted results. The other tests cover a warning carried between requests, an ML request after
 * a scaled one, degrees of freedom beyond the 32-bit range, and a sweep of awkward texts across
 * every field.
 */
#include "FormFixture.h"

#include <ostream>
#include <vector>

namespace {

// EQS or Mplus values whose scaled difference comes out negative.
const std::map<std::string, std::string> kNegativeScaledDifference{{"BCHIfld", "100"},  {"BDFfld", "50"},
                                                                   {"NCHIfld", "110"},  {"NDFfld", "55"},
                                                                   {"BSBCHIfld", "50"}, {"NSBCHIfld", "100"}};

// Two models that pass every ML check: a difference of 120 − 100 = 20 on 55 − 50 = 5 df.
const std::map<std::string, std::string> kModels{
    {"BCHIfld", "100"}, {"BDFfld", "50"}, {"NCHIfld", "120"}, {"NDFfld", "55"}};

// Takes the base map by value and lets each entry of the second map add to it or override it.
// With(kModels, {{"NDFfld", "50"}}) gives both models 50 df, which is the EqualDf case.
std::map<std::string, std::string> With(std::map<std::string, std::string> texts,
                                        const std::map<std::string, std::string>& more) {
    for (const auto& [name, text] : more) texts[name] = text;
    return texts;
}

// One request the form must refuse. The title doubles as the test name. An empty test or program
// means that radio button is never clicked.
struct RefusalCase {
    const char* title;
    const char* test;
    const char* program;
    std::map<std::string, std::string> fields;
    std::string message;
    std::string focus;  // empty: the focus does not move
};

// Built once on first use. The expected message and focus target of each case show which check
// runs first. ChiBeforeDf breaks both the chi-square rule (99 < 100) and the df rule (50 = 50),
// yet only the chi-square message appears. Several messages carry a trailing newline and others do
// not, and the comparison is exact.
const std::vector<RefusalCase>& RefusalCases() {
    // clang-format off
    static const std::vector<RefusalCase> cases{
        {"NoTest", "", "", kModels, "Select either ML difference or SB difference test.", ""},
        {"ScaledWithoutProgram", "SBRadioButton", "", kModels,
         "Select the SEM program used to compute chi-square values.", ""},
        {"AllEmpty", "MLRadioButton", "", {}, "Please enter the ML chi-square value of the baseline model\n",
         "BCHIfld"},
        {"BaselineDf", "MLRadioButton", "", {{"BCHIfld", "1"}},
         "Please enter the degrees of freedom for the baseline model\n", "BDFfld"},
        {"NestedChi", "MLRadioButton", "", {{"BCHIfld", "1"}, {"BDFfld", "1"}},
         "Please enter the ML chi-square value of the nested comparison model\n", "NCHIfld"},
        // The scaled test checks the two models' fields first, as the ML test does.
        {"NestedDf", "SBRadioButton", "ERadioButton", {{"BCHIfld", "1"}, {"BDFfld", "1"}, {"NCHIfld", "2"}},
         "Please enter the degrees of freedom for the nested comparison model\n", "NDFfld"},
        {"NestedDfMl", "MLRadioButton", "", {{"BCHIfld", "1"}, {"BDFfld", "1"}, {"NCHIfld", "2"}},
         "Please enter the degrees of freedom for the nested comparison model\n", "NDFfld"},
        {"ChiBeforeDf", "MLRadioButton", "", With(kModels, {{"NCHIfld", "99"}, {"NDFfld", "50"}}),
         "Nested chi-square must be larger than ML chi-square.\n", "BCHIfld"},
        {"EqualDf", "MLRadioButton", "", With(kModels, {{"NDFfld", "50"}}),
         "Nested degrees of freedom must be greater than ML degrees of freedom\n", "BDFfld"},
        // A pasted df beyond the 32-bit range reads as the largest 32-bit value.
        {"DfBeyondTheInt32Range", "MLRadioButton", "", With(kModels, {{"BDFfld", "99999999999"}, {"NDFfld", "5"}}),
         "Nested degrees of freedom must be greater than ML degrees of freedom\n", "BDFfld"},
        {"EqsBaselineSb", "SBRadioButton", "ERadioButton", kModels,
         "Please enter the SB chi-square value of the baseline model\n", "BSBCHIfld"},
        {"MplusNestedSb", "SBRadioButton", "MRadioButton", With(kModels, {{"BSBCHIfld", "80"}}),
         "Please enter the SB chi-square value of the nested comparison model\n", "NSBCHIfld"},
        {"LisrelBaselineSb", "SBRadioButton", "LRadioButton", kModels,
         "Please enter the SB chi-square value of the baseline model", "BSBCHIfld"},
        {"LisrelNestedSb", "SBRadioButton", "LRadioButton", With(kModels, {{"BSBCHIfld", "80"}}),
         "Please enter the SB chi-square value of the nested comparison model", "NSBCHIfld"},
        {"LisrelBaselineNtwls", "SBRadioButton", "LRadioButton",
         With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "90"}}),
         "Please enter the NTWLS chi-square value of the baseline model.", "NTWLSBfld"},
        {"LisrelNestedNtwls", "SBRadioButton", "LRadioButton",
         With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "90"}, {"NTWLSBfld", "104"}}),
         "Please enter the NTWLS chi-square value of the nested comparison model.", "NTWLSNfld"},
        // A field that shows no plain number is refused where and as an empty
        // one is, before the comparisons and before any field after it.
        {"BaselineChiPointTwice", "MLRadioButton", "", With(kModels, {{"BCHIfld", "85..3"}}),
         "Please enter the ML chi-square value of the baseline model\n", "BCHIfld"},
        {"BaselineDfWithPoint", "MLRadioButton", "", {{"BCHIfld", "85.3"}, {"BDFfld", "40.7"}},
         "Please enter the degrees of freedom for the baseline model\n", "BDFfld"},
        {"BaselineDfSigned", "MLRadioButton", "", With(kModels, {{"BDFfld", "-5"}}),
         "Please enter the degrees of freedom for the baseline model\n", "BDFfld"},
        {"NestedChiTwoPoints", "MLRadioButton", "", With(kModels, {{"BCHIfld", "85.3"}, {"NCHIfld", "8.5.3"}}),
         "Please enter the ML chi-square value of the nested comparison model\n", "NCHIfld"},
        {"NestedChiTypographicMinus", "MLRadioButton", "", With(kModels, {{"NCHIfld", "\u221285.3"}}),
         "Please enter the ML chi-square value of the nested comparison model\n", "NCHIfld"},
        {"NestedDfBlanks", "SBRadioButton", "ERadioButton", With(kModels, {{"NDFfld", "  "}}),
         "Please enter the degrees of freedom for the nested comparison model\n", "NDFfld"},
        {"EqsBaselineSbComma", "SBRadioButton", "ERadioButton",
         With(kModels, {{"BSBCHIfld", "85,3"}, {"NSBCHIfld", "90"}}),
         "Please enter the SB chi-square value of the baseline model\n", "BSBCHIfld"},
        {"MplusNestedSbLetters", "SBRadioButton", "MRadioButton",
         With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "abc"}}),
         "Please enter the SB chi-square value of the nested comparison model\n", "NSBCHIfld"},
        {"LisrelBaselineSbOverride", "SBRadioButton", "LRadioButton",
         With(kModels, {{"BSBCHIfld", "\u202E80"}, {"NSBCHIfld", "90"}, {"NTWLSBfld", "104"}, {"NTWLSNfld", "126"}}),
         "Please enter the SB chi-square value of the baseline model", "BSBCHIfld"},
        {"LisrelNestedSbNul", "SBRadioButton", "LRadioButton",
         With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", std::string("\0" "90", 3)}, {"NTWLSBfld", "104"},
                        {"NTWLSNfld", "126"}}),
         "Please enter the SB chi-square value of the nested comparison model", "NSBCHIfld"},
        {"LisrelBaselineNtwlsExponent", "SBRadioButton", "LRadioButton",
         With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "90"}, {"NTWLSBfld", "1e2"}, {"NTWLSNfld", "126"}}),
         "Please enter the NTWLS chi-square value of the baseline model.", "NTWLSBfld"},
        {"LisrelNestedNtwlsHangulFiller", "SBRadioButton", "LRadioButton",
         With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "90"}, {"NTWLSBfld", "104"}, {"NTWLSNfld", "\u3164126"}}),
         "Please enter the NTWLS chi-square value of the nested comparison model.", "NTWLSNfld"},
    };
    // clang-format on
    return cases;
}

// Lets gtest print a case by its title instead of dumping the struct.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.title; }

// Combines the form fixture with one RefusalCase per instance.
class RefusalTest : public FormTest, public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(RefusalTest, ShowsItsMessageThenMovesTheFocusAndWritesNothing) {
    const RefusalCase& c = GetParam();
    // The test radio is clicked before the program radio so that whatever it shows is in place
    // first. A click on a button that is not on screen does nothing.
    Choose(c.test);
    Choose(c.program);
    Fill(c.fields);
    // Results of an earlier request stand in the form.
    for (const char* name : {"RCHIfld", "RPfld", "BSfld", "RSBCHIfld"}) {
        // Stale results are made visible so the snapshot can prove that a refusal neither clears
        // nor hides them.
        Field(name).Text.Set("earlier");
        Field(name).Visible.Set(true);
    }
    // The warning is shown and New is enabled so the comparison also covers these two controls.
    Any("WarnLabel").Visible.Set(true);
    Any("NewBtn").Enabled.Set(true);
    // Clearing here makes the message box and focus lists hold only what this one press does.
    toolkit.ClearRecords();
    FormSnapshot expected = Snapshot();

    // The press is expected to return false in every case.
    EXPECT_FALSE(PressCalculate());

    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.MessageBoxes()[0].text, c.message);
    // The box records the focus it found, so this checks that the box came before the focus move.
    EXPECT_EQ(toolkit.MessageBoxes()[0].focusBefore, expected.focus) << "the focus moves only after the message box";
    if (c.focus.empty()) EXPECT_TRUE(toolkit.FocusMoves().empty());
    else EXPECT_EQ(toolkit.FocusMoves(), std::vector<std::string>{c.focus});
    // Nothing but the focus changes.
    if (!c.focus.empty()) expected.focus = c.focus;
    // The expected focus is updated first, so every other control must match the pre-press
    // snapshot exactly.
    ExpectSame(Snapshot(), expected, c.title);
}

// Each instance is named by its title, so titles must stay unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Calculate, RefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return std::string(info.param.title); });

namespace {

// One request the form must answer. Only the fields listed in results are compared, so a case can
// leave out fields whose text it does not fix.
struct ResultCase {
    const char* title;
    const char* program;  // empty: the ML difference test
    std::map<std::string, std::string> fields;
    std::map<std::string, std::string> results;
    bool warning;
};

// Worked example, MlDoubleDifference: 92.1 − 85.3 = 6.8 is shown as "6.800", and 42 − 40 = 2 df.
// MlFloor and MlZeroDifference show the probability held between .0001 and .9999. In Eqs the
// expected scale factors match 100/80 = 1.25 and 120/90 = 1.33333. In Lisrel they match 104/80 =
// 1.3 and 126/90 = 1.4. NegativeScaledDifference expects a negative scaled value, a NaN
// probability and the warning.
const std::vector<ResultCase>& ResultCases() {
    // clang-format off
    static const std::vector<ResultCase> cases{
        {"MlDoubleDifference", "",
         {{"BCHIfld", "85.3"}, {"BDFfld", "40"}, {"NCHIfld", "92.1"}, {"NDFfld", "42"}},
         {{"RCHIfld", "6.800"}, {"RDFfld", "2"}, {"RPfld", ".0334"}},
         false},
        // What a paste brings around a number and the field draws as nothing,
        // and the digits that input methods write, read as the field shows them.
        {"MlPastedAndWideForms", "",
         {{"BCHIfld", "\n85.3"}, {"BDFfld", "\uFF14\uFF10"}, {"NCHIfld", "9\u200B2.1  "}, {"NDFfld", "\u202842"}},
         {{"RCHIfld", "6.800"}, {"RDFfld", "2"}, {"RPfld", ".0334"}},
         false},
        {"MlFloor", "",
         {{"BCHIfld", "250"}, {"BDFfld", "60"}, {"NCHIfld", "350"}, {"NDFfld", "61"}},
         {{"RCHIfld", "100.000"}, {"RDFfld", "1"}, {"RPfld", ".0001"}},
         false},
        {"MlZeroDifference", "",
         {{"BCHIfld", "12.5"}, {"BDFfld", "8"}, {"NCHIfld", "12.5"}, {"NDFfld", "9"}},
         {{"RCHIfld", ".000"}, {"RDFfld", "1"}, {"RPfld", ".9999"}},
         false},
        {"MlFarTail", "",
         {{"BCHIfld", "0"}, {"BDFfld", "1"}, {"NCHIfld", "9999999999"}, {"NDFfld", "2"}},
         {{"RCHIfld", "9999999999.000"}, {"RDFfld", "1"}, {"RPfld", ".0001"}},
         false},
        {"Eqs", "ERadioButton", With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "90"}}),
         {{"RCHIfld", "20.000"}, {"RDFfld", "5"}, {"BSfld", "1.25000"}, {"NSfld", "1.33333"},
          {"RSBCHIfld", "9.231"}, {"RPfld", ".1002"}},
         false},
        {"Mplus", "MRadioButton", With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "90"}}),
         {{"RCHIfld", "20.000"}, {"RDFfld", "5"}, {"BSfld", "1.25000"}, {"NSfld", "1.33333"},
          {"RSBCHIfld", "9.231"}, {"RPfld", ".1002"}},
         false},
        {"Lisrel", "LRadioButton",
         With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "90"}, {"NTWLSBfld", "104"}, {"NTWLSNfld", "126"}}),
         {{"RCHIfld", "20.000"}, {"RDFfld", "5"}, {"BSfld", "1.30000"}, {"NSfld", "1.40000"},
          {"RSBCHIfld", "8.333"}, {"RPfld", ".1388"}},
         false},
        {"NegativeScaledDifference", "ERadioButton", kNegativeScaledDifference,
         {{"RCHIfld", "10.000"}, {"RDFfld", "5"}, {"BSfld", "2.00000"}, {"NSfld", "1.10000"},
          {"RSBCHIfld", "-1.266"}, {"RPfld", "NaN"}},
         true},
        // A scaled difference that is not defined offers no probability;
        // the scale factors show as computed.
        {"ZeroSbChiSquare", "ERadioButton", With(kModels, {{"BSBCHIfld", "0"}, {"NSBCHIfld", "90"}}),
         {{"RCHIfld", "20.000"}, {"BSfld", "Infinity"}, {"NSfld", "1.33333"}, {"RSBCHIfld", "NaN"}, {"RPfld", "NaN"}},
         false},
        {"ZeroSbChiSquaresAndMlChiSquare", "MRadioButton",
         With(kModels, {{"BCHIfld", "0"}, {"BSBCHIfld", "0"}, {"NSBCHIfld", "0"}}),
         {{"BSfld", "NaN"}, {"NSfld", "Infinity"}, {"RSBCHIfld", "NaN"}, {"RPfld", "NaN"}},
         false},
        {"LisrelZeroSbChiSquare", "LRadioButton",
         With(kModels, {{"BSBCHIfld", "80"}, {"NSBCHIfld", "0"}, {"NTWLSBfld", "104"}, {"NTWLSNfld", "126"}}),
         {{"BSfld", "1.30000"}, {"NSfld", "Infinity"}, {"RSBCHIfld", "NaN"}, {"RPfld", "NaN"}},
         false},
        {"ZeroDifferenceScaleFactor", "ERadioButton",
         {{"BCHIfld", "100"}, {"BSBCHIfld", "100"}, {"BDFfld", "50"},
          {"NCHIfld", "110"}, {"NSBCHIfld", "121"}, {"NDFfld", "55"}},
         {{"RCHIfld", "10.000"}, {"RDFfld", "5"}, {"BSfld", "1.00000"}, {"NSfld", ".90909"},
          {"RSBCHIfld", "NaN"}, {"RPfld", "NaN"}},
         false},
    };
    // clang-format on
    return cases;
}

// Prints a case by its title, as for refusals.
void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.title; }

class ResultTest : public FormTest, public ::testing::WithParamInterface<ResultCase> {};

}  // namespace

TEST_P(ResultTest, ShowsTheFormattedResults) {
    const ResultCase& c = GetParam();
    // An empty program string means the ML test; any program means the scaled test, which is
    // chosen first.
    const bool scaled = *c.program != '\0';
    Choose(scaled ? "SBRadioButton" : "MLRadioButton");
    Choose(c.program);
    Fill(c.fields);
    for (const char* name : {"RCHIlabel", "RCHIfld", "RDFlabel", "RDFfld", "RPlabel", "RPfld", "BSlabel", "BSfld",
                             "RSBCHIfld", "WarnLabel"}) {
        // Each result control is hidden beforehand, so the visibility checks below show what the
        // calculation itself turned on.
        Any(name).Visible.Set(false);
    }
    // New is disabled here so that its check below shows the request enabling it.
    Any("NewBtn").Enabled.Set(false);

    EXPECT_FALSE(PressCalculate());

    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    // Only the expected result fields are compared.
    for (const auto& [name, text] : c.results) EXPECT_EQ(Field(name).Text(), text) << name;
    for (const char* name : {"RCHIlabel", "RCHIfld", "RDFlabel", "RDFfld", "RPlabel", "RPfld"}) {
        EXPECT_TRUE(Any(name).Visible()) << name;
    }
    // With the ML test the scaled fields stay as this test set them, that is, hidden.
    EXPECT_EQ(Any("BSfld").Visible(), scaled) << "the ML test leaves the scaled results alone";
    EXPECT_EQ(Any("RSBCHIfld").Visible(), scaled);
    EXPECT_EQ(Any("WarnLabel").Visible(), c.warning);
    // Every answered request enables New, whichever program was chosen.
    EXPECT_TRUE(Any("NewBtn").Enabled());
}

INSTANTIATE_TEST_SUITE_P(Calculate, ResultTest, ::testing::ValuesIn(ResultCases()),
                         [](const auto& info) { return std::string(info.param.title); });

// The first request shows the warning. Clearing nested df makes the second request refuse, so the
// warning stays. The third request has the Eqs values of 120, 55, 80 and 90, a positive scaled
// difference, and the warning goes.
TEST_F(FormTest, AWarningFromAnEarlierScaledRequestGoesWhenTheDifferenceIsNoLongerNegative) {
    Choose("SBRadioButton");
    Choose("ERadioButton");
    Fill(kNegativeScaledDifference);
    PressCalculate();
    ASSERT_TRUE(Any("WarnLabel").Visible());

    Fill({{"NDFfld", ""}});
    PressCalculate();
    EXPECT_TRUE(Any("WarnLabel").Visible()) << "a refused request leaves the form as it was";

    Fill({{"NDFfld", "55"}, {"BSBCHIfld", "80"}, {"NSBCHIfld", "90"}, {"NCHIfld", "120"}});
    PressCalculate();
    EXPECT_FALSE(Any("WarnLabel").Visible());
}

// The scaled request leaves its results and warning up. The ML radio is then set from code, and an
// ML request must leave all of them untouched.
TEST_F(FormTest, TheMlTestLeavesTheScaledResultsAndTheWarningAsTheyWere) {
    Choose("SBRadioButton");
    Choose("ERadioButton");
    Fill(kNegativeScaledDifference);
    PressCalculate();
    ASSERT_TRUE(Any("WarnLabel").Visible());
    // The test radio switched from code raises no Action, so nothing else moves.
    Radio("MLRadioButton").Value.Set(true);
    const FormSnapshot before = Snapshot();

    PressCalculate();

    const FormSnapshot after = Snapshot();
    for (const char* untouched : {"BSlabel", "BSfld", "NSlabel", "NSfld", "RSBCHIlabel", "RSBCHIfld", "BSBCHIlabel",
                                  "BSBCHIfld", "NSBCHIlabel", "NSBCHIfld", "WarnLabel"}) {
        EXPECT_EQ(after.controls.at(untouched), before.controls.at(untouched)) << untouched;
    }
    // ML difference 110 − 100 = 10 on 55 − 50 = 5 df, shown as ".0752".
    EXPECT_EQ(Field("RPfld").Text(), ".0752");
}

// The nested df is read as 2147483647. With baseline df 0, the difference written is 2147483647 −
// 0, and no message box appears.
TEST_F(FormTest, DegreesOfFreedomBeyondTheInt32RangeNeverCrash) {
    Choose("MLRadioButton");
    Fill({{"BCHIfld", "1"}, {"BDFfld", "0"}, {"NCHIfld", "2"}, {"NDFfld", "99999999999"}});
    PressCalculate();
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(Field("RDFfld").Text(), "2147483647");
}

// Each text, for every test and program choice, must give either one message box or a non-empty
// probability.
TEST_F(FormTest, AnyTextInAnyFieldGivesAMessageOrAResult) {
    const std::vector<std::string> texts{"",           " ",           "abc", "-5",  "+3",    "1e308", "9e999",
                                         "-9e999",     "1e-999",      "0",   ".",   "1.2.3", "\t7",   "99999",
                                         "2147483648", "-2147483649", "nan", "inf", "0x1F",  "1e",    "é"};
    const std::vector<std::pair<const char*, const char*>> choices{{"", ""},
                                                                   {"MLRadioButton", ""},
                                                                   {"SBRadioButton", ""},
                                                                   {"SBRadioButton", "ERadioButton"},
                                                                   {"SBRadioButton", "MRadioButton"},
                                                                   {"SBRadioButton", "LRadioButton"}};
    const std::vector<std::string> fields{"BCHIfld",   "BDFfld",    "NCHIfld",   "NDFfld",
                                          "BSBCHIfld", "NSBCHIfld", "NTWLSBfld", "NTWLSNfld"};
    for (const auto& [test, program] : choices) {
        // Values set from code raise no Action, so this clears every choice without side effects.
        // Choose then skips empty names, which leaves the {"", ""} choice with nothing chosen.
        Radio("MLRadioButton").Value.Set(false);
        Radio("SBRadioButton").Value.Set(false);
        for (const char* name : {"ERadioButton", "MRadioButton", "LRadioButton"}) Radio(name).Value.Set(false);
        Choose(test);
        Choose(program);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t f = 0; f < fields.size(); ++f)
                Field(fields[f]).Text.Set(texts[(i + f * 3) % texts.size()]);
            toolkit.ClearRecords();
            // The probability is blanked so that any text found after the press was written by
            // this request.
            Field("RPfld").Text.Set("");
            PressCalculate();
            const bool refused = toolkit.MessageBoxes().size() == 1;
            // The output stream names the choice and the round of any failure.
            EXPECT_TRUE(refused || !Field("RPfld").Text().empty()) << test << program << i;
            EXPECT_LE(toolkit.MessageBoxes().size(), 1u);
        }
    }
}
