#include "flows/gps_settings.h"

#include "ground/configuration.h"
#include "ground/formats.h"
#include "flows/gps_window.h"
#include "nav/gps_input.h"
#include "ground/text.h"

#include <array>
#include <vector>

namespace morvane {

namespace {

// "Comm Port is already open, reset?": Yes closes the port, so that GO
// opens it with the window's settings; No and Cancel go on collecting.
void AskAboutOpenPort(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    const Answer answer = app.ports.dialogs.show(
        {"Com Port Opened, Reset?", "Comm Port is already open, reset? Y/N (N will display current input)",
         Buttons::YesNoCancel, Icon::None});
    if (answer == Answer::Yes) {
        CloseGpsPorts(app.ports.serial, app.ports.udp);
        return;
    }
    // The load has just replaced the window and the input with fresh ones, so the running state,
    // the caption and the timer are set again to match the open port.
    app.nav.input.GpsRunning = true;
    f.btnGo.text = "Stop";
    f.Timer1.enabled = true;
}

void ChoosePort(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    const auto& s = app.config.Settings;
    // Port "3" gives n = 2 and chooses option 2. "7" gives 6, beyond the fixed options, so the
    // other-port option is chosen and the box shows 7. "0" gives -1 and falls to option 0.
    const long long n = RoundHalfEven(NumericValue(s[12]) - 1);
    if (n >= 0 && n <= 3) {
        ChooseOption(f.Option1, static_cast<int>(n));
    } else if (n < 0) {
        ChooseOption(f.Option1, 0);
    } else {
        ChooseOption(f.Option1, FrmCommCheck::kOtherPort);
        f.Text1.text = Trim(s[12]);
    }
    if (ToUpper(Trim(s[11])) == "UDP")
        ChooseOption(f.Option1, FrmCommCheck::kUdp);
}

// The rate and line options of line 13. A part that is missing or empty
// keeps the opening choice.
void ChooseLineSettings(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    std::string& line = app.config.Settings[13];
    // The reference makes this trim the line in Settings too.
    line = Trim(line);
    std::vector<std::string> parts = SplitAtCommas(line);
    if (parts.size() > 4) {
        app.ports.dialogs.show(Notice("Other settings not configurable..."));
        return;
    }
    // Missing parts become empty, so the four indexes below exist: "4800,E" gives a rate and a
    // parity, and the data and stop bits keep their opening choice.
    parts.resize(4);
    for (std::string& part : parts)
        part = Trim(part);
    if (!parts[0].empty()) {
        const double rate = NumericValue(parts[0]);
        // The rate may be written short: 48 and 4800 both choose option 1. Another rate, such as
        // 19200, goes into the text box.
        if (rate == 24 || rate == 2400) {
            ChooseOption(f.Option2, 0);
        } else if (rate == 48 || rate == 4800) {
            ChooseOption(f.Option2, 1);
        } else if (rate == 96 || rate == 9600) {
            ChooseOption(f.Option2, 2);
        } else {
            // The configured rate is the one the port opens with.
            f.Text3.text = parts[0];
            ChooseOption(f.Option2, FrmCommCheck::kOtherRate);
        }
    }
    // A part the line leaves out keeps the window's opening choice.
    if (!parts[1].empty())
        ChooseOption(f.Option3, parts[1] == "E" || parts[1] == "e" ? 1 : 0);
    // Only 7 chooses the first option; another value counts as the second. The stop bits work the
    // same way with 1.
    if (!parts[2].empty())
        ChooseOption(f.Option4, NumericValue(parts[2]) == 7 ? 0 : 1);
    if (!parts[3].empty())
        ChooseOption(f.Option5, NumericValue(parts[3]) == 1 ? 0 : 1);
}

} // namespace

void frmCommCheck_Load(App& app)
{
    // Both are reset together, but an open port is not closed by this, hence the question further
    // down.
    app.frmCommCheck = FrmCommCheck();
    app.nav.input = GpsInput{};
    FrmCommCheck& f = app.frmCommCheck;
    const auto& s = app.config.Settings;
    f.loaded = true;
    f.Text2[0].text = s[14];
    f.Text2[1].text = s[15];
    f.Timer1.interval = 5000;
    if (app.ports.serial.isOpen() || app.ports.udp.isOpen())
        AskAboutOpenPort(app);
    ChoosePort(app);
    ChooseLineSettings(app);
    // SilentPeriods lies outside the input that was reset, so the operator's count survives a new
    // load.
    f.txtSilent.text = std::to_string(app.nav.SilentPeriods);
    ShowInputStatus(app);
}

void frmCommCheck_txtSilent_Change(App& app)
{
    // Beyond a thousand periods a stopped feed would go unnoticed for days.
    constexpr long long kMostPeriods = 1000;
    // Takes effect at once in memory; Save Settings does not store it.
    if (const auto periods = WholeNumberIn(NumericValue(app.frmCommCheck.txtSilent.text), 1, kMostPeriods))
        app.nav.SilentPeriods = static_cast<int>(*periods);
}

void frmCommCheck_Option1_Click(App& app, int k)
{
    FrmCommCheck& f = app.frmCommCheck;
    ChooseOption(f.Option1, k);
    // With port 2 configured, a click on option 1 leaves the button as it is, and one on option 2
    // enables it. Options above kOtherPort, which name no serial port, do not enable it.
    if (k <= FrmCommCheck::kOtherPort && k + 1 != NumericValue(app.config.Settings[12]))
        f.Command1.enabled = true;
}

void frmCommCheck_Option2_Click(App& app, int k)
{
    FrmCommCheck& f = app.frmCommCheck;
    ChooseOption(f.Option2, k);
    if (k != FrmCommCheck::kOtherRate)
        f.Command1.enabled = true;
}

void frmCommCheck_Option3_Click(App& app, int k)
{
    ChooseOption(app.frmCommCheck.Option3, k);
    app.frmCommCheck.Command1.enabled = true;
}

void frmCommCheck_Option4_Click(App& app, int k)
{
    ChooseOption(app.frmCommCheck.Option4, k);
    app.frmCommCheck.Command1.enabled = true;
}

void frmCommCheck_Option5_Click(App& app, int k)
{
    ChooseOption(app.frmCommCheck.Option5, k);
    app.frmCommCheck.Command1.enabled = true;
}

void frmCommCheck_Command1_Click(App& app)
{
    FrmCommCheck& f = app.frmCommCheck;
    auto& s = app.config.Settings;
    const char* missing = "Please enter the commport value before saving settings";
    std::string port = s[12];
    const int portOption = ChosenOption(f.Option1);
    if (portOption == FrmCommCheck::kOtherPort) {
        if (NumericValue(f.Text1.text) <= 0) {
            app.ports.dialogs.show(Notice(missing));
            return;
        }
        port = Trim(f.Text1.text);
    } else if (portOption >= 0 && portOption < FrmCommCheck::kOtherPort) {
        port = std::to_string(portOption + 1);
    }
    std::string rate;
    if (f.Option2[FrmCommCheck::kOtherRate].value) {
        if (NumericValue(f.Text3.text) <= 0) {
            app.ports.dialogs.show(Notice(missing));
            return;
        }
        rate = Trim(f.Text3.text);
    } else {
        rate = ChosenCaption(f.Option2);
    }
    // Set only after both text boxes have passed, so a refused number changes neither line. The
    // parts are in the order in which ChooseLineSettings splits them.
    s[12] = port;
    s[13] = rate + "," + ChosenCaption(f.Option3) + "," + ChosenCaption(f.Option4) + "," + ChosenCaption(f.Option5);

    Files& files = app.ports.files;
    const std::string path = app.config.ConfigurationPath();
    try {
        std::array<std::string, Config::kSlots> lines;
        // The trimming works on copies; Settings keeps its own text.
        for (std::size_t n = 0; n < lines.size(); ++n)
            lines[n] = Trim(s[n]);
        WriteConfigurationFile(files, path, lines);
    } catch (const FileError&) {
        // Settings already holds the new lines here. The button is not disabled, so the save can
        // be tried again.
        app.ports.dialogs.show(Notice("Unable to write to " + path + " !  The GPS port settings are not saved."));
        return;
    }
    f.Command1.enabled = false;
}

} // namespace morvane
