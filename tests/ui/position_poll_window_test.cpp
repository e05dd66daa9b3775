/*
 * Runs the position poll through the real window: a fix is written to the mapped position file, a
 * button click starts the feed, and Timer1 fires in Qt's event loop. The results are read from the
 * labels and boxes on screen, and for the stale feed also from the core and the navigation state.
 * Expected dialogs must be queued before the click or tick that raises them, and waiting has to go
 * through qWaitFor so that the timer can fire.
 */
#include "demo_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace morvane::testing {
namespace {

const char* kPositionFile = "Q:\\Pelorin\\2026\\2612\\Events\\CurrPos.txt";

// The serial window's two records for a fix at 18:30:01 UTC on 23 December 2026.
const char* kFix = "\"$GPGGA,183001.00,3225.0213,N,11956.5429,W,1,09,0.9,12.4,M,-35.6,M,,*69\r\"\r\n"
                   "\"$GPRMC,183001.00,A,3225.0213,N,11956.5429,W,10.2,317.5,231226,13.1,E,A*2C\r\"\r\n";

// Lets the real Timer1 tick soon instead of after its sampling period.
void TickSoon(DemoWindow& demo)
{
    // The interval is set in the core, and render() passes it on to the window's QTimer. A poll
    // puts the sampling period back, so each early tick needs its own call.
    demo.core().Timer1.interval = 5;
    demo.window().render();
}

std::string Panel(DemoWindow& demo, int n)
{
    return Find<QLabel>(demo.window(), "Panels(" + std::to_string(n) + ")")->text().toStdString();
}

TEST(PositionPollInTheWindow, ALiveFeedFillsTheBoxesAndTheLineStation)
{
    DemoWindow demo;
    // Read as local time eight hours behind UTC, this is 18:30:05 UTC, four seconds after the fix.
    demo.t.clock.set({2026, 12, 23, 10, 30, 5});
    demo.t.drives.write(kPositionFile, kFix);
    demo.t.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(demo.window(), "Command1(0)"), Qt::LeftButton);
    TickSoon(demo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel(demo, 2) == "GPS Status: GOOD"; }, 3000)) << Panel(demo, 2);
    EXPECT_EQ(Panel(demo, 3), "GPS Status: Good");
    // Degrees and minutes become decimal degrees: 3225.0213 N is 32 + 25.0213 / 60 = 32.41702, and
    // 11956.5429 W is 119 + 56.5429 / 60 = 119.94238, negative for west.
    EXPECT_EQ(Find<QLineEdit>(demo.window(), "Text1(3)")->text(), "32.41702");
    EXPECT_EQ(Find<QLineEdit>(demo.window(), "Text1(4)")->text(), "-119.94238");
    EXPECT_EQ(Find<QLineEdit>(demo.window(), "Text1(6)")->text(), "23-Dec-2026 18:30:01");
    EXPECT_EQ(Find<QComboBox>(demo.window(), "Combo3")->currentText(), "90.0");
    EXPECT_EQ(Find<QComboBox>(demo.window(), "Combo4")->currentText(), "60.0");
    EXPECT_EQ(Find<QTimer>(demo.window(), "Timer1")->interval(), 15000);
}

TEST(PositionPollInTheWindow, AFeedThatStopsLeadsToTheStaleQuestion)
{
    DemoWindow demo;
    demo.t.clock.set({2026, 12, 23, 10, 30, 5});
    demo.t.drives.write(kPositionFile, kFix);
    demo.t.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(demo.window(), "Command1(0)"), Qt::LeftButton);
    TickSoon(demo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel(demo, 2) == "GPS Status: GOOD"; }, 3000));

    // The file keeps its old fix while the clock moves on, so the next poll finds a position an
    // hour and a half old.
    demo.t.clock.advance(std::chrono::minutes(90));
    demo.t.dialogs.expect("GPS is not Updating!", Answer::Cancel);
    TickSoon(demo);
    // Answering Cancel gives up the live feed: the source becomes SELECT and the menu check mark
    // moves from mnuAuto to mnuSelectLine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return demo.app().nav.PositionSource == "SELECT"; }, 3000));
    EXPECT_EQ(Panel(demo, 2), "GPS Status: BAD");
    EXPECT_TRUE(demo.core().mnuSelectLine.checked);
    EXPECT_FALSE(demo.core().mnuAuto.checked);
}

} // namespace
} // namespace morvane::testing
