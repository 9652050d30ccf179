/*
 * Lists the main window's 46 controls in creation order as a constant table. Each entry gives the
 * control's name, a pointer to the function that returns its class record, and the name of the
 * group box that encloses it. An empty group name means the control sits directly in the window.
 */
#include "difference_window/ControlTable.h"

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/GroupBox.h"
#include "framework/Label.h"
#include "framework/Line.h"
#include "framework/RadioButton.h"
#include "framework/TextField.h"

namespace difference_window {

using fw::BevelButton;
using fw::Canvas;
using fw::GroupBox;
using fw::Label;
using fw::Line;
using fw::RadioButton;
using fw::TextField;

// Each enclosed control comes after its group. CHIgroup precedes MLRadioButton, SBRadioButton and
// SEMgroup, and SEMgroup precedes the three program radios, which therefore sit two levels deep
// inside CHIgroup. The bound 46 must match the entries: a shorter brace list would
// value-initialise the rest, with empty names and a null class-record pointer.
const std::array<ControlEntry, 46> kControls{{
    {"ClearBtn", &BevelButton::Lookup_, ""},
    {"helpBtn", &BevelButton::Lookup_, ""},
    {"computeBtn", &BevelButton::Lookup_, ""},
    {"titleCANVAS", &Canvas::Lookup_, ""},
    {"copyLabel", &Label::Lookup_, ""},
    {"Blabel", &Label::Lookup_, ""},
    {"CHIgroup", &GroupBox::Lookup_, ""},
    {"MLRadioButton", &RadioButton::Lookup_, "CHIgroup"},
    {"SBRadioButton", &RadioButton::Lookup_, "CHIgroup"},
    {"SEMgroup", &GroupBox::Lookup_, "CHIgroup"},
    {"ERadioButton", &RadioButton::Lookup_, "SEMgroup"},
    {"MRadioButton", &RadioButton::Lookup_, "SEMgroup"},
    {"LRadioButton", &RadioButton::Lookup_, "SEMgroup"},
    {"Nlabel", &Label::Lookup_, ""},
    {"RCHIlabel", &Label::Lookup_, ""},
    {"RDFlabel", &Label::Lookup_, ""},
    {"RPlabel", &Label::Lookup_, ""},
    {"BSfld", &TextField::Lookup_, ""},
    {"NSfld", &TextField::Lookup_, ""},
    {"BSlabel", &Label::Lookup_, ""},
    {"NSlabel", &Label::Lookup_, ""},
    {"RSBCHIlabel", &Label::Lookup_, ""},
    {"BCHIlabel", &Label::Lookup_, ""},
    {"BCHIfld", &TextField::Lookup_, ""},
    {"BDFlabel", &Label::Lookup_, ""},
    {"BDFfld", &TextField::Lookup_, ""},
    {"BSBCHIlabel", &Label::Lookup_, ""},
    {"BSBCHIfld", &TextField::Lookup_, ""},
    {"NCHIlabel", &Label::Lookup_, ""},
    {"NCHIfld", &TextField::Lookup_, ""},
    {"NDFlabel", &Label::Lookup_, ""},
    {"NDFfld", &TextField::Lookup_, ""},
    {"NSBCHIlabel", &Label::Lookup_, ""},
    {"NSBCHIfld", &TextField::Lookup_, ""},
    {"NTWLSBlabel", &Label::Lookup_, ""},
    {"NTWLSBfld", &TextField::Lookup_, ""},
    {"NTWLSNlabel", &Label::Lookup_, ""},
    {"NTWLSNfld", &TextField::Lookup_, ""},
    {"RCHIfld", &TextField::Lookup_, ""},
    {"RDFfld", &TextField::Lookup_, ""},
    {"RSBCHIfld", &TextField::Lookup_, ""},
    {"RPfld", &TextField::Lookup_, ""},
    {"RR1", &Line::Lookup_, ""},
    {"RR2", &Line::Lookup_, ""},
    {"NewBtn", &BevelButton::Lookup_, ""},
    {"WarnLabel", &Label::Lookup_, ""},
}};

}  // namespace difference_window
