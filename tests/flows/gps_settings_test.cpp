#include "comm_check_app.h"
#include "flows/configuration_load.h"
#include "ground/configuration.h"

namespace morvane {
namespace {

using testing::CommCheckApp;
using testing::PortChoice;

TEST(SerialGpsWindowLoad, ShowsItsDesignAndTheSentenceIdentifiers)
{
    // The constructor already loads the window, so the test can check it without calling
    // frmCommCheck_Load.
    CommCheckApp t;
    const FrmCommCheck& f = t.f;
    EXPECT_TRUE(f.loaded);
    EXPECT_FALSE(f.visible) << "loading does not show it";
    EXPECT_EQ(f.Caption, "GPS Settings");
    EXPECT_EQ(f.Text2[0].text, "$GPGGA");
    EXPECT_EQ(f.Text2[1].text, "$GPRMC");
    EXPECT_EQ(f.Timer1.interval, 5000);
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_FALSE(t.in.GpsRunning);
    EXPECT_EQ(f.btnGo.text, "GO");
    EXPECT_FALSE(f.Command1.enabled);
    EXPECT_EQ(f.txtDisplay.text,
              "Click [GO] to initiate GPS serial input\r\nWait for GPS text to display\r\nthen click [Hide GPS]\r\n");
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(SerialGpsWindowLoad, ChoosesThePortAndLineSettingsOfTheConfiguration)
{
    // The numbers are option indexes. For ports, 0 to 3 are COM1 to COM4, 4 takes its number from
    // Text1 and 5 is UDP. For rates, 0 to 2 are 2400, 4800 and 9600, and 3 takes its rate from
    // Text3. Parity 1 is even, data bits 1 is eight and stop bits 1 is two.
    const struct {
        const char* line11;
        const char* line12;
        const char* line13;
        int port;
        const char* portBox;
        int rate;
        const char* rateBox;
        int parity, dataBits, stopBits;
    } cases[] = {
        {"GPS", "1", "4800,n,8,1", 0, "", 1, "", 0, 1, 0},
        {"GPS", "3", "9600,e,7,2", 2, "", 2, "", 1, 0, 1},
        {"GPS", "5", "2400,N,8,1", 4, "5", 0, "", 0, 1, 0},
        {"GPS", " 7 ", "48,E,8,1", 4, "7", 1, "", 1, 1, 0},
        {"GPS", "0", "96,x,7,1", 0, "", 2, "", 0, 0, 0},
        // The configured rate is the one GO opens the port with.
        {"GPS", "-2", " 19200,n,8,1 ", 0, "", 3, "19200", 0, 1, 0},
        // Parts that are missing or empty keep the opening choices.
        {"GPS", "", "", 0, "", 1, "", 0, 1, 0},
        {"GPS", "2", "9600,,,2", 1, "", 2, "", 0, 1, 1},
        {" udp ", "4", "4800,n,8,1", 5, "", 1, "", 0, 1, 0},
        {"UDP", "6", "4800,n,8,1", 5, "6", 1, "", 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line12) + " / " + c.line13);
        CommCheckApp t(c.line12, c.line13, c.line11);
        const FrmCommCheck& f = t.f;
        EXPECT_EQ(ChosenOption(f.Option1), c.port);
        EXPECT_EQ(f.Text1.text, c.portBox);
        EXPECT_EQ(ChosenOption(f.Option2), c.rate);
        EXPECT_EQ(f.Text3.text, c.rateBox);
        EXPECT_EQ(ChosenOption(f.Option3), c.parity);
        EXPECT_EQ(ChosenOption(f.Option4), c.dataBits);
        EXPECT_EQ(ChosenOption(f.Option5), c.stopBits);
        EXPECT_FALSE(f.Command1.enabled) << "nothing to save yet";
        EXPECT_EQ(t.app.config.Settings[13], Trim(c.line13));
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

TEST(SerialGpsWindowLoad, AFifthSettingStopsTheLoadWithAMessage)
{
    CommCheckApp t("3", "9600,e,7,2,x");
    EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>{"Other settings not configurable..."});
    EXPECT_EQ(ChosenOption(t.f.Option1), 2);
    EXPECT_EQ(ChosenOption(t.f.Option2), 1);
    EXPECT_EQ(ChosenOption(t.f.Option3), 0);
    EXPECT_EQ(ChosenOption(t.f.Option4), 1);
    EXPECT_EQ(ChosenOption(t.f.Option5), 0);
}

TEST(SerialGpsWindowLoad, AnOpenPortAsksWhetherToReset)
{
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        CommCheckApp t;
        t.serial.open(2, "4800,n,8,1");
        // The answer has to be queued before the load, which asks the question while it runs.
        t.dialogs.expect("Com Port Opened, Reset?", answer);
        // This is the second load; the first, in the constructor, found the port closed and asked
        // nothing.
        frmCommCheck_Load(t.app);
        const Message& question = t.dialogs.shown.at(0);
        EXPECT_EQ(question.text, "Comm Port is already open, reset? Y/N (N will display current input)");
        EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
        // Only Yes closes the port. Cancel acts like No: the window shows the input of the open
        // port and counts as running.
        const bool reset = answer == Answer::Yes;
        EXPECT_EQ(t.in.GpsRunning, !reset);
        EXPECT_EQ(t.serial.isOpen(), !reset) << "a reset port is opened again by GO";
        EXPECT_EQ(t.f.btnGo.text, reset ? "GO" : "Stop");
        EXPECT_EQ(t.f.Timer1.enabled, !reset);
    }
}

TEST(SerialGpsWindowOptions, AChangedSettingEnablesSaveSettings)
{
    // A port option equal to the configured port is no change: option 0 with port 1, or option 3
    // with port 4. Parity, data bits and stop bits are not compared, so clicking the choice that
    // is already on enables saving too. Choosing UDP or the typed rate does not enable it by
    // itself.
    const struct {
        const char* group;
        int k;
        const char* line12;
        bool enables;
    } cases[] = {
        {"Option1", 0, "1", false}, {"Option1", 1, "1", true},  {"Option1", 3, "4", false}, {"Option1", 4, "5", false},
        {"Option1", 4, "7", true},  {"Option1", 5, "7", false}, {"Option2", 0, "1", true},  {"Option2", 2, "1", true},
        {"Option2", 3, "1", false}, {"Option3", 0, "1", true},  {"Option4", 1, "1", true},  {"Option5", 1, "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "(" + std::to_string(c.k) + ")");
        CommCheckApp t(c.line12);
        const std::string group = c.group;
        if (group == "Option1")
            frmCommCheck_Option1_Click(t.app, c.k);
        else if (group == "Option2")
            frmCommCheck_Option2_Click(t.app, c.k);
        else if (group == "Option3")
            frmCommCheck_Option3_Click(t.app, c.k);
        else if (group == "Option4")
            frmCommCheck_Option4_Click(t.app, c.k);
        else
            frmCommCheck_Option5_Click(t.app, c.k);
        EXPECT_EQ(t.f.Command1.enabled, c.enables);
    }
    CommCheckApp t;
    // The second click has to clear the option set by the first, because the handler keeps the
    // group exclusive.
    frmCommCheck_Option1_Click(t.app, 2);
    frmCommCheck_Option1_Click(t.app, 5);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(t.f.Option1[k].value, k == 5) << "one port at a time";
}

// The configuration as the logger writes it, with COM1 at 4800,n,8,1 on lines 12 and 13.
const std::vector<std::string> kLines = {
    "Pelorin",         "2612SH",      "Q:\\Events\\", "Q:\\Events\\", "LabEvents.txt", "Watch.txt",
    "EventNumber.txt", "CurrPos.txt", "15000",        "LOCAL",        "GPS",           "1",
    "4800,n,8,1",      "$GPGGA",      "$GPRMC",       "STANDARD",     "LASTEVENT",     "CommentOpt.txt",
    "NUMERIC",         "SHORT",       "PST"};
// Must stay below kLines: objects at namespace scope are initialised in the order they are defined
// in the file, and this one reads the lines.
const std::string kConfiguration = JoinCrLf(kLines);
const char* kConfigurationPath = "C:\\Morvane\\Morvane.cfg";

std::string WithLines(const std::string& line12, const std::string& line13)
{
    std::vector<std::string> lines = kLines;
    lines[11] = line12;
    lines[12] = line13;
    return JoinCrLf(lines);
}

TEST(SerialGpsSaveSettings, RewritesLines12And13AndNothingElse)
{
    const struct {
        PortChoice choice;
        const char* line12;
        const char* line13;
    } cases[] = {
        {{3, "", 2, "", 1, 0, 1}, "4", "9600,e,7,2"},
        {{4, " 12 ", 3, " 19200 ", 0, 1, 0}, "12", "19200,n,8,1"},
        {{FrmCommCheck::kUdp, "", 0, "", 0, 1, 0}, "1", "2400,n,8,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line13);
        CommCheckApp t;
        t.drives.write(kConfigurationPath, kConfiguration);
        // Fills Settings from the file; without it the save would have no real values for the
        // other lines it rewrites.
        LoadConfiguration(t.app);
        t.choose(c.choice);
        frmCommCheck_Command1_Click(t.app);
        EXPECT_EQ(t.drives.read(kConfigurationPath), WithLines(c.line12, c.line13));
        EXPECT_EQ(t.app.config.Settings[12], c.line12);
        EXPECT_EQ(t.app.config.Settings[13], c.line13);
        EXPECT_FALSE(t.f.Command1.enabled) << "saved";
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

TEST(SerialGpsSaveSettings, SettingsChangedInMemoryReachTheFileWithIt)
{
    // The Line.Sta and Displayed Events menus change their lines in memory only; a writer saves them.
    CommCheckApp t;
    // The extra line is a 22nd, and the expected text below lacks it: a save writes 21 lines and
    // drops what follows.
    t.drives.write(kConfigurationPath, kConfiguration + "twenty-two\r\n");
    LoadConfiguration(t.app);
    t.app.config.Settings[16] = "SELECT";
    t.app.config.Settings[17] = " ALLEVENTS ";
    frmCommCheck_Option1_Click(t.app, 1);
    frmCommCheck_Command1_Click(t.app);
    std::vector<std::string> expected = kLines;
    expected[11] = "2";
    expected[15] = "SELECT";
    expected[16] = "ALLEVENTS";
    EXPECT_EQ(t.drives.read(kConfigurationPath), JoinCrLf(expected));
}

TEST(SerialGpsSaveSettings, AnEmptyBoxOrAnUnwritableFileSavesNothing)
{
    // One message serves both boxes, so an empty baud rate box is reported with the words about
    // the port as well.
    const char* missing = "Please enter the commport value before saving settings";
    // A zero port and a rate that is no number count as missing, just like an empty box.
    const struct {
        int port;
        const char* portBox;
        int rate;
        const char* rateBox;
        bool failWrite;
        std::string message;
    } cases[] = {
        {4, "", 1, "", false, missing},
        {4, "0", 1, "", false, missing},
        {0, "", 3, "", false, missing},
        {0, "", 3, "x", false, missing},
        {1, "", 1, "", true, "Unable to write to C:\\Morvane\\Morvane.cfg !  The GPS port settings are not saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portBox);
        CommCheckApp t;
        t.drives.write(kConfigurationPath, kConfiguration);
        if (c.failWrite)
            t.files.failWrites(kConfigurationPath);
        frmCommCheck_Option1_Click(t.app, c.port);
        t.f.Text1.text = c.portBox;
        frmCommCheck_Option2_Click(t.app, c.rate);
        t.f.Text3.text = c.rateBox;
        // Clicking parity enables Command1 in every row; port option 0 and the typed rate would
        // not, and the check that it is still enabled would then fail.
        frmCommCheck_Option3_Click(t.app, 1);
        frmCommCheck_Command1_Click(t.app);
        EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(t.drives.read(kConfigurationPath), kConfiguration);
        EXPECT_TRUE(t.f.Command1.enabled) << "still to be saved";
        // A missing value is refused before the settings in memory are touched. After a failed
        // write only the file and the button are checked.
        if (!c.failWrite) {
            EXPECT_EQ(t.app.config.Settings[12], "1");
            EXPECT_EQ(t.app.config.Settings[13], "4800,n,8,1");
        }
    }
}

} // namespace
} // namespace morvane

namespace morvane {
namespace {

TEST(SilentFeedBox, SetsTheSamplingPeriodsBeforeTheFeedIsSilent)
{
    const struct {
        const char* typed;
        int periods;
    } cases[] = {{"5", 5}, {" 12 ", 12}, {"1", 1}, {"0", 3}, {"-4", 3}, {"many", 3}, {"", 3}, {"5000", 3}};
    // Each row starts with a new window, so a text that is not accepted (zero, negative, no
    // number, empty or too large) ends at the opening value of 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        testing::CommCheckApp t;
        EXPECT_EQ(t.f.txtSilent.text, "3");
        t.f.txtSilent.text = c.typed;
        frmCommCheck_txtSilent_Change(t.app);
        EXPECT_EQ(t.nav.SilentPeriods, c.periods);
    }
}

} // namespace
} // namespace morvane
