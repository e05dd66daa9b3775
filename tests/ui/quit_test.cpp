/*
 * Quits the program with different windows open and checks that the event loop ends by itself with
 * code 0. Each case opens its windows in a new session, scripts the Yes to the closing question,
 * and queues the click or menu choice before the loop starts. A second timer bounds the wait, so a
 * program that fails to end gives a failed case and not a hung run.
 */
#include "demo_session.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace morvane::testing {
namespace {

// What the event loop returns when the program did not end by itself.
constexpr int kStillRunning = 99;

TEST(Quit, EndsTheProgramWhateverWindowsAreOpen)
{
    struct Case {
        const char* name;
        std::function<void(DemoSession&)> open;
        bool byTheMenu = false; // File, Exit rather than the Quit button
    };
    const Case cases[] = {
        {"the cruise map", [](DemoSession& d) { d.choose("mnuCruiseMap"); }},
        {"the station list", [](DemoSession& d) { d.choose("mnuStaList"); }},
        {"the GPS settings", [](DemoSession& d) { d.choose("mnuComSet"); }},
        {"the event list editor", [](DemoSession& d) { d.choose("mnuMakeEvFile"); }},
        {"the configuration editor", [](DemoSession& d) { d.choose("mnuEditCfg"); }},
        {"the ancillary picker",
         [](DemoSession& d) { QTest::mouseClick(Find<QPushButton>(d.window(), "Command2(9)"), Qt::LeftButton); }},
        {"the map and the station list",
         [](DemoSession& d) {
             d.choose("mnuCruiseMap");
             d.choose("mnuStaList");
         }},
        {"the cruise map, File Exit", [](DemoSession& d) { d.choose("mnuCruiseMap"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoSession demo;
        c.open(demo);
        demo.t.dialogs.expect("Close Program? Y/N", Answer::Yes);
        // The zero timer fires only once exec is processing events. The order matters because Qt
        // ignores a quit requested before the loop runs. The references stay valid, since exec
        // returns within the same pass.
        QTimer::singleShot(0, &demo.window(), [&demo, &c] {
            if (c.byTheMenu)
                demo.choose("mnuExit");
            else
                QTest::mouseClick(Find<QPushButton>(demo.window(), "Command1(2)"), Qt::LeftButton);
        });
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        // After 3000 ms this ends the loop with 99, which the comparison with 0 reports. The timer
        // is local to the pass, so it cannot cut short the next case.
        QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
        stillRunning.start(3000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(demo.app().ending);
    }
}

} // namespace
} // namespace morvane::testing
