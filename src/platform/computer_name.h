#pragma once

#include <string>

namespace morvane {

// This computer's network name, as it may stand in a file name (letters,
// digits, '-' and '_'); "PC" when the system gives none.
std::string ComputerName();

// This process's number, as the system gives it.
long ProcessId();

// Whether a process of this number runs on this computer.
bool ProcessRuns(long pid);

} // namespace morvane
