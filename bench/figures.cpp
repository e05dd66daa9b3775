/*
 * Divides a subject's time by its floor's and prints the figures beside their goals. The -1 that
 * Ratio gives for a missing or zero timing counts as a missed goal in PrintFigures, so a benchmark
 * that did not run cannot pass a full run.
 */
#include "figures.h"

#include <cstdio>

namespace morvane::bench {

double Ratio(const Timings& timings, const std::string& subject, const std::string& floor)
{
    const auto s = timings.find(subject);
    const auto f = timings.find(floor);
    if (s == timings.end() || f == timings.end() || f->second <= 0)
        return -1;
    return s->second / f->second;
}

bool PrintFigures(const std::vector<Figure>& figures, bool smoke)
{
    bool met = true;
    std::printf("\n%-62s %12s %12s  %s\n", "Figure", "Measured", "Goal", smoke ? "(smoke run: no goals)" : "Met");
    for (const auto& f : figures) {
        const bool hasGoal = f.goal >= 0 && !smoke;
        // With a goal of 3, a measure of 2.9 passes while 3.1 and -1 fail.
        const bool ok = !hasGoal || (f.measured >= 0 && f.measured <= f.goal);
        met = met && ok;
        char goal[32] = "-";
        if (f.goal >= 0)
            std::snprintf(goal, sizeof goal, "<= %.2f%s", f.goal, f.unit.c_str());
        std::printf("%-62s %10.2f%-2s %12s  %s\n", f.name.c_str(), f.measured, f.unit.c_str(), goal,
                    hasGoal ? (ok ? "yes" : "NO") : "");
    }
    return met;
}

} // namespace morvane::bench
