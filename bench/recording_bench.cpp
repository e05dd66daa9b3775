#include "recording_bench.h"

#include "bench_logger.h"
#include "pairs.h"

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <set>

namespace morvane::bench {

namespace {

bool IsJournal(const TallyFiles::Write& w) { return w.path.ends_with("Journal.txt"); }

// Each write of a recording as the plainest write of its bytes: open for
// appending, one write(), fsync() where the recording needs the bytes on
// the disk (all but its locks), close.
void PlainWrites(const std::vector<TallyFiles::Write>& writes, const std::vector<std::string>& files)
{
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const int fd = ::open(files[i].c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        [[maybe_unused]] const auto written = ::write(fd, writes[i].bytes.data(), writes[i].bytes.size());
        if (writes[i].durable)
            ::fsync(fd);
        ::close(fd);
    }
}

struct Cruise {
    explicit Cruise(int rows) : logger(rows)
    {
        logger.start();
        logger.record();
        logger.files.writes.clear();
        logger.record();
        writes = logger.files.writes;
        // The floor writes to one plain file per file the recording wrote to.
        std::set<std::string> paths;
        for (const auto& w : writes)
            paths.insert(w.path);
        for (const auto& w : writes)
            floorFiles.push_back((logger.drives.root() / ("floor" + std::to_string(
                                                              std::distance(paths.begin(), paths.find(w.path))))).string());
    }
    BenchLogger logger;
    std::vector<TallyFiles::Write> writes;
    std::vector<std::string> floorFiles;
};

std::string Name(int rows) { return "recording/" + std::to_string(rows); }

} // namespace

FigureMaker RegisterRecording(const Sizes& sizes)
{
    auto journal = std::make_shared<std::pair<std::size_t, std::size_t>>();
    for (const int rows : sizes.recordingRows) {
        auto cruise = std::make_shared<Cruise>(rows);
        std::size_t journalWrites = 0;
        for (const auto& w : cruise->writes)
            journalWrites += IsJournal(w);
        *journal = {journalWrites, cruise->writes.size()};
        RegisterPair(
            Name(rows), [cruise] { cruise->logger.record(); },
            [cruise] { PlainWrites(cruise->writes, cruise->floorFiles); }, sizes.smoke ? 1 : 200);
    }
    return [sizes, journal](const Timings& t) {
        std::vector<Figure> figures;
        for (const int rows : sizes.recordingRows)
            figures.push_back({"one event's file work, " + std::to_string(rows) + "-row logs / plain write+fsync",
                               Ratio(t, Subject(Name(rows)), Floor(Name(rows))), "x", 1.5});
        const int first = sizes.recordingRows.front();
        for (std::size_t i = 1; i < sizes.recordingRows.size(); ++i) {
            const int rows = sizes.recordingRows[i];
            figures.push_back({"one event, " + std::to_string(rows) + "-row logs / " + std::to_string(first) + "-row logs",
                               Ratio(t, Subject(Name(rows)), Subject(Name(first))), "x", 1.25});
        }
        figures.push_back({"journal writes among an event's " + std::to_string(journal->second) + " writes",
                           static_cast<double>(journal->first), "", -1});
        return figures;
    };
}

void RunRecordings(int rows, int events)
{
    BenchLogger logger(rows);
    logger.start();
    for (int i = 0; i < events; ++i)
        logger.record();
}

} // namespace morvane::bench
