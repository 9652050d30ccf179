#pragma once
// Keeps what the user enters into a text field or area within its LimitText.
// The widget has already changed when this runs, whatever the user did
// (typing, pasting, dropping, undoing), so the change is found by comparing
// the model's text before with the widget's text after: what the user added
// is cut to the room the limit leaves, while text that code set stays whole.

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
