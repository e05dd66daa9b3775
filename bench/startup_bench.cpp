#include "startup_bench.h"

#include "bench_logger.h"
#include "cruise_fixture.h"
#include "pairs.h"
#include "ui/frm_activity_window.h"
#include "ui/logger_session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace morvane::bench {

namespace {

// The ports of a logger that starts on prepared drives.
struct StartupPorts {
    explicit StartupPorts(const DriveMap& drives) : disk(drives) {}
    DiskFiles disk;
    testing::FakePorts fakes;
    Ports ports() { return fakes.over(disk); }
};

// Lets the windows shown draw themselves.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The started logger's window stays up while `use` runs.
template <typename Use> void WithStartedLogger(const DriveMap& drives, Use use)
{
    StartupPorts ports(drives);
    ui::LoggerSession session(ports.ports());
    session.start();
    Settle();
    use(session);
}

DriveMap DrivesUnder(const std::filesystem::path& root)
{
    DriveMap map;
    map.map('C', root / "C");
    map.map('Q', root / "Q");
    return map;
}

long StatusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return -1;
}

// Runs this program as a start-up child and gives the resident and peak
// memory it printed.
std::pair<long, long> Child(const std::string& what, const std::string& where)
{
    const std::string command =
        "'/proc/" + std::to_string(::getpid()) + "/exe' --startup-child=" + what + " '" + where + "' 2>/dev/null";
    std::FILE* out = ::popen(command.c_str(), "r");
    std::pair<long, long> kib{-1, -1};
    if (!out)
        return kib;
    if (std::fscanf(out, "%ld %ld", &kib.first, &kib.second) != 2)
        kib = {-1, -1};
    ::pclose(out);
    return kib;
}

std::string StartupName(int events) { return "startup/" + std::to_string(events); }

// As many controls of each kind as the logger's main window makes, as many
// of them shown as it shows (the rest of its option buttons, check boxes
// and frames wait hidden for a configuration that asks for them), each with
// its text, placed where it stands and painted once, a menu bar and a grid
// with its headers: the least a window of that kind costs, without a log.
void ShowFloorWindow(QMainWindow& window, int width, int height)
{
    // Three menus on the bar, and eight menus within them.
    QList<QMenu*> bar;
    for (int i = 0; i < 3; ++i)
        bar.append(window.menuBar()->addMenu("Menu " + QString::number(i)));
    for (int i = 0; i < 8; ++i)
        bar[i % 3]->addMenu("Submenu " + QString::number(i))->addAction("Item");
    window.statusBar()->showMessage("Status");
    auto* form = new QWidget;
    window.setCentralWidget(form);
    constexpr int kColumns = 8, kRowHeight = 24;
    const int columnWidth = width / kColumns;
    int placed = 0;
    auto place = [&](QWidget* control, bool shown) {
        control->setParent(form);
        control->setGeometry((placed % kColumns) * columnWidth, (placed / kColumns) * kRowHeight, columnWidth - 4,
                             kRowHeight - 2);
        control->setHidden(!shown);
        placed += shown;
    };
    for (int i = 0; i < 22; ++i) {
        const QString n = QString::number(i);
        place(new QLabel("Label " + n), true);
        place(new QPushButton("Button " + n), i < 21);
    }
    for (int i = 0; i < 13; ++i)
        place(new QLineEdit("Text " + QString::number(i)), i < 12);
    for (int i = 0; i < 28; ++i)
        place(new QCheckBox("Check " + QString::number(i)), false);
    for (int i = 0; i < 41; ++i)
        place(new QRadioButton("Option " + QString::number(i)), i < 11);
    for (int i = 0; i < 6; ++i)
        place(new QGroupBox("Frame " + QString::number(i)), i < 4);
    for (int i = 0; i < 4; ++i) {
        auto* combo = new QComboBox;
        combo->setEditable(i > 0);
        combo->addItems({"One", "Two", "Three"});
        place(combo, true);
    }
    place(new QPlainTextEdit("Comments"), true);
    auto* grid = new QTableWidget(0, 17, form);
    // The grid takes what is left below the controls, as the log does.
    const int top = (placed / kColumns + 1) * kRowHeight;
    grid->setGeometry(0, top, width, std::max(kRowHeight * 4, height - top - 3 * kRowHeight));
    window.resize(width, height);
    window.show();
}

} // namespace

