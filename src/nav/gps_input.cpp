#include "nav/gps_input.h"

#include "ground/formats.h"
#include "grid/line_sta_modes.h"
#include "nav/nmea_filter.h"
#include "nav/position_records.h"
#include "nav/position_file.h"
#include "nav/sentence_type.h"
#include "ground/position_source.h"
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
        NotStarted(app, "Com port " + std::to_string(port) + " not found.  Check your com port setting and try again.");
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
void LeaveManualSelection(App& app)
{
    FrmActivity& w = app.frmActivity;
    ReturnToConfiguredSource(app);
    if (w.mnuSelectLine.checked)
        CheckLineStaMode(app, LineStaMode::Standard);
    // Also when stations were not picked by hand: GO starts the GPS.
    w.mnuAuto.checked = true;
    w.Timer1.enabled = true;
}

void AppendToDisplay(FrmCommCheck& f, std::string_view line)
{
    std::string& display = f.txtDisplay.text;
    display.append(line).append("\r\n");
    if (display.size() > kDisplayChars)
        display.erase(0, display.size() - kDisplayChars);
}

// The sentences of a received line, each checked (ForEachSentence): the
// latest primary and secondary are kept, the rest counted by its cause.
void TakeSentences(App& app, std::string_view line)
{
    FrmCommCheck& f = app.frmCommCheck;
    const auto& s = app.config.Settings;
    ForEachSentence(
        line, true,
        [&](std::string_view sentence) {
            ++f.Sentences;
            if (FindSentence(sentence, s[14]) == 0)
                f.LatestPrimary.assign(sentence).push_back('\r');
            else if (FindSentence(sentence, s[15]) == 0)
                f.LatestSecondary.assign(sentence).push_back('\r');
        },
        [&](DropCause cause) { f.Dropped.add(cause); });
}

// Whole lines of SerialBuffer into the display and its sentences taken. CR
// LF, LF and a lone CR end a line; empty lines are left out. A rest without
// a line end that is longer than the display can be no sentence: it is
// shown as it stands.
void TakeLines(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    std::string& buffer = f.SerialBuffer;
    std::size_t start = 0;
    for (std::size_t end; (end = buffer.find_first_of("\r\n", start)) != std::string::npos; start = end + 1)
        if (end > start) {
            const std::string_view line(buffer.data() + start, end - start);
            AppendToDisplay(f, line);
            TakeSentences(app, line);
        }
    buffer.erase(0, start);
    if (buffer.size() > kDisplayChars) {
        AppendToDisplay(f, buffer);
        f.Dropped.add(DropCause::TooLong);
        buffer.clear();
    }
}

enum class Written { Nothing, Done, Failed };

// New input into the display, and the latest sentences into the
// current-position file.
Written CollectSentences(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    if (f.SerialBuffer.empty())
        return Written::Nothing;
    TakeLines(app);
    ShowInputStatus(app);
    if (f.LatestPrimary.size() <= 4)
        return Written::Nothing;
    try {
        app.ports.files.replace(app.config.NavDirectory + app.config.Settings[8],
                                PositionRecords(f.LatestPrimary, f.LatestSecondary));
    } catch (const FileError&) {
        return Written::Failed;
    }
    return Written::Done;
}

std::string Counted(long count, const char* what) { return std::to_string(count) + " " + what; }

// "6 dropped (4 not NMEA, 2 bad checksum)": the causes that occurred.
std::string DroppedText(const DropCounts& dropped)
{
    static const char* const names[kDropCauses] = {"not NMEA", "too long", "bad checksum", "cut short"};
    std::string causes;
    for (std::size_t k = 0; k < kDropCauses; ++k)
        if (dropped.by[k] != 0)
            causes += (causes.empty() ? "" : ", ") + Counted(dropped.by[k], names[k]);
    return Counted(dropped.total(), "dropped") + (causes.empty() ? "" : " (" + causes + ")");
}

// "192.168.1.20: 12, 192.168.1.21: 3".
std::string SenderCounts(const std::map<std::string, long>& senders)
{
    std::string text;
    for (const auto& [address, count] : senders)
        text += (text.empty() ? "" : ", ") + address + ": " + std::to_string(count);
    return text;
}

} // namespace

void frmCommCheck_btnGo_Click(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    if (f.GpsRunning) {
        f.GpsRunning = false;
        CloseGpsPorts(app);
        f.btnGo.text = "Go";
        ShowInputStatus(app);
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
    f.Sentences = 0;
    f.Dropped = {};
    f.Senders.clear();
    f.LatestPrimary.clear();
    f.LatestSecondary.clear();
    f.btnGo.text = "Stop";
    const std::string source = udp ? "UDP" : "GPS";
    app.config.Settings[11] = source;
    app.nav.FeedGraceEnd = app.ports.clock.now() + kFeedGrace;
    if (app.nav.PositionSource == "SELECT")
        LeaveManualSelection(app);
    ShowInputStatus(app);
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

void CollectWhileBusy(App& app)
{
    if (!app.frmCommCheck.GpsRunning)
        return;
    FetchInput(app);
    CollectSentences(app);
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
    for (const Datagram& datagram : app.ports.udp.datagrams()) {
        const DatagramSentences taken = SentencesOfDatagram(datagram.payload);
        for (const std::string& sentence : taken.sentences)
            f.SerialBuffer.append(sentence).append("\r\n");
        f.Dropped.add(taken.dropped);
        ++f.Senders[datagram.sender];
    }
    ShowInputStatus(app);
}

void ParseInput(App& app)
{
    if (CollectSentences(app) != Written::Failed)
        return;
    const std::string target = app.config.NavDirectory + app.config.Settings[8];
    app.ports.dialogs.show(
        Notice("Unable to write to " + target + " ! Fix by mapping drive Q or edit morvane.cfg datapath."));
}

void CloseGpsPorts(App& app)
{
    if (app.ports.serial.isOpen())
        app.ports.serial.close();
    if (app.ports.udp.isOpen())
        app.ports.udp.close();
}

void ShowInputStatus(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    UdpReceiver& udp = app.ports.udp;
    const std::string counts = Counted(f.Sentences, "NMEA sentences received, ") + DroppedText(f.Dropped);
    f.lblSenders.text.clear();
    if (udp.isOpen()) {
        f.lblInput.text = "UDP port " + std::to_string(udp.port()) + ": " + counts + ", " +
                          Counted(udp.lost(), "lost (sent faster than the logger or the system took them)");
        const auto refused = udp.refused();
        if (!f.Senders.empty())
            f.lblSenders.text = "From " + SenderCounts(f.Senders);
        else
            f.lblSenders.text = refused.empty() ? "From no sender yet" : "No datagram taken";
        if (!refused.empty())
            f.lblSenders.text += "; refused (not --udp-from) " + SenderCounts(refused);
    } else if (app.ports.serial.isOpen()) {
        f.lblInput.text = "Serial port: " + counts;
    } else {
        f.lblInput.text = "UDP port " + std::to_string(udp.port());
    }
}

} // namespace morvane
