/*
 * Splits an edited text into an unchanged start, an unchanged end and the addition between them.
 * It has the TextEdit cut the addition to fit, then rebuilds the text with the caret after what
 * was kept of the addition.
 */
#include "framework/qt/EditLimit.h"

#include "framework/text/Utf8.h"
#include "framework/ui/TextEdit.h"

#include <algorithm>

namespace fw {

using utf8::ContinuesCharacter;

FittedEdit FitUserEdit(const TextEdit& edit, std::string_view before, std::string_view after) {
    // The edit replaced before[prefix, before.size() - suffix) with
    // after[prefix, after.size() - suffix); both ends sit on character starts.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    while (prefix > 0 && (ContinuesCharacter(after, prefix) || ContinuesCharacter(before, prefix))) --prefix;
    std::size_t suffix = 0;
    // Bounding the suffix by shorter - prefix keeps the two ends from overlapping: before "ab" and
    // after "axb" give prefix 1 and suffix 1, so the addition is "x".
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    while (suffix > 0 && ContinuesCharacter(after, after.size() - suffix)) --suffix;

    const std::string_view added = after.substr(prefix, after.size() - suffix - prefix);
    std::string kept(before.substr(0, prefix));
    kept.append(before.substr(before.size() - suffix));
    const std::string fitted = edit.FitToLimit(kept, added);

    FittedEdit result;
    result.text.assign(after.substr(0, prefix));
    result.text += fitted;
    result.caret = result.text.size();
    result.text.append(after.substr(after.size() - suffix));
    return result;
}

}  // namespace fw
