// The performance suite: every figure as a ratio to its floor measured in
// the same run, printed beside its goal.
#include "figures.h"
#include "first_paint_bench.h"
#include "nmea_bench.h"
#include "poll_bench.h"
#include "recording_bench.h"
#include "search_bench.h"
#include "startup_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace morvane::bench;

// Keeps the time per iteration of every run.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            // Aggregate rows such as means have no time of their own per run, and a failed run's
            // figures would mislead; leaving them out makes Ratio give -1.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // These keys must match what Subject() and Floor() build. The function name leaves out
            // the suffix that a fixed iteration count adds, so the key is "recording/300/subject"
            // whatever the count.
            for (const char* part : {"subject", "floor"})
                if (const auto c = run.counters.find(part); c != run.counters.end())
                    timings[run.run_name.function_name + "/" + part] = c->second.value;
        }
        // The base class still prints its usual console lines.
        ConsoleReporter::ReportRuns(runs);
    }
    Timings timings;
};

// Takes "--name=value" out of the arguments.
const char* TakeOption(int& argc, char** argv, const char* name)
{
    // The name must be followed at once by '=': "--recordings=300,50" gives "300,50", while a bare
    // "--recordings" is left alone. The later arguments move down one place, and the value stays
    // valid because it points into the argument's own text.
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=') {
            const char* value = argv[i] + length + 1;
            for (int k = i; k < argc - 1; ++k)
                argv[k] = argv[k + 1];
            --argc;
            return value;
        }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // Each of these modes does one job and returns before the suite registers anything, so counts
    // taken from outside are not mixed with benchmarks.
    if (const char* ticks = TakeOption(argc, argv, "--poll-ticks")) {
        RunPollTicks(std::stoi(ticks));
        return 0;
    }
    if (const char* recordings = TakeOption(argc, argv, "--recordings")) {
        int rows = 0, events = 0;
        // Both numbers must be read; "300" alone ends with 2.
        return std::sscanf(recordings, "%d,%d", &rows, &events) == 2 ? (RunRecordings(rows, events), 0) : 2;
    }
    // With the option taken out, the last argument left is the root folder, and argc > 1 makes
    // sure there is one besides the program's name.
    if (const char* events = TakeOption(argc, argv, "--startup-prepare"))
        return argc > 1 ? PrepareStartupRoot(std::stoi(events), argv[argc - 1]) : 2;
    // This one is matched as separate words, the way the first-paint benchmark writes its child's
    // command.
    if (argc > 2 && std::string(argv[1]) == "--first-paint-child")
        return RunFirstPaintChild(argc, argv, argv[2]);
    if (const char* child = TakeOption(argc, argv, "--startup-child"))
        return argc > 1 ? RunStartupChild(argc, argv, child, argv[argc - 1]) : 2;
    const char* smokeOption = TakeOption(argc, argv, "--smoke");
    const bool smoke = smokeOption && std::string(smokeOption) == "1";
    const char* calls = TakeOption(argc, argv, "--syscalls-per-tick");
    const char* shareCalls = TakeOption(argc, argv, "--share-calls-per-event");
    const Sizes sizes = smoke ? Sizes{true, {20, 200}, {3, 30}} : Sizes{false, {20000, 1000000}, {300, 3000, 30000}};

    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::vector<Figure> figures;
    // Registering already does the set-up work, such as recording cruises, and the braces run the
    // calls from left to right. The makers are kept for after the run, since the collector has no
    // timings until then.
    const std::vector<FigureMaker> makers = {RegisterStartup(sizes, figures),
                                             RegisterRecording(sizes),
                                             RegisterPoll(calls ? std::stod(calls) : -1),
                                             RegisterNmea(),
                                             RegisterFirstPaint(sizes),
                                             RegisterSearch(sizes)};
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    for (const auto& make : makers)
        for (auto& figure : make(collector.timings))
            figures.push_back(std::move(figure));
    // Counted by scripts/bench with strace: "<at 300 rows>,<at 30000 rows>".
    double at300 = -1, at30000 = -1;
    // A count that is not given stays at -1, which a full run treats as a missed goal and a smoke
    // run ignores.
    if (shareCalls)
        std::sscanf(shareCalls, "%lf,%lf", &at300, &at30000);
    figures.push_back({"shared-drive system calls per event, 300-row logs (strace)", at300, "", 45});
    figures.push_back({"shared-drive system calls per event, 30000-row logs (strace)", at30000, "", 45});
    const bool met = PrintFigures(figures, smoke);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
