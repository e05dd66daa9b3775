/*
 * Drives the main window while a handler runs or waits, and checks what the operator sees and what
 * becomes of input given in the meantime. BriefWaits shortens the waits and offers a hook in the
 * middle of each; that hook, timers or posted events play the operator. The main button shows its
 * saving state and drops presses until the handler ends, while keys meant for a text box are kept.
 * Results are read from the widgets, from the core's fields and from the event log on the
 * temporary drives.
 */
#include "demo_window.h"
#include "when_shown.h"

#include "flows/main_buttons.h"
#include "ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace morvane::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSharedLog = "Q:\\Pelorin\\2026\\2612\\Events\\2612SHEvents.csv";

// The real Qt waits, twenty times shorter. `during` runs halfway through
// each wait, when the window shows what the waiting handler has done.
class BriefWaits : public ui::QtWaits {
public:
    // The hook's timer is started before the base wait, since that call returns only when the time
    // is up and the timer has to fire within it. A wait of 2 s becomes 100 ms with the hook at 50
    // ms.
    void wait(std::chrono::milliseconds duration) override
    {
        const auto brief = duration / 20;
        if (during)
            QTimer::singleShot(brief / 2, during);
        QtWaits::wait(brief);
    }

    // May be left empty, and then the waits are merely shorter. Once set it is called in each
    // wait, so a handler that retries calls it several times.
    std::function<void()> during;
};

// A copy of the button's state in mid-wait, kept for checking later, because the button has
// changed back by the time the click returns.
struct Seen {
    std::string caption;
    bool enabled = true;
};

Seen SeenOn(const QPushButton& button) { return {button.text().toStdString(), button.isEnabled()}; }

QPushButton& MainButton(DemoWindow& demo) { return *Find<QPushButton>(demo.window(), "Command1(0)"); }

// The answer is lined up before the click, because the handler asks its question inside the click.
// A failed ASSERT here leaves only this helper; the calling test goes on.
void Start(DemoWindow& demo)
{
    demo.t.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    QTest::mouseClick(&MainButton(demo), Qt::LeftButton);
    ASSERT_EQ(MainButton(demo).text(), "RECORD EVENT");
}

void TypeAFix(DemoWindow& demo)
{
    const std::pair<const char*, const char*> typed[] = {
        {"Text1(2)", "10:30:00"}, {"Text1(3)", "32.41703"}, {"Text1(4)", "-119.94238"}};
    for (const auto& [box, text] : typed)
        QTest::keyClicks(Find<QLineEdit>(demo.window(), box), text);
    QLineEdit* event = Find<QComboBox>(demo.window(), "Combo1")->lineEdit();
    // Selecting everything first makes the typed event replace whatever the box already holds.
    QTest::keyClick(event, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(event, "CTD DEPLOYED");
}

// The rows of the shared event log, its header not counted.
int LoggedRows(DemoWindow& demo)
{
    // No log yet means nothing recorded, so a missing file counts as zero rows.
    if (!demo.t.drives.exists(kSharedLog))
        return 0;
    const std::string log = demo.t.drives.read(kSharedLog);
    int rows = 0;
    // A row is counted by the line break before it together with its first field. The header has
    // no line break before it and is passed over; a header followed by two rows gives 2.
    for (std::size_t at = log.find("\r\n2612SH,"); at != std::string::npos; at = log.find("\r\n2612SH,", at + 1))
        ++rows;
    return rows;
}

TEST(HeldWindow, WhileARecordingSavesTheButtonReadsSavingEventAndFurtherClicksAreDropped)
{
    BriefWaits waits;
    DemoWindow demo(waits);
    QPushButton& main = MainButton(demo);
    Start(demo);
    TypeAFix(demo);

    // The second press of a double click and later ones: 0.08, 0.3 and
    // 1.5 seconds into the 2-second wait.
    std::vector<Seen> seen;
    // The timers have to be started before the click below, which returns only after the handler
    // is done. The last one, at 75 ms, still falls within the shortened wait of 100 ms.
    for (const int ms : {4, 15, 75})
        QTimer::singleShot(ms, &main, [&] {
            seen.push_back(SeenOn(main));
            QTest::mouseClick(&main, Qt::LeftButton);
        });
    QTest::mouseClick(&main, Qt::LeftButton);

    // The count is checked first, since a loop over an empty list would pass without having seen
    // the button at all.
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.caption, "Saving Event");
        EXPECT_FALSE(s.enabled);
    }
    // One row and event number 1 show that the extra presses neither recorded at once nor were
    // saved up for later.
    EXPECT_EQ(LoggedRows(demo), 1);
    EXPECT_EQ(demo.t.drives.read("Q:\\Pelorin\\2026\\2612\\Events\\EventNumber.txt"), "1\r\n");
    EXPECT_EQ(main.text(), "RECORD EVENT");
    EXPECT_TRUE(main.isEnabled());
}

