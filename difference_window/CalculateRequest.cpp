// The Calculate request: the checks in their fixed order, the ML and scaled
// difference tests, and the results written into the form. The arithmetic is
// DifferenceTest's; this handler decides what is read, refused and written.

#include "difference_window/ControlWnd.h"
#include "difference_window/DifferenceTest.h"
#include "difference_window/ShownNumber.h"

#include "framework/app/Services.h"
#include "framework/text/Conversions.h"
#include "framework/text/Format.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

using difference_window::Control;
using difference_window::KeyFilter;
using difference_window::Message;

// A field the request reads, the notation its key filter lets a person type,
// and the refusal that asks for it when it is empty or shows no plain number.
struct RequiredField {
    Control field;
    KeyFilter notation;
    Message refusal;
};

// In the order the request reads them.
constexpr std::array<RequiredField, 4> kModelFields{{
    {Control::BCHIfld, KeyFilter::Decimal, Message::BaselineChiSquareEmpty},
    {Control::BDFfld, KeyFilter::Integer, Message::BaselineDfEmpty},
    {Control::NCHIfld, KeyFilter::Decimal, Message::NestedChiSquareEmpty},
    {Control::NDFfld, KeyFilter::Integer, Message::NestedDfEmpty},
}};
constexpr std::array<RequiredField, 2> kScaledFields{{
    {Control::BSBCHIfld, KeyFilter::Decimal, Message::BaselineSbEmpty},
    {Control::NSBCHIfld, KeyFilter::Decimal, Message::NestedSbEmpty},
}};
constexpr std::array<RequiredField, 4> kLisrelFields{{
    {Control::BSBCHIfld, KeyFilter::Decimal, Message::LisrelBaselineSbEmpty},
    {Control::NSBCHIfld, KeyFilter::Decimal, Message::LisrelNestedSbEmpty},
    {Control::NTWLSBfld, KeyFilter::Decimal, Message::BaselineNtwlsEmpty},
    {Control::NTWLSNfld, KeyFilter::Decimal, Message::NestedNtwlsEmpty},
}};

// Shown by both tests, in this order.
constexpr std::array kCommonResults{Control::RCHIlabel, Control::RCHIfld, Control::RDFlabel,
                                    Control::RDFfld,    Control::RPlabel, Control::RPfld};
// Shown by the scaled test after the common results, in this order.
constexpr std::array kScaledResults{Control::BSlabel,     Control::BSfld,     Control::NSlabel,     Control::NSfld,
                                    Control::BSBCHIlabel, Control::BSBCHIfld, Control::NSBCHIlabel, Control::NSBCHIfld,
                                    Control::RSBCHIlabel, Control::RSBCHIfld};

constexpr std::string_view kDifferencePattern = "######.000";
constexpr std::string_view kDegreesPattern = "#####";
constexpr std::string_view kScalePattern = "###.00000";
constexpr std::string_view kProbabilityPattern = ".####";

}  // namespace

std::optional<double> ControlWnd::NumberShownIn(Control field, KeyFilter notation) {
    return difference_window::ShownNumber(Use<fw::TextField>(field).Text(), notation);
}

void ControlWnd::Refuse(Message message) {
    const difference_window::Refusal& refusal = difference_window::RefusalOf(message);
    std::string text(refusal.text);
    if (refusal.lineEnd) text += fw::EndOfLine();
    fw::MsgBox(text);
    if (refusal.focus) fw::Call(Use<fw::TextField>(*refusal.focus), "SetFocus");
}

