/*
 * Brings a logger from its fixture files to recorded events. The constructor prepares the drives
 * and loads the main window; a test then calls start, sets a position with fix and calls record.
 * Both start and record press the same button, but only start scripts the question about the comm
 * port.
 */
#pragma once

#include "flows/main_buttons.h"
#include "flows/startup.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane::testing {

// A logging computer on the start-up fixture: data directory Q:\Events\,
// cruise 2612SH, event list LabEvents.txt, the event-number file holding 57.
struct Logger : TestApp {
    explicit Logger(const std::string& eventNumber = "57\r\n") { prepare(eventNumber); }
    // Runs on a Q drive supplied by the caller and writes no event number, so a file already there
    // keeps its value. The bool is not read; it only selects this constructor.
    Logger(const std::filesystem::path& sharedQ, bool) : TestApp(sharedQ) { prepare(""); }

    FrmActivity& w = app.frmActivity;

    void prepare(const std::string& eventNumber)
    {
        drives.copyFixture("startup", "C:\\Morvane\\");
        std::filesystem::create_directories(drives.native("Q:\\Events\\"));
        if (!eventNumber.empty())
            drives.write("Q:\\Events\\EventNumber.txt", eventNumber);
        // The files must be in place before the window loads.
        EXPECT_TRUE(LoadMainWindow(app));
    }
    void start()
    {
        // Scripted before the click, since FakeDialogs fails the test on a question it was not
        // told of.
        dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
        Command1_Click(app, 0);
    }
    // What the position poll would show for this fix.
    void fix(const std::string& time, const std::string& utcTime) { Fix(app, time, utcTime); }
    // Sets the window's texts and the navigation state together so that they agree. The date stays
    // at 23 December whatever times are passed. Being static, it also serves an App outside this
    // fixture.
    static void Fix(App& app, const std::string& time, const std::string& utcTime)
    {
        FrmActivity& w = app.frmActivity;
        w.Text1[1].text = "23-Dec-2026";
        w.Text1[2].text = time;
        w.Text1[3].text = "32.86872";
        w.Text1[4].text = "-117.24280";
        w.Text1[6].text = "23-Dec-2026 " + utcTime;
        app.nav.LastFix = LiveFix(32.868725f, -117.242798f);
        app.nav.UtcDate = "23-Dec-2026";
        app.nav.UtcTime = utcTime;
        app.survey.CalculatedLine = "93.8";
        app.survey.CalculatedStation = "26.6";
        w.Combo3.text = "93.3";
        w.Combo4.text = "26.7";
    }
    void record() { Command1_Click(app, 0); }
    std::string file(const std::string& path) const { return drives.read(path); }
};

} // namespace morvane::testing
