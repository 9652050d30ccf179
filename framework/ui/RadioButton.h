#pragma once
// A radio button. The radio buttons with the same immediate parent (the same
// group box, or none) form a set in which at most one is chosen. Setting Value
// from code never raises Action; only the user's choice does.

#include "framework/ui/TextControl.h"

namespace fw {

class RadioButton final : public TextControl {
    VARNEL_CLASS_TABLE

    Property<std::string> Caption{*this, "Caption"};
    Property<bool> Value{*this, "Value"};

    bool TakesFocus() const override { return TabStop(); }

    // The user clicked the button. A button that is off is chosen, its set's
    // other buttons go off, and Action is raised; a click on the chosen button
    // keeps it chosen and raises nothing.
    void UserClick();

    void PropertyChanged(std::string_view name) override;
};

}  // namespace fw
