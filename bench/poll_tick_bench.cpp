// The position poll's tick with the cruise map open and without, on the
// demo drives: the ratio of the two, in one run. A tick is the handler with
// the windows' render after it and the repaint it causes.
#include "flows/main_buttons.h"
#include "flows/position_poll.h"
#include "flows/startup.h"
#include "platform/command_line.h"
#include "platform/disk_files.h"
#include "platform/system_clock.h"
#include "flows/cruise_map.h"
#include "nmea_builder.h"
#include "position_writer.h"
#include "ui/frm_activity_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_launcher.h"
#include "ui/qt_serial_port.h"
#include "ui/qt_udp_receiver.h"
#include "ui/qt_waits.h"

#include <QApplication>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace morvane;

namespace {

constexpr int kTicks = 400;

// Gives the mean milliseconds of a tick. The fix is changed in place, so each call carries on from
// where the last one left the ship: 400 ticks move it 0.16 degrees north and 0.44 degrees west.
double TicksMillis(App& app, ui::FrmActivityWindow& window, gps_sim::Fix& fix, const fs::path& positionFile)
{
    double total = 0;
    for (int k = 0; k < kTicks; ++k) {
        // A new time and place for each tick give the poll something fresh to show, so the repaint
        // is not skipped for want of a change.
        fix.utc = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        fix.latitude += 0.0004;
        fix.longitude -= 0.0011;
        std::string error;
        gps_sim::WriteAtomically(
            positionFile, gps_sim::PositionFileText(gps_sim::GgaSentence(fix), gps_sim::RmcSentence(fix)), error);
        // The clock starts after the position file is written, so the writing does not count.
        const auto start = std::chrono::steady_clock::now();
        window.run([&] { PollPosition(app); });
        // The repaint is only queued by the handler; handling events here brings it inside the
        // measured time.
        QCoreApplication::processEvents();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return total / kTicks;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: poll-tick-bench DEMO_FOLDER\n";
        return 2;
    }
    QApplication application(argc, argv);
    // The process number keeps runs at the same time apart, and working on a copy leaves the demo
    // folder as it was.
    const fs::path drives = fs::temp_directory_path() / ("morvane-bench-" + std::to_string(::getpid()));
    fs::copy(argv[1], drives, fs::copy_options::recursive);
    DriveMap map;
    map.map('C', drives / "C");
    map.map('Q', drives / "Q");
    DiskFiles files(map);
    SystemClock clock;
    ui::QtDialogs dialogs(map);
    ui::QtWaits waits;
    ui::QtLauncher launcher(files, "");
    ui::QtSerialPort serial({});
    ui::QtUdpReceiver udp(kDefaultUdpPort);
    App app(Ports{files, clock, dialogs, waits, launcher, serial, udp});
    if (!LoadMainWindow(app))
        return 1;
    ui::FrmActivityWindow window(app);
    window.show();
    // Started without the question: the bench has no operator.
    app.frmActivity.Command1[0].text = "RECORD EVENT";
    app.nav.PositionSource = "NETWORK";
    // The file is written by its real path, while the poll reaches it through drive Q of the map.
    const fs::path positionFile = drives / "Q/Pelorin/2026/2612/Events/CurrPos.txt";
    gps_sim::Fix fix;
    fix.latitude = 32.8464;
    fix.longitude = -117.5312;
    fix.knots = 10;
    fix.course = 290;

    TicksMillis(app, window, fix, positionFile); // warm the caches
    // Closed is measured before open in the same window and process, so the map is the main
    // difference between the two.
    const double closed = TicksMillis(app, window, fix, positionFile);
    window.run([&] { mnuCruiseMap_Click(app); });
    // Lets the map's opening paint finish first, so that it is not charged to the first tick.
    QCoreApplication::processEvents();
    const double open = TicksMillis(app, window, fix, positionFile);
    fs::remove_all(drives);
    const double ratio = open / closed;
    std::cout << "poll tick, map closed: " << closed << " ms; map open: " << open << " ms; ratio " << ratio
              << (ratio <= 1.2 ? " (within 1.2)" : " (ABOVE 1.2)") << "\n";
    // 5 ms closed and 5.5 ms open give 1.1 and end with 0; 6.5 ms open gives 1.3 and ends with 1.
    return ratio <= 1.2 ? 0 : 1;
}
