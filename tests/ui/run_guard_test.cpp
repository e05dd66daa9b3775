/*
 * Checks that window().run lets one handler run at a time. Its result tells whether the handler
 * was accepted, not whether it succeeded: a nested call gets false, while a handler that throws
 * still counts as accepted. Timer ticks falling due during a handler's wait are dropped, and the
 * guard is free again after a normal end or an exception.
 */
#include "demo_window.h"

#include "ui/qt_waits.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace morvane::testing {
namespace {

TEST(RunGuard, AHandlerCannotStartWhileAnotherRuns)
{
    DemoWindow demo;
    bool innerRan = false;
    bool innerAccepted = true;
    // innerAccepted starts as true, so the false checked below can only come from the refused
    // inner call.
    EXPECT_TRUE(demo.window().run([&] { innerAccepted = demo.window().run([&] { innerRan = true; }); }));
    EXPECT_FALSE(innerAccepted);
    EXPECT_FALSE(innerRan);
    EXPECT_TRUE(demo.window().run([&] { innerRan = true; }));
    EXPECT_TRUE(innerRan);
}

TEST(RunGuard, TimerTicksThatFallDueDuringAWaitAreSkipped)
{
    int ticks = 0;
    DemoWindow demo({{"Timer1", ui::ControlEvent::Timer, [&](App&, int) { ++ticks; }}});
    auto* poll = Find<QTimer>(demo.window(), "Timer1");
    ASSERT_TRUE(poll);
    // The interval is set inside run because the window's real timer has taken it over by the time
    // run returns.
    ASSERT_TRUE(demo.window().run([&] { demo.core().Timer1.interval = 5; }));
    ASSERT_EQ(poll->interval(), 5);

    // The spy counts Qt's timeouts and ticks counts handler calls. Both are needed to show that
    // the timer fired and the calls were skipped.
    QSignalSpy fired(poll, &QTimer::timeout);
    int ticksDuringWait = -1;
    QElapsedTimer clock;
    demo.window().run([&] {
        // The difference is taken inside the handler, so ticks before or after it do not count;
        // the initial -1 would reveal a handler that never ran.
        const int before = ticks;
        clock.start();
        ui::QtWaits().wait(std::chrono::milliseconds(100));
        ticksDuringWait = ticks - before;
    });
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_GT(fired.count(), 0) << "the timer kept ticking through the wait";
    EXPECT_EQ(ticksDuringWait, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000)) << "ticks run again once the handler is done";
}

TEST(RunGuard, AFailingHandlerIsReportedAndReleasesTheGuard)
{
    DemoWindow demo;
    EXPECT_TRUE(demo.window().run([&] {
        // Set before the throw to show that changes made up to the failure still reach the real
        // button.
        demo.core().Command1[0].text = "Saving Event";
        throw FileError("Q:\\Pelorin\\EventNumber.txt", "Unable to read");
    }));
    ASSERT_EQ(demo.t.dialogs.shown.size(), 1u);
    EXPECT_EQ(demo.t.dialogs.shown[0].icon, Icon::Critical);
    EXPECT_NE(demo.t.dialogs.shown[0].text.find("Q:\\Pelorin\\EventNumber.txt"), std::string::npos);
    EXPECT_EQ(Find<QPushButton>(demo.window(), "Command1(0)")->text(), "Saving Event");
    bool ran = false;
    EXPECT_TRUE(demo.window().run([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace morvane::testing
