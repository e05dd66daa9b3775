/*
 * Measures what a backlog of waiting events costs at start-up, and how many file calls clear it.
 * RecordBacklog builds one cruise, a copy of it is cleared by ForwardAll, and each timed run then
 * starts this same program as a child on one of the two roots. The child ends at its first paint,
 * so the time covers a whole process. The order matters: the copy must be taken after the backlog
 * is recorded and before it is forwarded.
 */
#include "first_paint_bench.h"

#include "bench_logger.h"
#include "cruise_fixture.h"
#include "faulty_files.h"
#include "logger.h"
#include "pairs.h"
#include "flows/waiting_events.h"
#include "ui/logger_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>
#include <memory>

namespace morvane::bench {

namespace {

// The shared logs whose writes the drive refuses while the backlog builds.
const char* const kSharedLogs[] = {"Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv",
                                   "Q:\\Events\\2612SHEvents.htm", "Q:\\Events\\2612SHLastEvent.csv",
                                   "Q:\\Events\\2612CTDATDEPTH.csv"};

// `waiting` events recorded while the drive refused every shared log: each
// has its number and its local rows, its shared rows wait in the journal.
void RecordBacklog(testing::TempDrives& drives, int waiting)
{
    testing::PrepareCruise(drives, 0, "LASTEVENT");
    DiskFiles disk(drives.map());
    testing::FaultyFiles files(disk);
    testing::FakePorts fakes;
    App app(fakes.over(files));
    LoadMainWindow(app);
    fakes.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    Command1_Click(app, 0);
    // The refusals begin only after Start has run, so start-up itself meets a working drive. It is
    // the lock file beside each log that cannot be written, not the log.
    for (const char* log : kSharedLogs)
        files.failWrites(std::string(log) + ".lock", testing::FaultyFiles::kAlways, FileFault::ReadOnly);
    for (int k = 0; k < waiting; ++k) {
        // Adding 10 keeps minutes and seconds at two digits: k = 75 gives 10:11:35, and k = 999
        // gives 10:26:59.
        testing::Logger::Fix(app,
                             "1" + std::to_string(k / 3600 % 10) + ":" + std::to_string(10 + k / 60 % 50) + ":" +
                                 std::to_string(10 + k % 50),
                             "18:30:00");
        app.frmActivity.Combo1.text = "CTD DEPLOYED";
        Command1_Click(app, 0);
    }
}

// The waiting events forwarded, tick by tick as the poll does: the file
// calls it took, or -1 when some event still waits.
int ForwardAll(const testing::TempDrives& drives)
{
    DiskFiles disk(drives.map());
    TallyFiles files(disk);
    testing::FakePorts fakes;
    App app(fakes.over(files));
    LoadMainWindow(app);
    fakes.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    Command1_Click(app, 0);
    // Start-up and Start have made file calls of their own; zeroing here leaves only those of
    // forwarding.
    files.calls = 0;
    // The limit of 100 ticks ends the loop even if the journal stops shrinking; the -1 that
    // follows is then a missed goal in a full run.
    for (int tick = 0; tick < 100 && app.recording.JournalPending > 0; ++tick)
        ForwardWaitingEvents(app);
    return app.recording.JournalPending == 0 ? files.calls : -1;
}

// Notes the first paint of any widget.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false lets the event go on to its widget, so watching does not change what is
        // painted.
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

void Child(const std::string& where)
{
    // The process number is written out because the command runs in a shell, where /proc/self/exe
    // would name the shell's own program. The quotes keep a path with spaces in one piece.
    const std::string command =
        "'/proc/" + std::to_string(::getpid()) + "/exe' --first-paint-child '" + where + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "first-paint child failed: %s\n", where.c_str());
}

constexpr int kWaiting = 1000;
const char* const kName = "first-paint/1000-waiting";

} // namespace

int RunFirstPaintChild(int argc, char** argv, const std::string& where)
{
    QApplication application(argc, argv);
    PaintWatch watch;
    // A filter on the application sees the events of all its widgets, and it is installed before
    // the session so that the first paint cannot slip by.
    application.installEventFilter(&watch);
    DriveMap drives;
    drives.map('C', std::filesystem::path(where) / "C");
    drives.map('Q', std::filesystem::path(where) / "Q");
    DiskFiles disk(drives);
    testing::FakePorts fakes;
    ui::LoggerSession session(fakes.over(disk));
    if (!session.start())
        return 1;
    QElapsedTimer waited;
    waited.start();
    // After 30 seconds without a paint the child gives up and returns 1, which Child reports.
    while (!watch.painted && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return watch.painted ? 0 : 1;
}

FigureMaker RegisterFirstPaint(const Sizes& sizes)
{
    // One cruise twice: with its backlog, and with the backlog forwarded.
    auto drives = std::make_shared<std::vector<testing::TempDrives>>(2);
    const int waiting = sizes.smoke ? 20 : kWaiting;
    RecordBacklog((*drives)[0], waiting);
    std::filesystem::copy((*drives)[0].root(), (*drives)[1].root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const int calls = ForwardAll((*drives)[1]);
    const std::string backlog = (*drives)[0].root().string();
    const std::string none = (*drives)[1].root().string();
    // The subject also captures drives, though it needs only the path: this keeps both temporary
    // roots alive for as long as the benchmark is registered.
    RegisterPair(
        kName, [backlog, drives] { Child(backlog); }, [none] { Child(none); }, sizes.smoke ? 1 : 20);
    // The call count was taken once, at registration; only the ratio has to wait for the timings.
    return [calls, waiting](const Timings& t) {
        const std::string events = std::to_string(waiting);
        return std::vector<Figure>{
            {"start-up to the first paint, " + events + " events waiting / none",
             Ratio(t, Subject(kName), Floor(kName)), "x", 1.2},
            {"file calls to forward " + events + " waiting events (shared and local)", static_cast<double>(calls), "",
             300},
        };
    };
}

} // namespace morvane::bench
