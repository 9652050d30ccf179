#pragma once
// Finds what an edit of the user's added to a text field or area by
// comparing the model's text before with the widget's text after, and cuts
// the addition to the room LimitText leaves, while text that code set stays
// whole. The text peers cut what the user adds before it goes in; this is
// their last check, for a change that came past them another way.

#include <cstddef>
#include <string>
#include <string_view>

namespace fw {

class TextEdit;

struct FittedEdit {
    std::string text;
    // The byte offset just after what was kept of the addition: the caret.
    std::size_t caret = 0;
};

// Both texts are UTF-8; the cut never splits a character.
FittedEdit FitUserEdit(const TextEdit& edit, std::string_view before, std::string_view after);

}  // namespace fw