bool ControlWnd::computeBtn_MouseDown(fw::Ref<fw::BevelButton>, std::int32_t, std::int32_t) {
    using namespace difference_window;
    enum class Test { None, ML, Scaled };
    enum class Program { None, EQS, LISREL, Mplus };

    // The numbers the fields show, in their order. The first field that is
    // empty or shows no plain number refuses the request with its message,
    // and the fields after it are not looked at.
    const auto read = [this]<std::size_t N>(const std::array<RequiredField, N>& fields) {
        std::optional<std::array<double, N>> numbers(std::in_place);
        for (std::size_t i = 0; i < N; ++i) {
            const std::optional<double> number = NumberShownIn(fields[i].field, fields[i].notation);
            if (!number) {
                Refuse(fields[i].refusal);
                return std::optional<std::array<double, N>>();
            }
            (*numbers)[i] = *number;
        }
        return numbers;
    };
    const auto show = [this](std::span<const Control> controls) {
        for (const Control control : controls) Use<fw::RectControl>(control).Visible.Set(true);
    };
    const auto write = [this](Control field, double number, std::string_view pattern) {
        Use<fw::TextField>(field).Text.Set(fw::Format(number, pattern));
    };

    // Each later radio wins over an earlier one, as the form reads them.
    Test test = Test::None;
    if (fw::Deref(MLRadioButton()).Value()) test = Test::ML;
    if (fw::Deref(SBRadioButton()).Value()) test = Test::Scaled;
    if (test == Test::None) {
        Refuse(Message::NoTestChosen);
        return false;
    }
    Program program = Program::None;
    if (fw::Deref(ERadioButton()).Value()) program = Program::EQS;
    if (fw::Deref(LRadioButton()).Value()) program = Program::LISREL;
    if (fw::Deref(MRadioButton()).Value()) program = Program::Mplus;
    if (test == Test::Scaled && program == Program::None) {
        Refuse(Message::NoProgramChosen);
        return false;
    }

    const auto models = read(kModelFields);
    if (!models) return false;
    const auto [mlBaseline, dfBaselineValue, mlNested, dfNestedValue] = *models;
    const std::int32_t dfBaseline = fw::RuntimeCvtReal64ToSInt32(dfBaselineValue);
    const std::int32_t dfNested = fw::RuntimeCvtReal64ToSInt32(dfNestedValue);

    const double mlDifference = MlDifference(mlNested, mlBaseline);
    const std::optional<std::int32_t> dfDifference = DfDifference(dfNested, dfBaseline);
    if (mlDifference < 0) {
        Refuse(Message::NestedChiSquareNotLarger);
        return false;
    }
    if (!dfDifference) {
        Refuse(Message::NestedDfNotGreater);
        return false;
    }
    const std::int32_t d = *dfDifference;

    if (fw::Deref(MLRadioButton()).Value()) {
        const double p = ShownProbability(mlDifference, d);
        show(kCommonResults);
        write(Control::RCHIfld, mlDifference, kDifferencePattern);
        write(Control::RDFfld, fw::RuntimeCvtSInt32ToReal64(d), kDegreesPattern);
        write(Control::RPfld, p, kProbabilityPattern);
        fw::Deref(NewBtn()).Enabled.Set(true);
        return false;
    }
    if (!fw::Deref(SBRadioButton()).Value()) return false;

    double baselineScale = 0.0;
    double nestedScale = 0.0;
    if (fw::Deref(MRadioButton()).Value() || fw::Deref(ERadioButton()).Value()) {
        const auto sb = read(kScaledFields);
        if (!sb) return false;
        const auto [sbBaseline, sbNested] = *sb;
        baselineScale = ScaleFactor(mlBaseline, sbBaseline);
        nestedScale = ScaleFactor(mlNested, sbNested);
    } else if (fw::Deref(LRadioButton()).Value()) {
        const auto lisrel = read(kLisrelFields);
        if (!lisrel) return false;
        const auto [sbBaseline, sbNested, ntwlsBaseline, ntwlsNested] = *lisrel;
        baselineScale = ScaleFactor(ntwlsBaseline, sbBaseline);
        nestedScale = ScaleFactor(ntwlsNested, sbNested);
    }
    const double scaleDifference = DifferenceScaleFactor(dfNested, nestedScale, dfBaseline, baselineScale, d);
    const double scaledDifference = ScaledDifference(mlDifference, baselineScale, nestedScale, scaleDifference);
    const double p = ShownProbability(scaledDifference, d);

    show(kCommonResults);
    show(kScaledResults);
    write(Control::RCHIfld, mlDifference, kDifferencePattern);
    write(Control::RDFfld, fw::RuntimeCvtSInt32ToReal64(d), kDegreesPattern);
    write(Control::BSfld, baselineScale, kScalePattern);
    write(Control::NSfld, nestedScale, kScalePattern);
    write(Control::RSBCHIfld, scaledDifference, kDifferencePattern);
    write(Control::RPfld, p, kProbabilityPattern);
    // A warning from an earlier request must not stand beside these results.
    fw::Deref(WarnLabel()).Visible.Set(scaledDifference < 0);
    fw::Deref(NewBtn()).Enabled.Set(true);
    return false;
}
