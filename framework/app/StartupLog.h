#pragma once
// The start-up call log: the name of each start-up and shut-down operation,
// the framework's and the program's, in the order they ran. RuntimeInit
// clears it; tests read it to check the order of a run.

#include <string>
#include <string_view>
#include <vector>

namespace fw::StartupLog {

void Record(std::string_view operation);
const std::vector<std::string>& Entries();
void Clear();

}  // namespace fw::StartupLog
