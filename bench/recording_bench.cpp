/*
 * Compares recording one event with the least disk work that would write the same bytes, and long
 * logs with short ones. Each Cruise records a sample event, keeps the list of its writes, and
 * replays that list on plain files as the floor. The sample is taken once, so the floor stays the
 * same while the recordings go on adding to the logs. The cruises are shared between both kinds of
 * pair, and their names link the registered benchmarks to the figures made after the run.
 */
#include "recording_bench.h"

#include "bench_logger.h"
#include "pairs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>

namespace morvane::bench {

namespace {

bool IsJournal(const TallyFiles::Write& w) { return w.path.ends_with("Journal.txt"); }

// The flags choose the kind of write: O_TRUNC starts the file afresh, O_APPEND adds at its end,
// and 0 writes from the start and keeps any older bytes beyond the new ones.
void WriteDurably(const std::string& file, const std::string& bytes, int flags)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    [[maybe_unused]] const auto written = ::write(fd, bytes.data(), bytes.size());
    ::fsync(fd);
    ::close(fd);
}

void ReadSmall(const std::string& file)
{
    char buffer[512];
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    [[maybe_unused]] const auto got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
}

struct Cruise {
    explicit Cruise(int rows) : logger(rows)
    {
        logger.start();
        logger.record();
        // The first event may do work that later ones do not, so its writes are dropped and the
        // second event becomes the sample.
        logger.files.writes.clear();
        logger.record();
        writes = logger.files.writes;
        // The floor writes to one plain file per file the recording wrote to.
        std::set<std::string> paths;
        for (const auto& w : writes)
            paths.insert(w.path);
        // Writes to one path share one floor file, numbered by the path's place in the sorted set:
        // writes to A, B and A go to floor0, floor1 and floor0. The list runs parallel to writes,
        // so index i serves both.
        for (const auto& w : writes)
            floorFiles.push_back(
                (logger.drives.root() / ("floor" + std::to_string(std::distance(paths.begin(), paths.find(w.path)))))
                    .string());
        lock = (logger.drives.root() / "floor.lock").string();
        for (const char* small : {"floor-number", "floor-last"}) {
            smallFiles.push_back((logger.drives.root() / small).string());
            // The files must exist before the floor is timed, as ReadSmall only opens them for
            // reading.
            WriteDurably(smallFiles.back(), "301\r\n", O_TRUNC);
        }
    }
    // The least a recording that other computers may write beside must do,
    // on the same disk and with the same bytes: one lock (a file made
    // exclusively, released by removing it), the number and last-event
    // files read, every file replaced whole written to a new file and
    // renamed over it, every file of this computer's own written over in
    // place, every other write appended; each flushed to the disk.
    void minimumWork() const
    {
        ::close(::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        for (const auto& small : smallFiles)
            ReadSmall(small);
        for (std::size_t i = 0; i < writes.size(); ++i) {
            const auto& w = writes[i];
            // Writes that the recording did not flush are left out, so the floor can only come out
            // cheaper for it.
            if (!w.durable)
                continue;
            switch (w.kind) {
            case TallyFiles::Kind::Replaced: {
                // The temporary file lies in the same folder as its target, so the rename replaces
                // it in one step without copying.
                const std::string temporary = floorFiles[i] + ".tmp";
                WriteDurably(temporary, w.bytes, O_TRUNC);
                std::rename(temporary.c_str(), floorFiles[i].c_str());
                break;
            }
            case TallyFiles::Kind::WrittenOver:
                WriteDurably(floorFiles[i], w.bytes, 0);
                break;
            case TallyFiles::Kind::Appended:
                WriteDurably(floorFiles[i], w.bytes, O_APPEND);
                break;
            }
        }
        ::unlink(lock.c_str());
    }
    // The drives in here hold the floor's files too, so they must live as long as the paths below
    // are used.
    BenchLogger logger;
    std::vector<TallyFiles::Write> writes;
    std::vector<std::string> floorFiles;
    std::vector<std::string> smallFiles;
    std::string lock;
};

// Registration and figures both build their names here; if they differed, Ratio would find no
// timing and give -1. A long cruise beside a short one is named like "recording/3000-by-300".
std::string Name(int rows) { return "recording/" + std::to_string(rows); }
std::string Turns(int rows, int first) { return "recording/" + std::to_string(rows) + "-by-" + std::to_string(first); }

} // namespace

FigureMaker RegisterRecording(const Sizes& sizes)
{
    // Shared with the figure maker and set again for each size, so the last size's counts are the
    // ones shown.
    auto journal = std::make_shared<std::pair<std::size_t, std::size_t>>();
    std::vector<std::shared_ptr<Cruise>> cruises;
    for (const int rows : sizes.recordingRows) {
        auto cruise = std::make_shared<Cruise>(rows);
        cruises.push_back(cruise);
        std::size_t journalWrites = 0;
        for (const auto& w : cruise->writes)
            journalWrites += IsJournal(w);
        *journal = {journalWrites, cruise->writes.size()};
        // Each run records a real event, so the logs grow while they are measured. The fixed count
        // of 200 limits that growth, which matters most for the 300-row logs.
        RegisterPair(
            Name(rows), [cruise] { cruise->logger.record(); }, [cruise] { cruise->minimumWork(); },
            sizes.smoke ? 1 : 200);
    }
    // A long cruise's event beside a short one's, by turns.
    const int shortest = sizes.recordingRows.front();
    // Starts at 1 because the first cruise is the reference; it must exist, so the list of sizes
    // may not be empty. Here the floor is itself a full recording, so the ratio shows only what
    // longer logs add.
    for (std::size_t i = 1; i < cruises.size(); ++i)
        RegisterPair(
            Turns(sizes.recordingRows[i], shortest), [longer = cruises[i]] { longer->logger.record(); },
            [shorter = cruises.front()] { shorter->logger.record(); }, sizes.smoke ? 1 : 200);
    return [sizes, journal](const Timings& t) {
        std::vector<Figure> figures;
        for (const int rows : sizes.recordingRows)
            figures.push_back({"one event's file work, " + std::to_string(rows) + "-row logs / the least file work",
                               Ratio(t, Subject(Name(rows)), Floor(Name(rows))), "x", 1.25});
        const int first = sizes.recordingRows.front();
        for (std::size_t i = 1; i < sizes.recordingRows.size(); ++i) {
            const int rows = sizes.recordingRows[i];
            figures.push_back(
                {"one event, " + std::to_string(rows) + "-row logs / " + std::to_string(first) + "-row logs, by turns",
                 Ratio(t, Subject(Turns(rows, first)), Floor(Turns(rows, first))), "x", 1.25});
        }
        // The negative goal makes this line information only.
        figures.push_back({"journal writes among an event's " + std::to_string(journal->second) + " writes",
                           static_cast<double>(journal->first), "", -1});
        return figures;
    };
}

void RunRecordings(int rows, int events)
{
    // Start-up and Start are part of the process too, so a count per event has to allow for them,
    // for instance by comparing runs with different numbers of events.
    BenchLogger logger(rows);
    logger.start();
    for (int i = 0; i < events; ++i)
        logger.record();
}

} // namespace morvane::bench
