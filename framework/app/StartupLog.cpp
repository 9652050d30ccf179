/*
 * Keeps the log in one function-local vector that Record appends to, Entries reads and Clear
 * empties.
 */
#include "framework/app/StartupLog.h"

namespace fw::StartupLog {

namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> entries;
    return entries;
}

}  // namespace

void Record(std::string_view operation) { Log().emplace_back(operation); }

const std::vector<std::string>& Entries() { return Log(); }

void Clear() { Log().clear(); }

}  // namespace fw::StartupLog
