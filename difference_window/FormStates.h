#pragma once
// The form's rearrangements as data: what the five radio Actions and Clear All
// do to the form, as sequences of effects on fixed groups of controls. Each
// step applies one effect to each control of its group in the group's order;
// the steps run in the order listed. Emptying a group empties its text fields
// and leaves its labels alone.

#include "difference_window/Controls.h"

#include <span>

namespace difference_window {

enum class Effect { Show, Hide, Empty, Off, Disable, Focus };

struct Step {
    Effect effect;
    std::span<const Control> controls;
};

// What Clear All and the ML Action both begin with: the inputs, SEMgroup
// and the common results hidden and the fields among them emptied.
extern const std::span<const Step> kHideInputsAndResults;
// The rest of the ML Action: the ML inputs shown and empty, everything else
// of a scaled test hidden and emptied, the program radios off, New disabled,
// the warning hidden, the focus in the baseline ML chi-square field.
extern const std::span<const Step> kPrepareMlTest;
// The rest of Clear All: no radio on, the scaled inputs and results and the
// rules hidden, New disabled, the warning hidden, the focus on the ML radio.
extern const std::span<const Step> kClearChoices;
// The SB Action: SEMgroup shown and the input area bare, no focus moved.
extern const std::span<const Step> kPrepareSbTest;
// The program Actions begin by showing the inputs the program needs, with
// their texts, and switching the other program radios off...
extern const std::span<const Step> kShowEqsInputs;
extern const std::span<const Step> kShowMplusInputs;
extern const std::span<const Step> kShowLisrelInputs;
// ...and end alike: the warning, the scale factors and the probability
// hidden and emptied, the focus in the baseline ML chi-square field.
extern const std::span<const Step> kFinishProgramChoice;

}  // namespace difference_window
