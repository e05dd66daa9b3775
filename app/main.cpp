/*
 * Reads the command line, builds the platform and Qt objects, and runs one logger session on them
 * until Qt's event loop ends. A command-line error returns 2, while help and version return 0, all
 * before QApplication exists. The ports are locals built ahead of the session that is handed them,
 * so on return the session is destroyed first. What exec() returns becomes the exit code.
 */
#include "platform/command_line.h"
#include "platform/disk_files.h"
#include "platform/system_clock.h"
#include "ui/frm_activity_window.h"
#include "ui/logger_session.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_launcher.h"
#include "ui/qt_serial_port.h"
#include "ui/qt_udp_receiver.h"
#include "ui/qt_waits.h"
#include "ui/screenshot.h"
#include "flows/cruise_map.h"

#include <QApplication>
#include <QStandardPaths>

#include <filesystem>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace morvane;
    const std::filesystem::path defaultDriveC =
        std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdU16String()) /
        "morvane" / "C";
    // Read before Qt starts, so that --help and mistakes are answered
    // without a display.
    const CommandLineResult parsed = ParseCommandLine({argv + 1, argv + argc}, defaultDriveC);
    // Errors are looked at first, so a mistake given along with --help still ends with 2.
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << '\n';
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.help) {
        std::cout << UsageText(defaultDriveC);
        return 0;
    }
    if (options.version) {
        std::cout << VersionText();
        return 0;
    }

    QApplication application(argc, argv);
    DiskFiles files(options.drives);
    SystemClock clock;
    ui::QtDialogs dialogs(options.drives);
    ui::QtWaits waits;
    ui::QtLauncher launcher(files, options.editor);
    ui::QtSerialPort serial(options.comPorts);
    ui::QtUdpReceiver udp(options.udpPort, options.udpFrom);
    ui::LoggerSession session(Ports{files, clock, dialogs, waits, launcher, serial, udp});
    // The hooks capture the session, so they can be set only once it exists; setting them before
    // start() has them in place for start-up too.
    waits.setBeforeWait([&session] { session.hold(); });
    dialogs.setBeforeShow([&session] { session.hold(); });
    if (!session.start())
        return 0;
    if (options.openMap)
        session.window().run([&session] { mnuCruiseMap_Click(session.app()); });

    // The callback holds options by reference, which is sound because main stays in exec() until
    // the callback's exit() ends it with 0 or 1.
    if (!options.screenshot.empty()) {
        const QString file = QString::fromLocal8Bit(options.screenshot);
        ui::SaveWhenPainted(session.window(), file, [&options](bool saved) {
            if (saved)
                std::cout << "Saved a picture of the main window to " << options.screenshot << '\n';
            else
                std::cerr << "morvane: could not save a picture of the main window to " << options.screenshot << '\n';
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return application.exec();
}