TEST(HeldWindow, TheButtonReadsSavingEventThroughTheRetriesOfALostDrive)
{
    BriefWaits waits;
    DemoWindow demo(waits);
    Start(demo);
    TypeAFix(demo);
    // With the number file unreadable the handler tries again after a wait each time, until the No
    // given to its question ends the attempt with nothing logged.
    demo.t.files.failReads("Q:\\Pelorin\\2026\\2612\\Events\\EventNumber.txt");
    demo.t.dialogs.expect("Unable to READ from the server!", Answer::No);
    std::vector<Seen> seen;
    // Set only after Start, so that no wait during the start can add a picture of the button from
    // before the recording.
    waits.during = [&] { seen.push_back(SeenOn(MainButton(demo))); };

    QTest::mouseClick(&MainButton(demo), Qt::LeftButton);

    EXPECT_GE(seen.size(), 7u) << "a wait before each retry";
    for (const Seen& s : seen) {
        EXPECT_EQ(s.caption, "Saving Event");
        EXPECT_FALSE(s.enabled);
    }
    EXPECT_EQ(LoggedRows(demo), 0);
}

// The button is disabled while the recording saves, which sends the focus
// on to the Event box; once it is done the operator's next step is the main
// button again, and a key meant for a question changes no box.
TEST(HeldWindow, AfterARecordingTheFocusIsBackOnTheMainButton)
{
    const std::pair<const char*, std::function<void(QPushButton&)>> presses[] = {
        {"a click", [](QPushButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }},
        {"Space on the focused button",
         [](QPushButton& b) {
             // The key is sent straight to the button whether or not it has the focus, so the
             // focus is set here to make the case match its name.
             b.setFocus(Qt::TabFocusReason);
             QTest::keyClick(&b, Qt::Key_Space);
         }},
    };
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        BriefWaits waits;
        DemoWindow demo(waits);
        demo.window().activateWindow();
        // Qt reports no focus widget while none of the program's windows is active, so the test
        // cannot go on before the window is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&demo.window()));
        QPushButton& main = MainButton(demo);
        Start(demo);
        TypeAFix(demo);
        press(main);
        ASSERT_EQ(LoggedRows(demo), 1);

        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused, &main) << "the focus is on a " << focused->metaObject()->className();
        // The letter goes to whichever widget has the focus. Had the focus stayed in the Event
        // box, the "y" would show up in this text.
        const std::string event = demo.core().Combo1.text;
        QTest::keyClicks(focused, "y");
        EXPECT_EQ(demo.core().Combo1.text, event);
    }
}

// The operator's input that queued up after the handler's last wait, as
// the window system delivers it once the handler is done.
using Gesture = std::function<void(QPushButton&)>;

// Posts the event instead of sending it: it stays in the queue until the event loop next runs,
// whereas a QTest click is delivered at once. The queue takes ownership of the event.
void PostMouse(QPushButton& button, QEvent::Type type)
{
    const QPointF centre = button.rect().center();
    QCoreApplication::postEvent(
        &button, new QMouseEvent(type, centre, button.mapToGlobal(centre), Qt::LeftButton,
                                 type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier));
}

void PostKey(QPushButton& button, QEvent::Type type)
{
    QCoreApplication::postEvent(&button, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, " "));
}

TEST(HeldWindow, InputQueuedWhileAHandlerRanIsDroppedWhenItEnds)
{
    const std::pair<const char*, Gesture> gestures[] = {
        {"a click",
         [](QPushButton& b) {
             PostMouse(b, QEvent::MouseButtonPress);
             PostMouse(b, QEvent::MouseButtonRelease);
         }},
        {"a double click",
         [](QPushButton& b) {
             // Qt reports the second press of a double click as an event type of its own, so the
             // sequence is press, release, double click, release.
             PostMouse(b, QEvent::MouseButtonPress);
             PostMouse(b, QEvent::MouseButtonRelease);
             PostMouse(b, QEvent::MouseButtonDblClick);
             PostMouse(b, QEvent::MouseButtonRelease);
         }},
        {"Space on the focused button",
         [](QPushButton& b) {
             PostKey(b, QEvent::KeyPress);
             PostKey(b, QEvent::KeyRelease);
         }},
    };
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        BriefWaits waits;
        // The bindings are handed to the window's constructor, before there is a button to point
        // to. The handler below therefore captures these two by reference, and they are filled in
        // afterwards.
        QPushButton* main = nullptr;
        Gesture queued;
        ui::Bindings bindings = ui::MainWindowBindings();
        // The real handler is wrapped so that the gesture is posted after its work but before it
        // returns, when no further wait of its own can take the events from the queue.
        for (ui::Binding& binding : bindings)
            if (binding.name == "Command1")
                binding.handler = [&](App& app, int index) {
                    Command1_Click(app, index);
                    // The gesture is taken out before it is called, so it is posted once. If a
                    // press did get through, the handler would run again and must not post
                    // another.
                    if (queued)
                        std::exchange(queued, {})(*main);
                };
        DemoWindow demo(waits, bindings);
        main = &MainButton(demo);
        // Taken before the start. By the time the gesture arrives the button records events, so a
        // press that got through could move these values.
        const int nextGridRow = demo.app().review.NextGridRow;
        const std::string orderOccupied = demo.app().recording.OrderOccupied;
        queued = gesture;

        Start(demo);
        // Runs the event loop for a while, so that anything still queued is delivered before the
        // checks rather than after them.
        QTest::qWait(50);

        EXPECT_EQ(main->text(), "RECORD EVENT");
        EXPECT_EQ(LoggedRows(demo), 0);
        EXPECT_EQ(demo.app().review.NextGridRow, nextGridRow);
        EXPECT_EQ(demo.app().recording.OrderOccupied, orderOccupied);
    }
}

