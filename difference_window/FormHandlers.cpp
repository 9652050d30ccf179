// The handlers that rearrange the form: the five radio Actions, Clear All and
// New, and the key filters of the number fields.

#include "difference_window/ControlWnd.h"
#include "difference_window/KeyFilters.h"

using difference_window::Control;

// Hides and empties every input and result first, then shows the two models' ML inputs.
// kPrepareMlTest also turns the program radios off and moves focus to the baseline chi-square.
void ControlWnd::MLRadioButton_Action(fw::Ref<fw::RadioButton>) {
    Apply(difference_window::kHideInputsAndResults);
    Apply(difference_window::kPrepareMlTest);
}

// Shows the program group and hides and empties the inputs. The SB inputs appear only once a
// program radio is chosen.
void ControlWnd::SBRadioButton_Action(fw::Ref<fw::RadioButton>) { Apply(difference_window::kPrepareSbTest); }

// Each program Action shows its own inputs and turns the other two program radios off.
// kFinishProgramChoice then hides and empties the scale factors and the probability. Only the
// LISREL list shows the NTWLS fields.
void ControlWnd::ERadioButton_Action(fw::Ref<fw::RadioButton>) {
    Apply(difference_window::kShowEqsInputs);
    Apply(difference_window::kFinishProgramChoice);
}

void ControlWnd::MRadioButton_Action(fw::Ref<fw::RadioButton>) {
    Apply(difference_window::kShowMplusInputs);
    Apply(difference_window::kFinishProgramChoice);
}

void ControlWnd::LRadioButton_Action(fw::Ref<fw::RadioButton>) {
    Apply(difference_window::kShowLisrelInputs);
    Apply(difference_window::kFinishProgramChoice);
}

// Hides and empties inputs and results, then turns every radio off and puts the focus on the ML
// radio.
bool ControlWnd::ClearBtn_MouseDown(fw::Ref<fw::BevelButton>, std::int32_t, std::int32_t) {
    Apply(difference_window::kHideInputsAndResults);
    Apply(difference_window::kClearChoices);
    return false;
}

bool ControlWnd::NewBtn_MouseDown(fw::Ref<fw::BevelButton>, std::int32_t, std::int32_t) {
    // The nested model just tested becomes the next test's baseline: each
    // carried text is copied as it stands into the baseline field.
    const auto carry = [this](Control baseline, Control nested) {
        const std::string text = Use<fw::TextField>(nested).Text();
        Use<fw::TextField>(baseline).Text.Set(text);
    };
    const auto empty = [this](Control field) { Use<fw::TextField>(field).Text.Set(""); };
    const auto hide = [this](Control control) { Use<fw::RectControl>(control).Visible.Set(false); };
    const auto hideAndEmpty = [&](Control label, Control field) {
        hide(label);
        hide(field);
        empty(field);
    };

    // Each carry comes before the empty of its nested field, so the text is copied before it is
    // cleared. For example, a nested chi-square of 12.3 becomes the baseline's 12.3, and the
    // nested field turns empty.
    carry(Control::BCHIfld, Control::NCHIfld);
    carry(Control::BDFfld, Control::NDFfld);
    empty(Control::NCHIfld);
    empty(Control::NDFfld);
    for (const Control control :
         {Control::RCHIlabel, Control::RCHIfld, Control::RDFlabel, Control::RDFfld, Control::RPlabel, Control::RPfld}) {
        hide(control);
    }
    for (const Control field : {Control::RCHIfld, Control::RDFfld, Control::RPfld}) empty(field);
    // The SB fields carry over only when the SB test is chosen. The NTWLS fields carry only for
    // LISREL, the one program whose list shows them.
    if (fw::Deref(SBRadioButton()).Value()) {
        carry(Control::BSBCHIfld, Control::NSBCHIfld);
        empty(Control::NSBCHIfld);
        hideAndEmpty(Control::RSBCHIlabel, Control::RSBCHIfld);
        hideAndEmpty(Control::BSlabel, Control::BSfld);
        hideAndEmpty(Control::NSlabel, Control::NSfld);
        if (fw::Deref(LRadioButton()).Value()) {
            carry(Control::NTWLSBfld, Control::NTWLSNfld);
            empty(Control::NTWLSNfld);
        }
    }
    // New disables itself and puts the cursor in the nested chi-square field, the first of the
    // emptied inputs.
    fw::Deref(NewBtn()).Enabled.Set(false);
    fw::Call(fw::Deref(NCHIfld()), "SetFocus");
    return false;
}

// Each listed field's KeyDown passes the key to RefuseKey with that field's notation from
// KeyFilterList.def; a true result swallows the key.
#define VARNEL_KEY_FILTER(field, filter)                                                \
    bool ControlWnd::field##_KeyDown(fw::Ref<fw::TextField>, std::string key) {         \
        return difference_window::RefuseKey(difference_window::KeyFilter::filter, key); \
    }
#include "difference_window/KeyFilterList.def"
#undef VARNEL_KEY_FILTER