int RunStartupChild(int argc, char** argv, const std::string& what, const std::string& where)
{
    QApplication application(argc, argv);
    auto report = [] { std::printf("%ld %ld\n", StatusKiB("VmRSS:"), StatusKiB("VmHWM:")); };
    if (what == "floor") {
        int width = 0, height = 0;
        std::sscanf(where.c_str(), "%dx%d", &width, &height);
        QMainWindow window;
        ShowFloorWindow(window, width, height);
        Settle();
        report();
    } else {
        WithStartedLogger(DrivesUnder(where), [&](ui::LoggerSession&) { report(); });
    }
    return 0;
}

int PrepareStartupRoot(int events, const std::filesystem::path& where)
{
    testing::TempDrives drives;
    testing::PrepareCruise(drives, events, "ALLEVENTS");
    std::filesystem::copy(drives.root(), where, std::filesystem::copy_options::recursive);
    return 0;
}

FigureMaker RegisterStartup(const Sizes& sizes, std::vector<Figure>& memory)
{
    auto drives = std::make_shared<std::vector<testing::TempDrives>>(sizes.startupEvents.size() + 1);
    testing::PrepareCruise(drives->back(), 0, "ALLEVENTS");
    QSize size;
    WithStartedLogger(drives->back().map(), [&](ui::LoggerSession& s) { size = s.window().size(); });
    const std::string bareSize = std::to_string(size.width()) + "x" + std::to_string(size.height());

    // The window's own cost, without a log to show.
    const std::string emptyRoot = drives->back().root().string();
    RegisterPair(
        StartupName(0), [emptyRoot, drives] { Child("logger", emptyRoot); }, [bareSize] { Child("floor", bareSize); },
        sizes.smoke ? 1 : 20);
    const auto bare = Child("floor", bareSize);
    std::pair<long, long> firstShown;
    for (std::size_t i = 0; i < sizes.startupEvents.size(); ++i) {
        const int events = sizes.startupEvents[i];
        const std::string root = (*drives)[i].root().string();
        testing::PrepareCruise((*drives)[i], events, "ALLEVENTS");
        RegisterPair(
            StartupName(events), [root, drives] { Child("logger", root); }, [bareSize] { Child("floor", bareSize); },
            sizes.smoke || events > 100000 ? 3 : 20);
        const auto shown = Child("logger", root);
        memory.push_back({"resident memory above the floor window, " + std::to_string(events) + " events",
                          static_cast<double>(shown.first - bare.first) * 1.024 / 1000, "MB", -1});
        memory.push_back({"peak memory above the floor window, " + std::to_string(events) + " events",
                          static_cast<double>(shown.second - bare.second) * 1.024 / 1000, "MB", -1});
        if (i > 0) {
            // What each further event costs, the window's own share set aside.
            const int fewer = sizes.startupEvents.front();
            memory.push_back(
                {"resident memory per event, " + std::to_string(fewer) + " to " + std::to_string(events) + " events",
                 static_cast<double>(shown.first - firstShown.first) * 1.024 / (events - fewer), "KB", 0.3});
            memory.push_back(
                {"peak memory per event, " + std::to_string(fewer) + " to " + std::to_string(events) + " events",
                 static_cast<double>(shown.second - firstShown.second) * 1.024 / (events - fewer), "KB", -1});
        } else {
            firstShown = shown;
        }
    }
    return [sizes](const Timings& t) {
        std::vector<Figure> figures;
        figures.push_back({"start-up, no cruise log yet / floor window of the main window's controls",
                           Ratio(t, Subject(StartupName(0)), Floor(StartupName(0))), "x", -1});
        // 20,000 events shown cost little more than the window itself; a
        // million, five windows' worth.
        for (std::size_t i = 0; i < sizes.startupEvents.size(); ++i) {
            const int events = sizes.startupEvents[i];
            figures.push_back({"start-up, " + std::to_string(events) + " events shown / floor window",
                               Ratio(t, Subject(StartupName(events)), Floor(StartupName(events))), "x",
                               i == 0 ? 1.25 : 5});
        }
        return figures;
    };
}

} // namespace morvane::bench
