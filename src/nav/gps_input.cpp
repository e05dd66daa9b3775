#include "nav/gps_input.h"

#include "ground/formats.h"
#include "grid/line_sta_modes.h"
#include "nav/nmea_filter.h"
#include "nav/position_records.h"
#include "ground/text.h"

#include <algorithm>

namespace morvane {

namespace {

// Beyond any port number a computer has; keeps the rounding in range.
constexpr double kHighestPort = 1e6;

void NotStarted(App& app, const std::string& message)
{
    app.ports.dialogs.show(Notice(message));
    app.frmCommCheck.btnGo.text = "Go";
}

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
        port = static_cast<int>(RoundHalfEven(std::min(value, kHighestPort)));
    } else {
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
    const std::string settings = rate + "," + (f.Option3[0].value ? "n" : "e") + "," +
                                 (f.Option4[0].value ? "7" : "8") + "," + (f.Option5[0].value ? "1" : "2");
    SerialPort& serial = app.ports.serial;
    if (!serial.isOpen() && !serial.open(port, settings)) {
        NotStarted(app, "Com port " + std::to_string(port) +
                            " not found.  Check your com port setting and try again.");
        return false;
    }
    return true;
}

bool OpenUdpPort(App& app)
{
    UdpReceiver& udp = app.ports.udp;
    if (!udp.isOpen() && !udp.open()) {
        NotStarted(app, "UDP port " + std::to_string(udp.port()) +
                            " cannot be opened.  Check the port given with --udp-port and try again.");
        return false;
    }
    return true;
}

// GO in manual selection: the position comes from the GPS again, the poll
// fills the boxes and the nearest standard line and station are used.
void LeaveManualSelection(App& app, const std::string& source)
{
    FrmActivity& w = app.frmActivity;
    app.nav.PositionSource = source;
    if (w.mnuSelectLine.checked)
        CheckLineStaMode(app, LineStaMode::Standard);
    app.survey.ManualLineSta = false;
    w.mnuAuto.checked = true;
    w.Timer1.enabled = true;
}

void AppendToDisplay(FrmCommCheck& f, const std::string& line)
{
    std::string& display = f.txtDisplay.text;
    display += line + "\r\n";
    if (display.size() > kDisplayChars)
        display.erase(0, display.size() - kDisplayChars);
}

// Whole lines of SerialBuffer into the display. CR LF, LF and a lone CR end
// a line; empty lines are left out. A rest without a line end that is longer
// than the display can be no sentence: it is shown as it stands.
void TakeLines(FrmCommCheck& f)
{
    std::string& buffer = f.SerialBuffer;
    std::size_t start = 0;
    for (std::size_t end; (end = buffer.find_first_of("\r\n", start)) != std::string::npos; start = end + 1)
        if (end > start)
            AppendToDisplay(f, buffer.substr(start, end - start));
    buffer.erase(0, start);
    if (buffer.size() > kDisplayChars) {
        AppendToDisplay(f, buffer);
        buffer.clear();
    }
}

} // namespace

void frmCommCheck_btnGo_Click(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    if (f.GpsRunning) {
        f.GpsRunning = false;
        CloseGpsPorts(app);
        f.btnGo.text = "Go";
        ShowUdpStatus(app);
        return;
    }
    const bool udp = f.Option1[FrmCommCheck::kUdp].value;
    if (!(udp ? OpenUdpPort(app) : OpenSerialPort(app)))
        return;
    f.Timer1.enabled = true;
    app.frmActivity.Timer2.enabled = false;
    f.GpsRunning = true;
    f.txtDisplay.text.clear();
    f.SerialBuffer.clear();
    f.UdpSentences = 0;
    f.UdpDropped = 0;
    f.btnGo.text = "Stop";
    const std::string source = udp ? "UDP" : "GPS";
    app.config.Settings[11] = source;
    if (app.nav.PositionSource == "SELECT")
        LeaveManualSelection(app, source);
    ShowUdpStatus(app);
}

void frmCommCheck_Command2_Click(App& app)
{
    app.frmCommCheck.visible = false;
    app.frmActivity.visible = true;
}

void frmCommCheck_Timer1_Timer(App& app)
{
    if (!app.frmCommCheck.GpsRunning)
        return;
    FetchInput(app);
    ParseInput(app);
}

void FetchInput(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    if (!f.GpsRunning)
        return;
    if (app.ports.serial.isOpen())
        f.SerialBuffer += app.ports.serial.input();
    if (!app.ports.udp.isOpen())
        return;
    for (const std::string& datagram : app.ports.udp.datagrams()) {
        const DatagramSentences taken = SentencesOfDatagram(datagram);
        for (const std::string& sentence : taken.sentences)
            f.SerialBuffer += sentence + "\r\n";
        f.UdpSentences += static_cast<long>(taken.sentences.size());
        f.UdpDropped += taken.dropped;
    }
    ShowUdpStatus(app);
}

void ParseInput(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    if (f.SerialBuffer.empty())
        return;
    TakeLines(f);
    const auto& s = app.config.Settings;
    const std::string primary = WithoutRunIn(LatestSentence(f.txtDisplay.text, s[14]));
    if (primary.size() <= 4)
        return;
    const std::string secondary = WithoutRunIn(LatestSentence(f.txtDisplay.text, s[15]));
    const std::string target = app.config.NavDirectory + s[8];
    try {
        app.ports.files.replace(target, PositionRecords(primary, secondary));
    } catch (const FileError&) {
        app.ports.dialogs.show(
            Notice("Unable to write to " + target + " ! Fix by mapping drive Q or edit morvane.cfg datapath."));
    }
}

void CloseGpsPorts(App& app)
{
    if (app.ports.serial.isOpen())
        app.ports.serial.close();
    if (app.ports.udp.isOpen())
        app.ports.udp.close();
}

void ShowUdpStatus(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    f.lblUdp.text = "UDP port " + std::to_string(app.ports.udp.port());
    if (app.ports.udp.isOpen())
        f.lblUdp.text += ": " + std::to_string(f.UdpSentences) + " NMEA sentences received, " +
                         std::to_string(f.UdpDropped) + " dropped (not NMEA)";
}

} // namespace morvane
