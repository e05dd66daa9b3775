/*
 * Times a position poll against a plain read of the same file, on a logger that has been started
 * once and is then reused for each tick. File port calls are counted on a single tick before
 * timing, while the system call count is passed in from outside.
 */
#include "poll_bench.h"

#include "bench_logger.h"
#include "flows/position_poll.h"
#include "pairs.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace morvane::bench {

namespace {

struct Poll {
    Poll()
    {
        logger.start();
        // Looked up once here, so that the floor pays only for open, read and close.
        native = logger.drives.native("Q:\\Events\\CurrPos.txt").string();
    }
    void tick() { PollPosition(logger.app); }
    // The floor: the position file read whole, as plainly as it can be.
    void readFile() const
    {
        // One read takes up to 65,536 bytes, so the floor needs no loop.
        char buffer[1 << 16];
        const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
        ::close(fd);
    }
    BenchLogger logger;
    std::string native;
};

} // namespace

FigureMaker RegisterPoll(double systemCallsPerTick)
{
    auto poll = std::make_shared<Poll>();
    const int before = poll->logger.files.calls;
    poll->tick();
    // A difference, because starting the logger has already added to the tally.
    const int portCalls = poll->logger.files.calls - before;
    RegisterPair(
        "poll", [poll] { poll->tick(); }, [poll] { poll->readFile(); });
    return [portCalls, systemCallsPerTick](const Timings& t) {
        return std::vector<Figure>{
            {"poll tick / reading the position file", Ratio(t, Subject("poll"), Floor("poll")), "x", 3},
            {"system calls per poll tick (strace -c)", systemCallsPerTick, "", 6},
            {"file port calls per poll tick", static_cast<double>(portCalls), "", -1},
        };
    };
}

void RunPollTicks(int ticks)
{
    Poll poll;
    for (int i = 0; i < ticks; ++i)
        poll.tick();
}

} // namespace morvane::bench
