#pragma once
// The design-time property records of the shell's windows and of their
// controls, written once from the tables in ShellRecords.cpp by the one
// record writer and kept, unchanged, for the whole run.

#include <string_view>

namespace shell {

enum class ShellWindow { InvisibleWnd, AboutWnd, helpWnd };

std::string_view ShellWindowRecord(ShellWindow window);

// The About window's attribution label and picture.
std::string_view StaticText2Record();
std::string_view Canvas1Record();
// The Info window's text area, holding the help text.
std::string_view EditField1Record();

}  // namespace shell
