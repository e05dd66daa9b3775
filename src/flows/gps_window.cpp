/*
 * Starts, runs and stops the collection of GPS input, over a serial port or UDP. GO opens the
 * port, and from then on each tick of this window's timer fetches input into the buffer, then
 * turns it into sentences, the display and the current-position file. GpsRunning is the switch
 * they share: ticks and fetches do nothing while it is false. Hiding the window leaves the
 * collection running; unloading it closes the ports and discards the input.
 */
#include "flows/gps_window.h"

#include "flows/gps_settings.h"
#include "flows/line_sta_modes.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "nav/gps_input.h"

#include <algorithm>

namespace morvane {

namespace {

// Beyond any port number a computer has; keeps the rounding in range.
constexpr double kHighestPort = 1e6;

// The port and settings of the options; false, with the operator told, when
// a box lacks its number or the port cannot be opened.
bool OpenSerialPort(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    int port = 0;
    const int chosen = ChosenOption(f.Option1);
    if (chosen == FrmCommCheck::kOtherPort) {
        const double value = NumericValue(f.Text1.text);
        if (value <= 0) {
            app.ports.dialogs.show(Notice("Enter the Com port number in the text box and try again!"));
            return false;
        }
        // The limit is applied before the conversion, as a huge typed number would not fit an int.
        port = static_cast<int>(RoundHalfEven(std::min(value, kHighestPort)));
    } else {
        // A negative choice counts as option 0 and gives port 1; option 2 gives port 3.
        port = std::max(chosen, 0) + 1;
    }
    std::string rate;
    if (f.Option2[FrmCommCheck::kOtherRate].value) {
        rate = Trim(f.Text3.text);
        if (rate.empty() || NumericValue(rate) == 0) {
            app.ports.dialogs.show(Notice("Enter the baud rate in the text box and try again!"));
            return false;
        }
    } else {
        rate = ChosenCaption(f.Option2);
    }
    // With a rate of 4800, the first option of each group gives "4800,n,7,1" and the second
    // "4800,e,8,2".
    const std::string settings = rate + "," + (f.Option3[0].value ? "n" : "e") + "," +
                                 (f.Option4[0].value ? "7" : "8") + "," + (f.Option5[0].value ? "1" : "2");
    if (OpenGpsSerial(app.ports.serial, app.ports.dialogs, port, settings))
        return true;
    f.btnGo.text = "Go";
    return false;
}

bool OpenUdpPort(App& app)
{
    if (OpenGpsUdp(app.ports.udp, app.ports.dialogs))
        return true;
    app.frmCommCheck.btnGo.text = "Go";
    return false;
}

// GO in manual selection: the position comes from the GPS again, the poll
// fills the boxes and the nearest standard line and station are used.
void LeaveManualSelection(App& app)
{
    FrmActivity& w = app.frmActivity;
    ReturnToConfiguredSource(app);
    // Only a line picked by hand is replaced; otherwise the mode in force stays.
    if (w.mnuSelectLine.checked)
        CheckLineStaMode(app, LineStaMode::Standard);
    // Also when stations were not picked by hand: GO starts the GPS.
    w.mnuAuto.checked = true;
    // This is the main window's timer, not the one that reads the port.
    w.Timer1.enabled = true;
}

// New input into the display, and the latest sentences into the
// current-position file.
Written CollectAndShow(App& app)
{
    GpsInput& input = app.nav.input;
    // Noted beforehand, because CollectSentences works on the same input and may empty the buffer.
    const bool received = !input.SerialBuffer.empty();
    const Written written = CollectSentences(input, app.config, app.ports.files);
    if (received) {
        app.frmCommCheck.txtDisplay.text = input.Display;
        ShowInputStatus(app);
    }
    return written;
}

} // namespace

void frmCommCheck_btnGo_Click(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    // The same button stops a running collection.
    if (app.nav.input.GpsRunning) {
        app.nav.input.GpsRunning = false;
        CloseGpsPorts(app.ports.serial, app.ports.udp);
        f.btnGo.text = "Go";
        ShowInputStatus(app);
        return;
    }
    const bool udp = f.Option1[FrmCommCheck::kUdp].value;
    if (!(udp ? OpenUdpPort(app) : OpenSerialPort(app)))
        return;
    f.Timer1.enabled = true;
    app.frmActivity.Timer2.enabled = false;
    StartCollection(app.nav, app.ports.clock.now());
    // Copied after StartCollection, so that the box shows the input as the new collection begins.
    f.txtDisplay.text = app.nav.input.Display;
    f.btnGo.text = "Stop";
    // Changed in memory only, and before LeaveManualSelection returns to the configured source.
    app.config.Settings[11] = udp ? "UDP" : "GPS";
    if (app.nav.PositionSource == "SELECT")
        LeaveManualSelection(app);
    ShowInputStatus(app);
}

void frmCommCheck_Command2_Click(App& app)
{
    // The window stays loaded and its timer goes on, so sentences are still collected while it is
    // hidden.
    app.frmCommCheck.visible = false;
    app.frmActivity.visible = true;
}

void frmCommCheck_Timer1_Timer(App& app)
{
    // The Go button's stop leaves this timer enabled, so later ticks must end here.
    if (!app.nav.input.GpsRunning)
        return;
    FetchInput(app);
    ParseInput(app);
}

void CollectWhileBusy(App& app)
{
    if (!app.nav.input.GpsRunning)
        return;
    FetchInput(app);
    // The result is dropped: a failed write of the position file shows no message here, unlike in
    // ParseInput.
    CollectAndShow(app);
}

void FetchInput(App& app)
{
    if (!app.nav.input.GpsRunning)
        return;
    FetchInput(app.nav.input, app.ports.serial, app.ports.udp);
    // With UDP the status is renewed at each fetch, even when nothing came in.
    if (app.ports.udp.isOpen())
        ShowInputStatus(app);
}

void ParseInput(App& app)
{
    if (CollectAndShow(app) == Written::Failed)
        app.ports.dialogs.show(PositionFileUnwritable(app.config));
}

void ShowInputStatus(App& app)
{
    InputStatus status = InputStatusOf(app.nav.input, app.ports.serial, app.ports.udp);
    app.frmCommCheck.lblInput.text = std::move(status.input);
    app.frmCommCheck.lblSenders.text = std::move(status.senders);
}

void StopSerialCollection(App& app) { app.frmCommCheck.Timer1.enabled = false; }

void ShowCommCheck(App& app)
{
    FrmCommCheck& window = app.frmCommCheck;
    // A window that was only hidden is not loaded again, which would reset its options and its
    // input.
    if (!window.loaded)
        frmCommCheck_Load(app);
    if (window.visible)
        window.bringToFront = true;
    window.visible = true;
}

void UnloadCommCheck(App& app)
{
    StopSerialCollection(app);
    // Closed before the state is replaced, so that the next load finds no open port to ask about.
    CloseGpsPorts(app.ports.serial, app.ports.udp);
    app.frmCommCheck = FrmCommCheck();
    app.nav.input = GpsInput{};
}

void mnuComSet_Click(App& app) { ShowCommCheck(app); }

} // namespace morvane
