#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace morvane::bench {

// Nanoseconds per run of each subject and floor, by name (see pairs.h).
using Timings = std::map<std::string, double>;

// One line of the table: a figure, what was measured and its goal (met
// when the measure is at most the goal; no goal when it is negative).
struct Figure {
    std::string name;
    double measured;
    std::string unit;
    double goal;
};

// What a group of benchmarks makes of the timings of a run.
using FigureMaker = std::function<std::vector<Figure>(const Timings&)>;

// The sizes of a run: the suite's own, or tiny ones that only show that
// every benchmark runs.
struct Sizes {
    bool smoke;
    std::vector<int> startupEvents; // the first is the reference of the others
    std::vector<int> recordingRows; // the first is the reference of the others
};

// The ratio of a subject to its floor, both in the timings.
double Ratio(const Timings& timings, const std::string& subject, const std::string& floor);

// Prints the table; false when a goal is missed.
bool PrintFigures(const std::vector<Figure>& figures, bool smoke);

} // namespace morvane::bench