TEST(HeldWindow, KeysTypedWhileAHandlerComputesAreKept)
{
    DemoWindow demo;
    auto* lat = Find<QLineEdit>(demo.window(), "Text1(3)");
    ASSERT_TRUE(lat);
    // The handler does nothing but post two key presses to the box, as if they were typed while it
    // was busy.
    demo.window().run([&] {
        for (const auto& [key, text] : {std::pair{Qt::Key_3, "3"}, std::pair{Qt::Key_2, "2"}})
            QCoreApplication::postEvent(lat, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    });
    QCoreApplication::processEvents();
    // Only the end is compared, since the box may already hold text. The core's copy has to follow
    // as well, or the keys would be on the screen alone.
    EXPECT_TRUE(lat->text().endsWith("32")) << lat->text().toStdString();
    EXPECT_TRUE(std::string_view(demo.core().Text1[3].text).ends_with("32")) << demo.core().Text1[3].text;
}

TEST(HeldWindow, AButtonPressedBeforeAHandlerAndLetGoDuringItSpringsBackWithoutAClick)
{
    using Act = std::function<void(QAbstractButton*)>;
    // Press and release are separate steps so that a whole handler run can be placed between them.
    struct Case {
        const char* name;
        const char* control;
        Act press;
        Act letGo;
    };
    const Case cases[] = {
        {"mouse", "Command1(4)", [](QAbstractButton* b) { QTest::mousePress(b, Qt::LeftButton); },
         [](QAbstractButton* b) { QTest::mouseRelease(b, Qt::LeftButton); }},
        {"Space", "Command1(4)", [](QAbstractButton* b) { QTest::keyPress(b, Qt::Key_Space); },
         [](QAbstractButton* b) { QTest::keyRelease(b, Qt::Key_Space); }},
        {"a double click on an option", "Option5(0)", [](QAbstractButton* b) { QTest::mouseDClick(b, Qt::LeftButton); },
         [](QAbstractButton* b) { QTest::mouseRelease(b, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BriefWaits waits;
        int clicks = 0;
        const auto click = [&](App&, int) { ++clicks; };
        // Both click handlers are replaced by a counter, so the window's real work cannot blur the
        // result.
        DemoWindow demo(waits,
                        {{"Command1", ui::ControlEvent::Click, click}, {"Option5", ui::ControlEvent::Click, click}});
        auto* button = Find<QAbstractButton>(demo.window(), c.control);
        ASSERT_TRUE(button);
        c.press(button);
        // A button that was not down could not spring back, and the case would prove nothing.
        ASSERT_TRUE(button->isDown());

        // A poll tick, say, that falls between the press and the release.
        waits.during = [&] { c.letGo(button); };
        // The handler only waits: 2 s become 100 ms, and the button is let go at 50 ms, in the
        // middle of the run.
        demo.window().run([&] { demo.app().ports.waits.wait(2s); });
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(button->isDown());

        // The hook is removed before the full click, which shows that the button is neither stuck
        // nor still ignoring input.
        waits.during = nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks, 1) << "the next click counts";
    }
}

TEST(HeldWindow, AQuestionShowsTheWindowAsItStandsAndTakesTheOperatorsAnswer)
{
    using Reply = std::function<void(QMessageBox&)>;
    const std::tuple<const char*, Reply, Answer> replies[] = {
        {"No clicked", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); },
         Answer::No},
        {"Enter on the default", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, Answer::Yes},
    };
    for (const auto& [name, reply, expected] : replies) {
        SCOPED_TRACE(name);
        DemoWindow demo;
        ui::QtDialogs dialogs{DriveMap()};
        // The handler changes the core, and the widgets have to show this before it ends. Calling
        // hold just before the box appears puts the new state on the screen, where the reply below
        // reads it.
        dialogs.setBeforeShow([&] { demo.window().hold(); });
        Seen seen;
        // A lambda names a structured binding only through a capture of its own on older clang.
        WhenShown<QMessageBox>([&, &reply = reply](QMessageBox& box) {
            seen = SeenOn(MainButton(demo));
            reply(box);
        });
        // Starts with an answer neither case expects, so a dialog that gave no answer cannot pass
        // by chance.
        Answer answer = Answer::Cancel;
        demo.window().run([&] {
            demo.core().Command1[0].text = "Saving Event";
            demo.core().Command1[0].enabled = false;
            answer = dialogs.show({"Navigation fields not updated!",
                                   "Navigation fields have not updated, record event anyways? Y/N", Buttons::YesNo,
                                   Icon::Exclamation});
        });
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(seen.caption, "Saving Event");
        EXPECT_FALSE(seen.enabled);
    }
}

} // namespace
} // namespace morvane::testing
