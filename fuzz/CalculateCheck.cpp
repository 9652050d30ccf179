/*
 * Presses the Calculate button on a headless window and judges the outcome against the reference
 * model. It first reads the form and a snapshot of the results, control visibility and New's
 * enabled flag, and counts the toolkit's message boxes and focus moves. After the click it uses
 * the reference's refusal number to pick the checks. Every fault is added to one string, and Fail
 * prints that string with the form and traps.
 */
#include "CalculateCheck.h"

#include "CalculateReference.h"
#include "FieldReaderCheck.h"

#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using calculate_reference::Form;

// kCommonResults must show after any accepted request; kScaledResults only for the SB test.
constexpr std::array<std::string_view, 6> kCommonResults{"RCHIlabel", "RCHIfld", "RDFlabel",
                                                         "RDFfld",    "RPlabel", "RPfld"};
constexpr std::array<std::string_view, 10> kScaledResults{"BSlabel",     "BSfld",     "NSlabel",     "NSfld",
                                                          "BSBCHIlabel", "BSBCHIfld", "NSBCHIlabel", "NSBCHIfld",
                                                          "RSBCHIlabel", "RSBCHIfld"};

std::string TextOf(ControlWnd& window, std::string_view field) { return Named<fw::TextField>(window, field).Text(); }
bool Visible(ControlWnd& window, std::string_view control) { return Named<fw::RectControl>(window, control).Visible(); }

// The Name of the control holding the focus, or nothing.
std::string FocusOf(ControlWnd& window) {
    const fw::Ref<fw::RectControl> focus = window.Focus();
    return focus ? focus->Name() : std::string();
}

Form ReadForm(ControlWnd& window) {
    const auto value = [&](std::string_view radio) { return Named<fw::RadioButton>(window, radio).Value(); };
    // Aggregate initialisation fills the five radio flags in order and leaves the inputs empty;
    // the loop then fills them from the fields named in kInputs, in order.
    Form form{value("MLRadioButton"), value("SBRadioButton"), value("ERadioButton"),
              value("MRadioButton"),  value("LRadioButton"),  {}};
    for (std::size_t i = 0; i < form.inputs.size(); ++i)
        form.inputs[i] = TextOf(window, calculate_reference::kInputs[i]);
    return form;
}

calculate_reference::Shown ReadResults(ControlWnd& window) {
    // Shown is filled in declaration order, so these texts and the warning label's visibility must
    // keep this order.
    return {TextOf(window, "RCHIfld"),   TextOf(window, "RDFfld"), TextOf(window, "BSfld"),     TextOf(window, "NSfld"),
            TextOf(window, "RSBCHIfld"), TextOf(window, "RPfld"),  Visible(window, "WarnLabel")};
}

// What a refused request must leave as it was.
struct Results {
    std::vector<bool> visible;
    calculate_reference::Shown shown;
    bool newEnabled = false;
    bool operator==(const Results&) const = default;
};

Results Snapshot(ControlWnd& window) {
    Results results{{}, ReadResults(window), Named<fw::RectControl>(window, "NewBtn").Enabled()};
    // One flag per control in kControls order, so two snapshots line up element by element.
    for (const auto& info : difference_window::kControls) results.visible.push_back(Visible(window, info.name));
    return results;
}

[[noreturn]] void Fail(const Form& form, const std::string& faults) {
    // The bool radio flags are promoted to int, so they print as 0 or 1.
    std::fprintf(stderr, "Calculate disagrees with the reference:\n%sradios ML %d SB %d EQS %d Mplus %d LISREL %d\n",
                 faults.c_str(), form.ml, form.sb, form.eqs, form.mplus, form.lisrel);
    for (std::size_t i = 0; i < form.inputs.size(); ++i) {
        std::fprintf(stderr, "%s \"%s\"\n", calculate_reference::kInputs[i].data(), Escaped(form.inputs[i]).c_str());
    }
    // Ends the process so the fuzzer records the input as a crash.
    __builtin_trap();
}

}  // namespace

void PressCalculateAndCheck(fw::HeadlessToolkit& toolkit, ControlWnd& window) {
    const Form form = ReadForm(window);
    const Results before = Snapshot(window);
    const std::size_t boxesBefore = toolkit.MessageBoxes().size();
    const std::string focusBefore = FocusOf(window);
    const std::size_t focusMovesBefore = toolkit.FocusMoves().size();

    Named<fw::BevelButton>(window, "computeBtn").UserMouseDown(1, 1);

    // Counts only the boxes this press opened.
    const std::size_t boxes = toolkit.MessageBoxes().size() - boxesBefore;
    const int refusal = calculate_reference::ExpectedRefusal(form);
    std::string faults;
    if (refusal != 0) {
        const calculate_reference::Refusal& expected = calculate_reference::RefusalNumbered(refusal);
        const std::string message = "message " + std::to_string(refusal);
        // Each box records the focus at the moment it was shown, which is compared with the focus
        // before the press.
        if (boxes != 1 || toolkit.MessageBoxes().back().text != expected.box) {
            faults += "not refused with " + message + "\n";
        } else if (toolkit.MessageBoxes().back().focusBefore != focusBefore) {
            faults += "the focus moved before the box of " + message + " was closed\n";
        }
        // An empty expected focus (refusals 1 and 2) means no focus move at all is allowed, not
        // even one that returns.
        if (expected.focus.empty() && toolkit.FocusMoves().size() != focusMovesBefore) {
            faults += message + " moved the focus\n";
        }
        const std::string focus = expected.focus.empty() ? focusBefore : std::string(expected.focus);
        if (FocusOf(window) != focus) {
            faults += "after " + message + " the focus is on \"" + FocusOf(window) + "\", not \"" + focus + "\"\n";
        }
        if (!(Snapshot(window) == before)) faults += "a refused request changed the results or what is shown\n";
    } else if (boxes != 0) {
        faults += "refused where results are due: " + toolkit.MessageBoxes().back().text + "\n";
    } else {
        // The ML radio wins even where SB is also set, as in the reference.
        const bool scaled = !form.ml;
        for (std::string_view control : kCommonResults) {
            if (!Visible(window, control)) faults += std::string(control) + " is not shown\n";
        }
        for (std::string_view control : kScaledResults) {
            if (scaled && !Visible(window, control)) faults += std::string(control) + " is not shown\n";
        }
        if (!Named<fw::RectControl>(window, "NewBtn").Enabled()) faults += "New is not enabled\n";
        const calculate_reference::Shown shown = ReadResults(window);
        if (!scaled &&
            (shown.baselineScale != before.shown.baselineScale || shown.nestedScale != before.shown.nestedScale ||
             shown.scaledDifference != before.shown.scaledDifference || shown.warning != before.shown.warning)) {
            faults += "the ML test changed the scaled results or the warning\n";
        }
        // Adds the reference's checks of each number shown.
        faults += calculate_reference::Disagreement(form, shown);
    }
    if (!faults.empty()) Fail(form, faults);
}
