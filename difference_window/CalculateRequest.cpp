// The Calculate request: the checks in their fixed order, the ML and scaled
// difference tests, and the results written into the form.

#include "difference_window/ControlWnd.h"

#include "framework/Label.h"
#include "framework/RadioButton.h"
#include "framework/Services.h"
#include "framework/TextField.h"
#include "framework/text/Conversions.h"
#include "framework/text/Format.h"
#include "framework/text/Val.h"
#include "probability/x2prob.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// A refused request: its message, whether the line ending follows it, and the
// field that receives the focus after the message box (none for the choices).
struct Refusal {
    std::string_view text;
    bool lineEnd;
    std::string_view focus;
};

// Numbered as the user meets them; index 0 is unused.
constexpr std::array<Refusal, 15> kRefusals{{
    {},
    {"Select either ML difference or SB difference test.", false, ""},
    {"Select the SEM program used to compute chi-square values.", false, ""},
    {"Please enter the ML chi-square value of the baseline model", true, "BCHIfld"},
    {"Please enter the degrees of freedom for the baseline model", true, "BDFfld"},
    {"Please enter the ML chi-square value of the nested comparison model", true, "NCHIfld"},
    {"Please enter the degrees of freedom for the nested comparison model", true, "NDFfld"},
    {"Nested chi-square must be larger than ML chi-square.", true, "BCHIfld"},
    {"Nested degrees of freedom must be greater than ML degrees of freedom", true, "BDFfld"},
    {"Please enter the SB chi-square value of the baseline model", true, "BSBCHIfld"},
    {"Please enter the SB chi-square value of the nested comparison model", true, "NSBCHIfld"},
    {"Please enter the SB chi-square value of the baseline model", false, "BSBCHIfld"},
    {"Please enter the SB chi-square value of the nested comparison model", false, "NSBCHIfld"},
    {"Please enter the NTWLS chi-square value of the baseline model.", false, "NTWLSBfld"},
    {"Please enter the NTWLS chi-square value of the nested comparison model.", false, "NTWLSNfld"},
}};

constexpr std::array<RequiredField, 4> kModelFields{{{"BCHIfld", 3}, {"BDFfld", 4}, {"NCHIfld", 5}, {"NDFfld", 6}}};
constexpr std::array<RequiredField, 2> kScaledFields{{{"BSBCHIfld", 9}, {"NSBCHIfld", 10}}};
constexpr std::array<RequiredField, 4> kLisrelFields{
    {{"BSBCHIfld", 11}, {"NSBCHIfld", 12}, {"NTWLSBfld", 13}, {"NTWLSNfld", 14}}};

// Shown by both tests, in this order.
constexpr std::array<std::string_view, 6> kCommonResults{"RCHIlabel", "RCHIfld", "RDFlabel",
                                                         "RDFfld",    "RPlabel", "RPfld"};
// Shown by the scaled test after the common results, in this order.
constexpr std::array<std::string_view, 10> kScaledResults{"BSlabel",     "BSfld",     "NSlabel",     "NSfld",
                                                          "BSBCHIlabel", "BSBCHIfld", "NSBCHIlabel", "NSBCHIfld",
                                                          "RSBCHIlabel", "RSBCHIfld"};

constexpr std::string_view kDifferencePattern = "######.000";
constexpr std::string_view kDegreesPattern = "#####";
constexpr std::string_view kScalePattern = "###.00000";
constexpr std::string_view kProbabilityPattern = ".####";

// The smallest probability the form shows.
constexpr double kProbabilityFloor = 0.0001;

double Probability(double statistic, std::int32_t degrees) {
    double p = ProbModule::x2prob(statistic, degrees);
    if (p < kProbabilityFloor) p = kProbabilityFloor;
    return p;
}

}  // namespace

bool ControlWnd::FieldIsEmpty(std::string_view name) const { return Use<fw::TextField>(name).Text().empty(); }

void ControlWnd::Refuse(int message) const {
    const Refusal& refusal = kRefusals.at(static_cast<std::size_t>(message));
    std::string text(refusal.text);
    if (refusal.lineEnd) text += fw::EndOfLine();
    fw::MsgBox(text);
    if (!refusal.focus.empty()) Use<fw::TextField>(refusal.focus).SetFocus();
}

bool ControlWnd::RefusedForEmptyField(std::span<const RequiredField> fields) const {
    for (const RequiredField& required : fields) {
        if (FieldIsEmpty(required.field)) {
            Refuse(required.message);
            return true;
        }
    }
    return false;
}

void ControlWnd::ShowDifferences(double mlDifference, std::int32_t dfDifference) const {
    Use<fw::TextField>("RCHIfld").Text.Set(fw::Format(mlDifference, kDifferencePattern));
    Use<fw::TextField>("RDFfld").Text.Set(fw::Format(fw::RuntimeCvtSInt32ToReal64(dfDifference), kDegreesPattern));
}

void ControlWnd::ShowControls(std::span<const std::string_view> names) const {
    for (std::string_view name : names) Use<fw::RectControl>(name).Visible.Set(true);
}

