#pragma once

#include "figures.h"

#include <filesystem>

namespace morvane::bench {

// Start-up as a whole process, from its start until the main window is up
// with the cruise log shown whole (ALLEVENTS), beside a process that shows
// a bare Qt window of the main window's size; and the resident memory per
// shown event above that bare window. Needs the run's QApplication.
FigureMaker RegisterStartup(const Sizes& sizes, std::vector<Figure>& memory);

// The child process of those figures: "--startup-child=bare WIDTHxHEIGHT"
// or "--startup-child=logger ROOT" with drives C and Q under ROOT. Prints
// its resident and peak memory in KiB once its window is up.
int RunStartupChild(int argc, char** argv, const std::string& what, const std::string& where);

// "--startup-prepare=EVENTS ROOT": the drives of that child with a cruise of
// `events` rows under ROOT, to run it by hand under a profiler.
int PrepareStartupRoot(int events, const std::filesystem::path& where);

} // namespace morvane::bench
