/*
 * Runs table-driven tests of FitUserEdit. It takes a field's text before and after a user's edit
 * and cuts what was added down to the room LimitText leaves. It returns the fitted text and a
 * caret. Each case gives a limit, both texts, the expected text and the expected caret, and the
 * caret is checked only when the text was cut.
 */
#include "framework/qt/EditLimit.h"
#include "framework/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EditCase {
    const char* what;
    std::int32_t limit;
    std::string before;
    std::string after;
    std::string fitted;
    // A byte offset into the fitted text. In the é case, "abcdé" has five characters and the caret
    // is 6, after the é's two bytes.
    std::size_t caret;
};

// Gives each case its description as its name in gtest output.
void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.what; }

class FitUserEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(FitUserEditTest, CutsWhatTheUserAddedToTheRoomLeft) {
    const EditCase& edit = GetParam();
    fw::TextField field;
    field.LimitText.Set(edit.limit);
    const fw::FittedEdit result = fw::FitUserEdit(field, edit.before, edit.after);
    EXPECT_EQ(result.text, edit.fitted) << edit.what;
    // When nothing was cut, the caret is not compared, so cases such as "no limit" can give 0.
    if (result.text != edit.after) {
        EXPECT_EQ(result.caret, edit.caret) << edit.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FitUserEditTest,
    ::testing::Values(EditCase{"a long paste into an empty field", 5, "", "1234567", "12345", 5},
                      EditCase{"a paste at the end", 5, "12", "12abcdef", "12abc", 5},
                      EditCase{"a key typed in the middle of a full field", 5, "12345", "123x45", "12345", 3},
                      EditCase{"a paste in the middle keeps the tail", 6, "1245", "12abc45", "12ab45", 4},
                      EditCase{"a paste over a selection", 5, "12345", "1abcd5", "1abc5", 4},
                      EditCase{"characters, not bytes, count", 5, "abcd", "abcd\xC3\xA9\xE2\x82\xACx", "abcd\xC3\xA9",
                               6},
                      EditCase{"a change inside one character", 1, "\xC3\xA9", "\xC3\xA8", "\xC3\xA8", 2},
                      EditCase{"deleting from a text code set over the limit", 3, "longer", "loner", "loner", 0},
                      EditCase{"nothing added to a text over the limit", 3, "longer", "longerX", "longer", 6},
                      EditCase{"no limit", 0, "", "any length of text", "any length of text", 0}));

}  // namespace
