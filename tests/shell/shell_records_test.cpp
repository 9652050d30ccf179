// The design-time records of the shell's windows and controls, byte for byte
// against tables written independently of the program's, and the help text
// that one of them carries.

#include "shell/ShellRecords.h"

#include "shell/Attribution.h"
#include "shell/HelpText.h"
#include "tests/framework/records/RecordExamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct RecordCase {
    const char* name;
    std::string_view (*record)();
    std::vector<fw::RecordEntry> expected;
    std::size_t fixedBytes;  // the bytes besides a text the program words itself
    std::size_t textBytes;
};

std::vector<RecordCase> Cases() {
    const std::string line(kAttributionLine);
    std::string help(HelpText());
    std::replace(help.begin(), help.end(), '\n', '\r');
    using shell::ShellWindowRecord;
    return {
        {"InvisibleWnd", [] { return ShellWindowRecord(shell::ShellWindow::InvisibleWnd); },
         WindowEntries(ShellWindow::InvisibleWnd), 293, 0},
        {"AboutWnd", [] { return ShellWindowRecord(shell::ShellWindow::AboutWnd); },
         WindowEntries(ShellWindow::AboutWnd), 285, 0},
        {"helpWnd", [] { return ShellWindowRecord(shell::ShellWindow::helpWnd); }, WindowEntries(ShellWindow::helpWnd),
         289, 0},
        {"StaticText2", &shell::StaticText2Record, StaticText2Entries(line), 350, line.size()},
        {"Canvas1", &shell::Canvas1Record, Canvas1Entries(), 280, 0},
        {"EditField1", &shell::EditField1Record, EditField1Entries(help), 515, help.size()},
    };
}

TEST(ShellRecords, EachRecordHoldsItsEntriesByteForByteAtItsLength) {
    for (const RecordCase& test : Cases()) {
        SCOPED_TRACE(test.name);
        const std::string_view record = test.record();
        EXPECT_EQ(record, fw::WriteRecord(test.expected));
        EXPECT_EQ(record.size(), test.fixedBytes + test.textBytes);
    }
}

// The help text as the Info window's record holds it.
std::string RecordedHelpText() {
    const fw::RecordReading reading = fw::ReadRecord(shell::EditField1Record());
    for (const fw::RecordEntry& entry : reading.entries) {
        if (entry.name == "Text") return std::get<std::string>(entry.value);
    }
    ADD_FAILURE() << "EditField1's record holds no text";
    return {};
}

// Its lines, split at the CR line breaks.
std::vector<std::string> Lines() {
    const std::string text = RecordedHelpText();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t cr; (cr = text.find('\r', start)) != std::string::npos; start = cr + 1) {
        lines.push_back(text.substr(start, cr - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(HelpText, IsPlainAsciiOfThreeToFourThousandBytesWithCrLineBreaksOnly) {
    const std::string text = RecordedHelpText();
    EXPECT_GE(text.size(), 3000u);
    EXPECT_LE(text.size(), 4000u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c == '\r' || (c >= 0x20 && c < 0x7F); }));
}

TEST(HelpText, FollowsItsStructureFromTitleToTheClosingSection) {
    const std::vector<std::string> lines = Lines();
    const std::string rule(76, '-');
    const auto ruleAt = std::find(lines.begin(), lines.end(), rule) - lines.begin();
    ASSERT_LT(static_cast<std::size_t>(ruleAt), lines.size());

    // Title, then six paragraphs and the reference line, one empty line
    // between each and the next; then two empty lines and the rule.
    ASSERT_EQ(ruleAt, 17);
    EXPECT_EQ(lines[0], "Chi-Square Difference Test");
    for (std::ptrdiff_t i = 1; i < ruleAt; ++i) EXPECT_EQ(lines[i].empty(), i % 2 == 1 || i == 16) << "line " << i;
    // The reference names no person: it begins with the title and gives the
    // year after the journal.
    EXPECT_EQ(lines[14],
              "Principles and practice of scaled difference chi-square testing. Structural Equation Modeling, 2012, "
              "volume 19, pages 372-398.");
    EXPECT_NE(lines[2].find("\"ML Goodness-of-fit\""), std::string::npos);
    EXPECT_EQ(lines[2].substr(lines[2].size() - 7), "button.");
    // Both paragraphs cite the article by what it is, not by a bare year.
    for (int paragraph : {6, 8}) {
        EXPECT_NE(lines[paragraph].find("LISREL 8"), std::string::npos);
        EXPECT_NE(lines[paragraph].find(" article "), std::string::npos);
        EXPECT_EQ(lines[paragraph].find("(2012)"), std::string::npos);
    }
    EXPECT_NE(lines[10].find("382"), std::string::npos);

    // The closing section: notices and terms, not empty, no second rule.
    const std::vector<std::string> closing(lines.begin() + ruleAt + 1, lines.end());
    std::string joined;
    for (const std::string& line : closing) joined += line + " ";
    EXPECT_NE(joined.find("as is, without warranty"), std::string::npos);
    EXPECT_NE(joined.find("SEM program"), std::string::npos);
    EXPECT_FALSE(closing.back().empty()) << "the last line has no line break after it";
}

}  // namespace
