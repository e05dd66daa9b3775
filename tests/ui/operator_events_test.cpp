/*
 * Plays an operator's typing, clicks and focus changes on the window's Qt widgets and checks what
 * arrives in the core's controls and which events the bound handlers get. Tests about events use
 * RecordedWindow, which puts a recorder in place of the core's handlers; the test on typed-over
 * text uses a plain DemoWindow, so the core's own handlers run there. A widget event has to update
 * the core control first, because the recorder then looks that control up and copies its text and
 * value. Rendering goes the other way, from core to widgets, and must leave the recorder empty.
 */
#include "demo_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <vector>

namespace morvane::testing {
namespace {

// What a bound handler saw when it ran: which control, and the core's
// state of that control at that moment.
struct Call {
    std::string name;
    ui::ControlEvent event;
    // Position within a control array, such as 1 for Text1(1); negative for a control that stands
    // alone.
    int index;
    std::string text;
    bool value;
};

// A window whose controls report every event to a recorder instead of the
// core's handlers.
class RecordedWindow {
public:
    RecordedWindow() : demo(Bindings()) {}

    // The calls of one control's handlers; clicks move the focus, so other
    // boxes report losing it meanwhile.
    std::vector<Call> of(const std::string& name) const
    {
        std::vector<Call> result;
        for (const Call& call : calls)
            if (call.name == name)
                result.push_back(call);
        return result;
    }

