/*
 * Reads a text field's caption and its column's heading from the window's layout. It first raises
 * the column's top over the text fields that overlap the field across, then ranks the labels by
 * nearness through Nearest, and at last drops a heading that another control stands between.
 */
#include "framework/qt/FieldCaptions.h"

#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

#include <cstdint>
#include <optional>

namespace fw {

namespace {

// A control's rectangle, wide enough that no sum of the model's 32-bit
// values overflows.
struct Extent {
    std::int64_t left, top, right, bottom;
};

Extent ExtentOf(const RectControl& control) {
    const std::int64_t left = control.Left(), top = control.Top();
    return {left, top, left + control.Width(), top + control.Height()};
}

// The comparisons are strict, so rectangles that only touch at an edge do not overlap; SameRow is
// the same test taken vertically.
bool Across(const Extent& a, const Extent& b) { return a.left < b.right && b.left < a.right; }

bool SameRow(const Extent& a, const Extent& b) { return a.top < b.bottom && b.top < a.bottom; }

template <class T>
bool Is(const Ref<RectControl>& control) {
    return dynamic_cast<const T*>(control.get()) != nullptr;
}

// The label that `nearness` ranks highest among those it accepts (it gives
// a rank for those), or nullptr.
template <class Nearness>
const Label* Nearest(const Window& window, Nearness nearness) {
    std::optional<std::int64_t> best;
    const Label* nearest = nullptr;
    for (const Ref<RectControl>& control : window.Controls()) {
        const auto* label = dynamic_cast<const Label*>(control.get());
        if (!label) continue;
        const std::optional<std::int64_t> rank = nearness(ExtentOf(*label));
        // Only a strictly higher rank replaces the best, so of equal ranks the label met first in
        // Controls() wins.
        if (rank && (!best || *rank > *best)) {
            best = rank;
            nearest = label;
        }
    }
    return nearest;
}

std::string TextOf(const Label* label) { return label ? OneLine(label->Text()) : std::string(); }

}  // namespace

FieldCaptions CaptionsOf(const TextField& field) {
    const Ref<Window> window = field.ParentWindow();
    if (!window) return {};
    const Extent own = ExtentOf(field);
    std::int64_t columnTop = own.top;
    for (const Ref<RectControl>& control : window->Controls()) {
        const Extent other = ExtentOf(*control);
        // The field itself passes this test but changes nothing, since its top is where columnTop
        // starts.
        if (Is<TextField>(control) && Across(other, own) && other.top < columnTop) columnTop = other.top;
    }
    const Label* caption = Nearest(*window, [&](const Extent& label) -> std::optional<std::int64_t> {
        if (label.right > own.left || !SameRow(label, own)) return std::nullopt;
        // A caption ends at or left of the field on its row; the larger its right edge, the nearer
        // it stands.
        return label.right;
    });
    const Label* heading = Nearest(*window, [&](const Extent& label) -> std::optional<std::int64_t> {
        // A heading ends at or above the column's top; the lowest bottom is nearest.
        if (label.bottom > columnTop || !Across(label, own)) return std::nullopt;
        return label.bottom;
    });
    // A control wholly between the heading and the column belongs to neither,
    // and parts them; a rule does not, for it underlines headings.
    if (heading) {
        const std::int64_t above = ExtentOf(*heading).bottom;
        for (const Ref<RectControl>& control : window->Controls()) {
            const Extent other = ExtentOf(*control);
            const bool part = control.get() == &field || control.get() == heading || Is<Line>(control);
            // Edges may touch: a control from exactly the heading's bottom to exactly the column's
            // top still parts them.
            if (!part && Across(other, own) && other.top >= above && other.bottom <= columnTop) {
                heading = nullptr;
            }
        }
    }
    return {TextOf(caption), TextOf(heading)};
}

std::string OneLine(std::string_view text) {
    std::string line;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
            // Set only once the line holds a character, so leading blanks vanish, and a trailing
            // run adds nothing because no character follows it.
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

}  // namespace fw
