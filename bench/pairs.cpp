/*
 * Registers one benchmark that times two functions alternately and reports each as a counter. Only
 * the counters are meant to be compared, since the library's own time covers both functions and
 * the preparation together.
 */
#include "pairs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace morvane::bench {

void RegisterPair(const std::string& name, std::function<void()> subject, std::function<void()> floor, int iterations,
                  std::function<void()> prepare)
{
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [subject = std::move(subject), floor = std::move(floor),
                                                          prepare = std::move(prepare)](benchmark::State& state) {
        using Clock = std::chrono::steady_clock;
        Clock::duration subjectTime{}, floorTime{};
        for (auto _ : state) {
            if (prepare)
                prepare();
            const auto start = Clock::now();
            subject();
            // One reading ends the subject and starts the floor, so no time falls between them.
            const auto between = Clock::now();
            floor();
            subjectTime += between - start;
            floorTime += Clock::now() - between;
        }
        const auto ns = [](Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); };
        // The library divides the sum by the iterations: 4,000,000 ns over 200 runs is reported as
        // 20,000.
        state.counters["subject"] = benchmark::Counter(ns(subjectTime), benchmark::Counter::kAvgIterations);
        state.counters["floor"] = benchmark::Counter(ns(floorTime), benchmark::Counter::kAvgIterations);
    });
    // Zero leaves the number of iterations to the library.
    if (iterations > 0)
        b->Iterations(iterations);
}

} // namespace morvane::bench