    // Must stay declared before demo. Members are built in this order and destroyed in reverse, so
    // an event raised while the window is starting up or closing still finds a live vector to
    // append to.
    std::vector<Call> calls;
    DemoWindow demo;

private:
    // Builds one recording handler per control and event pair. The handlers capture this, so they
    // are valid only as long as the RecordedWindow stays in place.
    ui::Bindings Bindings()
    {
        ui::Bindings bindings;
        const std::pair<const char*, ui::ControlEvent> bound[] = {
            {"Text1", ui::ControlEvent::Change},       {"Text1", ui::ControlEvent::LostFocus},
            {"txtComments", ui::ControlEvent::Change}, {"Combo1", ui::ControlEvent::Change},
            {"Combo2", ui::ControlEvent::Click},       {"Option5", ui::ControlEvent::Click},
            {"Option5", ui::ControlEvent::DblClick},   {"Check1", ui::ControlEvent::Click},
            {"EventLog", ui::ControlEvent::Click},
        };
        // The name is captured as a std::string because the lookup below appends to it, which two
        // plain character pointers could not do.
        for (const auto& [name, event] : bound)
            bindings.push_back(
                {name, event, [this, name = std::string(name), event = event](App& app, int index) {
                     // Control arrays are looked up by their indexed name: Text1 with index 1
                     // becomes "Text1(1)", while txtComments with a negative index is looked up as
                     // it is.
                     Control* control =
                         app.frmActivity.findControl(index < 0 ? name : name + "(" + std::to_string(index) + ")");
                     // Text and value are copied now, so later typing doesn't alter earlier
                     // records. A control that isn't found is recorded with empty text and false.
                     calls.push_back({name, event, index, control ? control->text : "", control && control->value});
                 }});
        return bindings;
    }
};

// Two keys give two Change calls, and the first already carries "2". If the handler ran before the
// core was updated, the records would lag one key behind and read "" and "2".
TEST(OperatorEvents, TypingUpdatesTheCoreBeforeTheChangeHandlerRuns)
{
    RecordedWindow r;
    auto* pstDate = Find<QLineEdit>(r.demo.window(), "Text1(1)");
    ASSERT_TRUE(pstDate);
    QTest::keyClicks(pstDate, "23");
    EXPECT_EQ(r.demo.core().Text1[1].text, "23");
    ASSERT_EQ(r.calls.size(), 2u);
    EXPECT_EQ(r.calls[1].index, 1);
    EXPECT_EQ(r.calls[1].event, ui::ControlEvent::Change);
    EXPECT_EQ(r.calls[0].text, "2");
    EXPECT_EQ(r.calls[1].text, "23");
}

// The box already holds "Comments: ", so the cursor moves to the end before typing. Return is a
// bare line feed inside the Qt editor, but the core must hold it as \r\n.
TEST(OperatorEvents, TypedCommentsKeepTheirLineEnds)
{
    RecordedWindow r;
    auto* comments = Find<QPlainTextEdit>(r.demo.window(), "txtComments");
    ASSERT_TRUE(comments);
    comments->moveCursor(QTextCursor::End);
    QTest::keyClicks(comments, "a");
    QTest::keyClick(comments, Qt::Key_Return);
    QTest::keyClicks(comments, "b");
    EXPECT_EQ(r.demo.core().txtComments.text, "Comments: a\r\nb");
    ASSERT_FALSE(r.calls.empty());
    EXPECT_EQ(r.calls.back().name, "txtComments");
}

TEST(OperatorEvents, ComboTextTypedOrPickedReachesTheCore)
{
    RecordedWindow r;
    auto* event = Find<QComboBox>(r.demo.window(), "Combo1");
    ASSERT_TRUE(event && event->lineEdit());
    // Start-up shows the first event of the list: type over it.
    QTest::keyClick(event->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    // With the old text selected, the first key replaces it; otherwise "NET" would be added to the
    // event shown at start-up.
    QTest::keyClicks(event->lineEdit(), "NET");
    EXPECT_EQ(r.demo.core().Combo1.text, "NET");

    auto* initials = Find<QComboBox>(r.demo.window(), "Combo2");
    ASSERT_TRUE(initials);
    // Typing in Combo1 has left Change records. Dropping them lets the check below demand exactly
    // one call for the Down key.
    r.calls.clear();
    QTest::keyClick(initials, Qt::Key_Down);
    EXPECT_EQ(r.demo.core().Combo2.text, r.demo.core().Combo2.items.at(1));
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].event, ui::ControlEvent::Click);
    EXPECT_EQ(r.calls[0].text, r.demo.core().Combo2.items.at(1));
}

// Clicks the same option twice. Only the first click changes the selection, so one Click is
// expected with index 2, and the value is already true when the handler sees it. The records are
// filtered by name because the mouse click may also make a text box report LostFocus.
TEST(OperatorEvents, ClickingAnOptionSelectsItInTheCoreAndPassesItsIndex)
{
    RecordedWindow r;
    auto* rough = Find<QRadioButton>(r.demo.window(), "Option5(2)");
    ASSERT_TRUE(rough);
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(rough, Qt::LeftButton);
    EXPECT_TRUE(r.demo.core().Option5[2].value) << "a second click keeps the option selected";
    EXPECT_TRUE(rough->isChecked());
    const auto calls = r.of("Option5");
    ASSERT_EQ(calls.size(), 1u) << "only becoming selected is a Click";
    EXPECT_EQ(calls[0].index, 2);
    EXPECT_TRUE(calls[0].value);
}

// The operator picks an option, types over what it put in its box, and
// clicks the same option again: what he typed stays.
TEST(OperatorEvents, AClickOnTheSelectedOptionKeepsWhatWasTypedSince)
{
    struct Case {
        const char* option;
        const char* box; // "Combo1" or "txtComments"
        const char* typed;
    };
    // Covers both target boxes, and comments typed with and without the "Comments: " prefix, so
    // that keeping the text doesn't depend on how it begins.
    const Case cases[] = {
        {"Option1(2)", "Combo1", "CTD AT DEPTH - cast 2"},
        {"Option3(0)", "txtComments", "net torn"},
        {"Option3(0)", "txtComments", "Comments: swell from the west"},
        {"Option4(1)", "txtComments", "Comments: lights off on deck"},
        {"Option5(1)", "txtComments", "Comments: extra cast for the students"},
    };
    // Each case gets a fresh window, so no selection or text carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + ", " + c.typed);
        DemoWindow demo;
        // The frame is made visible before the option is looked up and clicked.
        demo.window().run([&] { demo.core().frmSelectEvent.visible = true; });
        auto* option = Find<QRadioButton>(demo.window(), c.option);
        ASSERT_TRUE(option);
        QTest::mouseClick(option, Qt::LeftButton);
        ASSERT_TRUE(option->isChecked());

        // An editable combo box takes its typing in an inner line edit, so the keys are sent
        // there. The cast gives both branches the common type QWidget*, without which the
        // conditional would not compile.
        const bool event = std::string(c.box) == "Combo1";
        QWidget* box = event ? static_cast<QWidget*>(Find<QComboBox>(demo.window(), c.box)->lineEdit())
                             : Find<QPlainTextEdit>(demo.window(), c.box);
        ASSERT_TRUE(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, c.typed);
        // core is a reference and follows later changes, while typed is a copy taken before the
        // second click. Comparing the two at the end therefore shows whether that click rewrote
        // the text.
        const Control& core = event ? demo.core().Combo1 : demo.core().txtComments;
        const std::string typed = core.text;
        // Guards the final comparison: had the typing never reached the core, the text would also
        // be unchanged and the test would pass for nothing.
        ASSERT_NE(typed.find(c.typed), std::string::npos) << typed;

        QTest::mouseClick(option, Qt::LeftButton);
        EXPECT_EQ(core.text, typed);
        EXPECT_TRUE(option->isChecked());
    }
}

