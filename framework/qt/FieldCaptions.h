#pragma once
// What tells a text field's purpose to someone who cannot see the window: its
// caption and its column's heading. The records link no label to a field, so
// both are read from the window's layout as a sighted user reads them, from
// the model's rectangles and the labels' texts as they are when asked.
//
// - The caption is the Label nearest to the field's left on the same row: it
//   ends at or before the field's left edge and their vertical extents
//   overlap.
// - The heading is the Label nearest above the field's column whose
//   horizontal extent overlaps the field's. The column is every text field
//   whose horizontal extent overlaps this one's; the heading ends at or above
//   the column's top, so a note between two fields of the column (a warning
//   above a result) never heads the fields below it. A control other than a
//   Line standing wholly between the label and the column's top, within the
//   field's horizontal extent, parts them: the field then has no heading.
//
// Of two labels equally near, the one added first counts. Visibility plays no
// part: a field and its labels are shown and hidden together, and the layout
// says what belongs to what either way. A label's text counts as one line
// (OneLine).

#include <string>
#include <string_view>

namespace fw {

class TextField;

struct FieldCaptions {
    std::string caption;  // empty when no label stands on the field's left
    std::string heading;  // empty when no label heads the field's column
};

FieldCaptions CaptionsOf(const TextField& field);

// The text with its line breaks (CR or LF) and blanks folded, each run into
// one blank, and none left at either end: "ML\rScale factor " is
// "ML Scale factor".
std::string OneLine(std::string_view text);

}  // namespace fw
