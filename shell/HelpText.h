#pragma once
// The help text that the Info window shows: what the two difference tests
// do, why the scaled test needs a computation of its own, how the three SEM
// programs differ, what the negative-difference warning means, the
// reference of the scaled-difference article, and after a rule the notices
// and terms. ASCII only; lines are written here with LF, which the record
// writer turns into the CR that records hold.

#include <string_view>

std::string_view HelpText();