// Unlike an option, a check box reports Click both when it is set and when it is cleared. Two
// clicks give two calls, the second with the value false.
TEST(OperatorEvents, ACheckBoxClickTogglesItsValue)
{
    RecordedWindow r;
    r.demo.window().run([&] { r.demo.core().frmSelectMulti.visible = true; });
    auto* check = Find<QCheckBox>(r.demo.window(), "Check1(4)");
    ASSERT_TRUE(check);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(r.demo.core().Check1[4].value);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(r.demo.core().Check1[4].value);
    const auto calls = r.of("Check1");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].index, 4);
    EXPECT_FALSE(calls[1].value);
}

TEST(OperatorEvents, ADoubleClickFollowsTheFirstClick)
{
    RecordedWindow r;
    auto* standard = Find<QRadioButton>(r.demo.window(), "Option5(0)");
    ASSERT_TRUE(standard);
    // As the window system delivers it: a click, then a second press that
    // comes as the double click.
    QTest::mouseClick(standard, Qt::LeftButton);
    QTest::mouseDClick(standard, Qt::LeftButton);
    QTest::mouseRelease(standard, Qt::LeftButton);
    std::vector<ui::ControlEvent> events;
    // Only Option5's records count here; a text box losing the focus to the mouse would otherwise
    // add an entry to the sequence.
    for (const Call& call : r.of("Option5")) {
        events.push_back(call.event);
        EXPECT_EQ(call.index, 0);
    }
    // The release that ends the double click is no second click: removing a
    // comment phrase must not put it straight back.
    EXPECT_EQ(events, (std::vector<ui::ControlEvent>{ui::ControlEvent::Click, ui::ControlEvent::DblClick}));
}

TEST(OperatorEvents, LeavingABoxForAnotherReportsLostFocus)
{
    RecordedWindow r;
    r.demo.window().activateWindow();
    // Qt delivers focus changes only within the active window, so without this wait the box might
    // never report losing the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.demo.window()));
    auto* cruise = Find<QLineEdit>(r.demo.window(), "Text1(0)");
    auto* date = Find<QLineEdit>(r.demo.window(), "Text1(1)");
    ASSERT_TRUE(cruise && date);
    cruise->setFocus(Qt::MouseFocusReason);
    // Moving into the first box may itself make another box report LostFocus. Clearing here leaves
    // only the move from Text1(0) to Text1(1), which must be reported once, with the index of the
    // box that was left.
    r.calls.clear();
    date->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].event, ui::ControlEvent::LostFocus);
    EXPECT_EQ(r.calls[0].index, 0);
}

// Setting a widget's text, selection or check mark makes Qt emit change signals much as an
// operator's input does. The test changes one control of several kinds in the core, renders, and
// expects none of those signals to come back as an event.
TEST(OperatorEvents, RenderingNeverReachesTheHandlers)
{
    RecordedWindow r;
    FrmActivity& core = r.demo.core();
    core.Text1[1].text = "23-DEC-2026";
    core.txtComments.text = "Comments: calm";
    core.Combo1.items = {"CTD DEPLOYED"};
    core.Combo1.text = "CTD DEPLOYED";
    core.Combo2.text = core.Combo2.items.at(2);
    core.Option5[1].value = true;
    core.Check1[3].value = true;
    // Outside a handler, where nothing else would hold the handlers back.
    r.demo.window().render();
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(core.txtComments.text, "Comments: calm");
    // Shows that rendering did write to the widgets; without this, an empty record list could just
    // mean that nothing happened.
    EXPECT_EQ(Find<QLineEdit>(r.demo.window(), "Text1(1)")->text(), "23-DEC-2026");
}

TEST(OperatorEvents, ClickingALogRowSelectsThatGridRow)
{
    RecordedWindow r;
    auto* log = Find<QTableView>(r.demo.window(), "EventLog");
    ASSERT_TRUE(log);
    // visualRect gives viewport coordinates, so the click below goes to the viewport and not to
    // the table view itself.
    const QRect cell = log->visualRect(log->model()->index(2, 1));
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, cell.center());
    // The core's grid counts its header as row 0 and the Qt model does not, so the selected grid
    // row is the model row plus one.
    EXPECT_EQ(r.demo.core().EventLog.rowSel(), 3) << "model row 2 under the header row";
    EXPECT_EQ(r.of("EventLog").size(), 1u);
}

} // namespace
} // namespace morvane::testing