bool ControlWnd::computeBtn_MouseDown(fw::Ref<fw::BevelButton>, std::int32_t, std::int32_t) {
    enum class Test { None, ML, Scaled };
    enum class Program { None, EQS, LISREL, Mplus };

    // Each later radio wins over an earlier one, as the form reads them.
    Test test = Test::None;
    if (Use<fw::RadioButton>("MLRadioButton").Value()) test = Test::ML;
    if (Use<fw::RadioButton>("SBRadioButton").Value()) test = Test::Scaled;
    if (test == Test::None) {
        Refuse(1);
        return false;
    }
    Program program = Program::None;
    if (Use<fw::RadioButton>("ERadioButton").Value()) program = Program::EQS;
    if (Use<fw::RadioButton>("LRadioButton").Value()) program = Program::LISREL;
    if (Use<fw::RadioButton>("MRadioButton").Value()) program = Program::Mplus;
    if (test == Test::Scaled && program == Program::None) {
        Refuse(2);
        return false;
    }

    if (RefusedForEmptyField(kModelFields)) return false;
    const double mlBaseline = fw::Val(Use<fw::TextField>("BCHIfld").Text());
    const double mlNested = fw::Val(Use<fw::TextField>("NCHIfld").Text());
    const std::int32_t dfBaseline = fw::RuntimeCvtReal64ToSInt32(fw::Val(Use<fw::TextField>("BDFfld").Text()));
    const std::int32_t dfNested = fw::RuntimeCvtReal64ToSInt32(fw::Val(Use<fw::TextField>("NDFfld").Text()));

    const double mlDifference = mlNested - mlBaseline;
    const std::int32_t dfDifference = fw::SubtractWrapping(dfNested, dfBaseline);
    if (mlDifference < 0) {
        Refuse(7);
        return false;
    }
    if (dfDifference < 1) {
        Refuse(8);
        return false;
    }

    if (Use<fw::RadioButton>("MLRadioButton").Value()) {
        const double p = Probability(mlDifference, dfDifference);
        ShowControls(kCommonResults);
        ShowDifferences(mlDifference, dfDifference);
        Use<fw::TextField>("RPfld").Text.Set(fw::Format(p, kProbabilityPattern));
        Use<fw::BevelButton>("NewBtn").Enabled.Set(true);
        return false;
    }
    if (!Use<fw::RadioButton>("SBRadioButton").Value()) return false;

    double scaleBaseline = 0.0;
    double scaleNested = 0.0;
    if (Use<fw::RadioButton>("MRadioButton").Value() || Use<fw::RadioButton>("ERadioButton").Value()) {
        if (RefusedForEmptyField(kScaledFields)) return false;
        const double sbBaseline = fw::Val(Use<fw::TextField>("BSBCHIfld").Text());
        const double sbNested = fw::Val(Use<fw::TextField>("NSBCHIfld").Text());
        scaleBaseline = mlBaseline / sbBaseline;
        scaleNested = mlNested / sbNested;
    } else if (Use<fw::RadioButton>("LRadioButton").Value()) {
        if (RefusedForEmptyField(kLisrelFields)) return false;
        const double sbBaseline = fw::Val(Use<fw::TextField>("BSBCHIfld").Text());
        const double sbNested = fw::Val(Use<fw::TextField>("NSBCHIfld").Text());
        const double ntwlsBaseline = fw::Val(Use<fw::TextField>("NTWLSBfld").Text());
        const double ntwlsNested = fw::Val(Use<fw::TextField>("NTWLSNfld").Text());
        scaleBaseline = ntwlsBaseline / sbBaseline;
        scaleNested = ntwlsNested / sbNested;
    }

    const double weightedNested = fw::RuntimeCvtSInt32ToReal64(dfNested) * scaleNested;
    const double weightedBaseline = fw::RuntimeCvtSInt32ToReal64(dfBaseline) * scaleBaseline;
    const double scaleDifference = (weightedNested - weightedBaseline) / fw::RuntimeCvtSInt32ToReal64(dfDifference);
    const double scaledDifference = mlDifference / scaleDifference;
    const double p = Probability(scaledDifference, dfDifference);

    ShowControls(kCommonResults);
    ShowControls(kScaledResults);
    ShowDifferences(mlDifference, dfDifference);
    Use<fw::TextField>("BSfld").Text.Set(fw::Format(scaleBaseline, kScalePattern));
    Use<fw::TextField>("NSfld").Text.Set(fw::Format(scaleNested, kScalePattern));
    Use<fw::TextField>("RSBCHIfld").Text.Set(fw::Format(scaledDifference, kDifferencePattern));
    Use<fw::TextField>("RPfld").Text.Set(fw::Format(p, kProbabilityPattern));
    // A warning from an earlier request must not stand beside these results.
    Use<fw::Label>("WarnLabel").Visible.Set(scaledDifference < 0);
    Use<fw::BevelButton>("NewBtn").Enabled.Set(true);
    return false;
}
