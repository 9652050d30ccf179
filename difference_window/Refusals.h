#pragma once
// The Calculate request's refusals, each with one name. The values are the
// numbers under which the messages are known, in the order the request tests
// for them; RefusalOf gives each one's text, whether the platform's line
// ending follows it, and the field that takes the focus after the message box.

#include "difference_window/Controls.h"

#include <optional>
#include <string_view>

namespace difference_window {

enum class Message {
    NoTestChosen = 1,
    NoProgramChosen = 2,
    BaselineChiSquareEmpty = 3,
    BaselineDfEmpty = 4,
    NestedChiSquareEmpty = 5,
    NestedDfEmpty = 6,
    NestedChiSquareNotLarger = 7,
    NestedDfNotGreater = 8,
    BaselineSbEmpty = 9,
    NestedSbEmpty = 10,
    LisrelBaselineSbEmpty = 11,
    LisrelNestedSbEmpty = 12,
    BaselineNtwlsEmpty = 13,
    NestedNtwlsEmpty = 14,
};

struct Refusal {
    std::string_view text;
    bool lineEnd;
    // None for the two choices, which move no focus.
    std::optional<Control> focus;
};

const Refusal& RefusalOf(Message message);

}  // namespace difference_window
