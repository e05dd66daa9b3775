// One logging computer without a window: start-up, Start, then as many
// recordings as asked for, as fast as the logger's own waits allow. Every
// message box and the outcome of every recording go to stdout, one line
// each, so that a campaign can tell where each event went. Between
// recordings, and after them while events wait, it runs the position
// poll's tick for the event number and the journal.

#include "forms/app.h"
#include "driver_options.h"
#include "flows/comment_box.h"
#include "flows/event_number_box.h"
#include "flows/waiting_events.h"
#include "flows/main_buttons.h"
#include "no_peripherals.h"
#include "platform/crash_points.h"
#include "platform/disk_files.h"
#include "platform/system_clock.h"
#include "scaled_waits.h"
#include "flows/startup.h"
#include "ground/text.h"
#include "watch_stander.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

using namespace morvane;
using namespace morvane::campaigns;

namespace {

const std::array<const char*, 6> kEvents = {"CTD DEPLOYED",    "CTD AT DEPTH",      "CTD RECOVERED",
                                            "STATION ARRIVAL", "STATION DEPARTURE", "BONGO DEPLOYED"};

std::string TwoDigits(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n % 100);
    return text;
}

std::string ClockText(int seconds)
{
    seconds %= 24 * 3600;
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

// What the position poll would show: a ship under way, one second further
// for every event, so that no recording meets a frozen clock.
void FillFix(App& app, int k)
{
    FrmActivity& w = app.frmActivity;
    const int pst = 10 * 3600 + k;
    const std::string utc = ClockText(pst + 8 * 3600);
    char lat[16], lon[16];
    const double latitude = 32.86872 + 0.00001 * (k % 10000);
    const double longitude = -117.24280 - 0.00001 * (k % 10000);
    std::snprintf(lat, sizeof lat, "%.5f", latitude);
    std::snprintf(lon, sizeof lon, "%.5f", longitude);
    w.Text1[1].text = "23-Dec-2026";
    w.Text1[2].text = ClockText(pst);
    w.Text1[3].text = lat;
    w.Text1[4].text = lon;
    w.Text1[6].text = "23-Dec-2026 " + utc;
    app.nav.LastFix = LiveFix(static_cast<float>(latitude), static_cast<float>(longitude));
    app.nav.UtcDate = "23-Dec-2026";
    app.nav.UtcTime = utc;
    app.survey.CalculatedLine = "93.8";
    app.survey.CalculatedStation = "26.6";
    w.Combo3.text = "93.3";
    w.Combo4.text = "26.7";
}

// The event number under which the local event log holds the row of this
// comment; "?" when the row is not there.
std::string NumberInLocalLog(App& app, const std::string& comment)
{
    const std::string path = app.config.ProgramFolder + app.frmActivity.Text1[0].text + "Events.csv";
    try {
        const auto lines = ReadLines(app.ports.files, path);
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            const auto fields = SplitAtCommas(*line);
            if (fields.size() > 15 && fields[15] == comment)
                return fields[1];
        }
    } catch (const FileError&) {
    }
    return "?";
}

// A test build says how many file write points it has passed, so that a
// campaign can kill it at each point of a recording.
void PrintWritePoints()
{
#ifdef MORVANE_CRASH_POINTS
    std::cout << "WRITE-POINTS " << CrashPointsPassed() << std::endl;
#endif
}

// What the position poll's tick does after the position: the event number,
// then the events that wait for the shared drive. False when the operator
// chose to quit.
bool Tick(App& app, const std::string& who)
{
    const int before = app.recording.JournalPending;
    if (!PollEventNumber(app))
        return false;
    if (app.recording.JournalPending > 0)
        ForwardWaitingEvents(app);
    if (before > 0 || app.recording.JournalPending > 0)
        std::cout << "WAITING " << who << ' ' << app.recording.JournalPending << std::endl;
    return true;
}

// Ticks, a little apart, until no event waits or the time is up.
void Drain(App& app, const std::string& who, double seconds)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::cout << "DRAINING " << who << ' ' << app.recording.JournalPending << std::endl;
    while (app.recording.JournalPending > 0 && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!Tick(app, who))
            break;
    }
    std::cout << (app.recording.JournalPending == 0 ? "DRAINED " : "NOT-DRAINED ") << who << ' '
              << app.recording.JournalPending << " waiting" << std::endl;
}

std::string ButtonState(const App& app)
{
    const Control& button = app.frmActivity.Command1[0];
    return "button=\"" + button.text + "\" " + (button.enabled ? "enabled" : "disabled");
}

int Run(const DriverOptions& o)
{
    DiskFiles files(o.drives);
    SystemClock clock;
    WatchStander dialogs(std::cout, o.findRetries, o.patience);
    ScaledWaits waits(o.waitScale);
    NoLauncher launcher;
    NoSerialPort serial;
    NoUdpReceiver udp;
    App app(Ports{files, clock, dialogs, waits, launcher, serial, udp});
    FrmActivity& w = app.frmActivity;
    const std::string& who = o.computer;

    if (!LoadMainWindow(app)) {
        std::cout << "NOT-STARTED " << who << " (no configuration)" << std::endl;
        return 1;
    }
    Command1_Click(app, 0);
    if (w.Command1[0].text != "RECORD EVENT") {
        std::cout << "NOT-STARTED " << who << ' ' << ButtonState(app) << std::endl;
        return 1;
    }
    std::cout << "STARTED " << who << " next=" << w.Text1[5].text << " data=" << app.config.DataDirectory << std::endl;
    PrintWritePoints();

    for (int k = o.first; k < o.first + o.events; ++k) {
        const std::string comment = "c=" + who + "-" + std::to_string(k);
        std::cout << "TRYING " << who << ' ' << k << std::endl;
        dialogs.newRecording();
        // A tick of the position poll between two recordings; its quit
        // question is answered No.
        if (!Tick(app, who))
            break;
        FillFix(app, k);
        w.Combo1.text = kEvents[static_cast<std::size_t>(k) % kEvents.size()];
        SetCommentsText(app, "Comments: " + comment);
        // From here the recording alone: a campaign times it apart from the tick.
        std::cout << "PRESSED " << who << ' ' << k << std::endl;
        Command1_Click(app, 0);
        if (app.ending) {
            std::cout << "ENDED " << who << ' ' << k << std::endl;
            return 1;
        }
        if (w.Command1[0].text == "Saving Event") {
            std::cout << "ABANDONED " << who << ' ' << k << ' ' << ButtonState(app) << std::endl;
            // Quit answered No gives the main button back, as at sea.
            Command1_Click(app, 2);
            PrintWritePoints();
            continue;
        }
        std::cout << "RECORDED " << who << ' ' << k << ' ' << NumberInLocalLog(app, comment) << ' ' << ButtonState(app)
                  << std::endl;
        PrintWritePoints();
    }
    if (o.drain > 0)
        Drain(app, who, o.drain);
    std::cout << "DONE " << who << std::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const DriverOptionsResult parsed = ParseDriverOptions({argv + 1, argv + argc});
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << '\n' << kDriverUsage;
        return 2;
    }
    try {
        return Run(parsed.options);
    } catch (const std::exception& e) {
        std::cout << "CRASHED " << parsed.options.computer << ' ' << e.what() << std::endl;
        return 3;
    }
}
