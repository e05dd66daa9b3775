/*
 * Builds the main window on the demo program folder and checks both directions between it and its
 * core. At the start the widgets have to show what the core and the list files say; after that, a
 * handler passed to run changes core fields and the widgets follow, while clicks, keys and typing
 * on the widgets reach the core. Widgets are found by the names the core gives its controls.
 * Dialog answers are lined up before the action that asks, because the question comes up inside
 * that action.
 */
#include "demo_window.h"

#include "platform/files.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace morvane::testing {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Expected values are read from the demo's own files, so the tests follow the data instead of
// repeating it.
QStringList Lines(TempDrives& drives, const std::string& path)
{
    QStringList lines;
    for (const std::string& line : SplitLines(drives.read(path)))
        lines << Q(line);
    return lines;
}

QStringList ItemsOf(QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// Looks through the program's top-level widgets, hidden ones included. Null therefore means that
// no such window exists, not that it is closed.
QWidget* TopLevel(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name)
            return top;
    return nullptr;
}

TEST(MainWindow, AnotherWindowIsMadeWhenFirstOpenedAndKeptWhenClosed)
{
    DemoWindow demo;
    for (const char* name : {"frmCommCheck", "FrmEditCFG", "frmEventEdit", "frmMap", "frmStaList", "frmWhatAct"})
        EXPECT_FALSE(TopLevel(name)) << name;
    Find<QAction>(demo.window(), "mnuComSet")->trigger();
    QWidget* gps = TopLevel("frmCommCheck");
    ASSERT_TRUE(gps);
    EXPECT_TRUE(gps->isVisible());
    QTest::mouseClick(Find<QPushButton>(*gps, "Command2"), Qt::LeftButton);
    // Finding the same pointer again shows that closing only hides the window.
    EXPECT_EQ(TopLevel("frmCommCheck"), gps);
    EXPECT_FALSE(gps->isVisible());
}

TEST(MainWindow, ShowsTheLoadedDemoProgramFolder)
{
    DemoWindow demo;
    QWidget& w = demo.window();
    EXPECT_EQ(w.objectName(), "frmActivity");
    EXPECT_EQ(w.windowTitle(), "Pelorin 2612SH Morvane: Pelorin Event Log w/ GPS v0.1");
    EXPECT_EQ(w.size(), QSize(1009, 767));

    auto* start = Find<QPushButton>(w, "Command1(0)");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text(), "Start");

    const QStringList buttons = Lines(demo.t.drives, "C:\\Morvane\\Buttons.txt");
    // The loop below reads the first eight lines, so a shorter file has to stop the test here.
    ASSERT_GE(buttons.size(), 8);
    // Buttons count from 1 and lines from 0: Command2(1) shows the first line of the file.
    for (int k = 1; k <= 8; ++k) {
        auto* button = Find<QPushButton>(w, "Command2(" + std::to_string(k) + ")");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), buttons[k - 1]) << k;
    }

    const QStringList initials = Lines(demo.t.drives, "C:\\Morvane\\Watch.txt");
    ASSERT_EQ(initials.size(), 6);
    auto* combo2 = Find<QComboBox>(w, "Combo2");
    ASSERT_TRUE(combo2);
    EXPECT_EQ(ItemsOf(*combo2), initials);
    EXPECT_EQ(combo2->currentText(), initials[0]);
    // The list box takes all six initials, but just the first four are checked on buttons of their
    // own.
    for (int i = 0; i < 4; ++i) {
        auto* button = Find<QPushButton>(w, "cmdInitials(" + std::to_string(i) + ")");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), initials[i]) << i;
    }

    auto* line = Find<QComboBox>(w, "Combo3");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->currentText(), Lines(demo.t.drives, "C:\\Morvane\\Lines.txt").front());
    EXPECT_TRUE(demo.t.dialogs.shown.empty()) << "the demo starts without a message";
}

TEST(MainWindow, ShowsWhatTheListFilesSayRatherThanTheDesignCaptions)
{
    // The function passed in rewrites the list files before the window loads them.
    DemoWindow demo({}, [](TempDrives& drives) {
        // Three lines fill the first three buttons. Command2(4) has no line and keeps the caption
        // of the design.
        drives.write("C:\\Morvane\\Buttons.txt", "CTD\r\nSECCHI\r\nNEUSTON\r\n");
        // The blank line is dropped and not kept as an empty entry, so XYZ moves up to second
        // place and onto the second initials button.
        drives.write("C:\\Morvane\\Watch.txt", "ABC\r\n\r\nXYZ\r\n");
    });
    QWidget& w = demo.window();
    EXPECT_EQ(Find<QPushButton>(w, "Command2(3)")->text(), "NEUSTON");
    EXPECT_EQ(Find<QPushButton>(w, "Command2(4)")->text(), "PAIROVET");
    EXPECT_EQ(ItemsOf(*Find<QComboBox>(w, "Combo2")), QStringList({"ABC", "XYZ"}));
    EXPECT_EQ(Find<QPushButton>(w, "cmdInitials(1)")->text(), "XYZ");
}

TEST(MainWindow, StatusBarShowsTheDesignPanels)
{
    DemoWindow demo;
    // A core made on its own, with no program folder loaded, supplies the design values to compare
    // with.
    const FrmActivity design;
    auto* bar = Find<QStatusBar>(demo.window(), "StatusBar1");
    ASSERT_TRUE(bar);
    for (int n = 1; n <= StatusBar::kPanels; ++n) {
        auto* panel = Find<QLabel>(*bar, "Panels(" + std::to_string(n) + ")");
        ASSERT_TRUE(panel) << n;
        EXPECT_EQ(panel->text(), Q(design.StatusBar1.text(n))) << n;
        EXPECT_EQ(panel->toolTip(), Q(design.StatusBar1.panel(n).toolTip)) << n;
        // The tooltip's text is repeated as the accessible description, where a screen reader can
        // find it.
        EXPECT_EQ(panel->accessibleDescription(), Q(design.StatusBar1.panel(n).toolTip)) << n;
    }
}

// Each panel's left and right edge in the bar, panel 1 first.
std::vector<std::pair<int, int>> PanelEdges(QStatusBar& bar)
{
    std::vector<std::pair<int, int>> edges;
    for (int n = 1; n <= StatusBar::kPanels; ++n) {
        auto* panel = Find<QLabel>(bar, "Panels(" + std::to_string(n) + ")");
        // Mapped into the bar's own coordinates, so the edges can be compared even if a label sits
        // inside another widget.
        const QPoint left = panel->mapTo(&bar, QPoint(0, 0));
        edges.emplace_back(left.x(), left.x() + panel->width());
    }
    return edges;
}

TEST(MainWindow, TheStatusPanelsFitTheWindowAtEverySize)
{
    DemoWindow demo;
    QMainWindow& w = demo.window();
    auto* bar = Find<QStatusBar>(w, "StatusBar1");
    ASSERT_TRUE(bar);
    // The design width comes first, then a wider window and two narrower ones, where the panels
    // have to shrink to stay inside the bar.
    for (const int width : {1009, 1600, 640, 320}) {
        w.resize(width, w.height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->width() == w.width(); }, 2000)) << width;
        // The bar has its new width by now; this lets layout work that is still queued reach the
        // panels.
        QCoreApplication::processEvents();
        const auto edges = PanelEdges(*bar);
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const auto [left, right] = edges[k];
            EXPECT_GE(left, 0) << "panel " << k + 1 << " at " << width;
            EXPECT_LE(right, bar->width()) << "panel " << k + 1 << " at " << width;
            // The right edge is left plus width, one pixel past the panel, so panels that touch
            // have equal numbers. The last panel has no neighbour to compare with.
            if (k + 1 < edges.size()) {
                EXPECT_LE(right, edges[k + 1].first) << "panel " << k + 1 << " runs under the next at " << width;
            }
        }
        // The shares keep the design's proportion: panel 1 the widest, 2 and 3 alike.
        EXPECT_GT(edges[0].second - edges[0].first, edges[4].second - edges[4].first) << width;
        // One pixel of difference is allowed, because shares of the bar are rounded to whole
        // pixels.
        EXPECT_NEAR(edges[1].second - edges[1].first, edges[2].second - edges[2].first, 1) << width;
    }
}

TEST(MainWindow, EveryControlAndMenuIsFoundByItsNameOnce)
{
    DemoWindow demo;
    for (Control* control : demo.core().controls()) {
        QWidget* widget = Find<QWidget>(demo.window(), control->objectName());
        ASSERT_TRUE(widget) << control->objectName();
        const Geometry& g = control->geometry;
        EXPECT_EQ(widget->geometry(), QRect(g.left, g.top, g.width, g.height)) << control->objectName();
        // Compared through isHidden, the widget's own flag. isVisible would also be false for a
        // control whose frame is hidden, whatever the control itself says.
        EXPECT_EQ(widget->isHidden(), !control->visible) << control->objectName();
    }
    for (MenuItem* menu : demo.core().menus())
        EXPECT_TRUE(Find<QObject>(demo.window(), menu->name)) << menu->name;
    // Looked up as plain objects, since a timer is not a widget.
    for (const char* name : {"EventLog", "StatusBar1", "Timer1", "Timer2"})
        EXPECT_TRUE(Find<QObject>(demo.window(), name)) << name;
}

TEST(MainWindow, EachKindOfControlHasItsWidget)
{
    // An empty container stands for the window's client area. The class may be a base class,
    // because inherits accepts derived widgets too.
    struct Case {
        const char* name;
        const char* className;
        const char* container;
    };
    const Case cases[] = {
        {"Label1(0)", "QLabel", ""},
        {"Text1(0)", "QLineEdit", ""},
        {"txtComments", "QPlainTextEdit", ""},
        {"Combo1", "QComboBox", ""},
        {"Combo2", "QComboBox", ""},
        {"Command1(0)", "QPushButton", ""},
        {"Command2(9)", "QPushButton", ""},
        {"Option5(0)", "QRadioButton", "Frame5"},
        {"optPST(2)", "QRadioButton", "frmTime"},
        {"Check1(26)", "QCheckBox", "frmSelectMulti"},
        {"Frame5", "QGroupBox", ""},
        {"EventLog", "QTableView", ""},
    };
    DemoWindow demo;
    QWidget* clientArea = demo.window().centralWidget();
    for (const Case& c : cases) {
        QWidget* widget = Find<QWidget>(demo.window(), c.name);
        ASSERT_TRUE(widget) << c.name;
        EXPECT_TRUE(widget->inherits(c.className)) << c.name << " is a " << widget->metaObject()->className();
        // A control in a frame has to be a child of that frame's widget, as its position is
        // counted from there.
        const QWidget* holder = *c.container ? Find<QWidget>(demo.window(), c.container) : clientArea;
        EXPECT_EQ(widget->parentWidget(), holder) << c.name;
    }
    QWidget& w = demo.window();
    EXPECT_TRUE(Find<QComboBox>(w, "Combo1")->isEditable());
    EXPECT_FALSE(Find<QComboBox>(w, "Combo2")->isEditable());
    // Qt would otherwise clear the other radio buttons of the same parent by itself. With this
    // off, which options are set is left to the core.
    EXPECT_FALSE(Find<QRadioButton>(w, "Option5(0)")->autoExclusive());
    EXPECT_TRUE(Find<QLineEdit>(w, "Text1(5)")->isReadOnly());
    EXPECT_FALSE(Find<QLineEdit>(w, "Text1(0)")->isReadOnly());
    EXPECT_FALSE(Find<QPushButton>(w, "Command2(9)")->icon().isNull());
    EXPECT_TRUE(Find<QPushButton>(w, "Command1(0)")->font().bold());
    EXPECT_EQ(Find<QPushButton>(w, "Command1(0)")->font().pointSize(), 14);
    EXPECT_EQ(Find<QTableView>(w, "EventLog")->toolTip(), Q(demo.core().EventLog.toolTip));
}

TEST(MainWindow, MenusFollowTheMenuItems)
{
    DemoWindow demo;
    QWidget& w = demo.window();
    auto* file = Find<QMenu>(w, "mnuFile");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->title(), "&File Settings");
    auto* exit = Find<QAction>(w, "mnuExit");
    ASSERT_TRUE(exit);
    EXPECT_TRUE(file->actions().contains(exit));
    EXPECT_EQ(exit->text(), "E&xit") << "E is taken by EventNumber File";
    auto* help = Find<QAction>(w, "mnuNetwork");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    auto* standard = Find<QAction>(w, "mnuStndLine");
    ASSERT_TRUE(standard);
    EXPECT_TRUE(standard->isCheckable());
    EXPECT_TRUE(standard->isChecked());
    EXPECT_FALSE(Find<QAction>(w, "mnuCalcLine")->isChecked());
    // The caption comes from the configuration, with the ampersand put before its first character.
    EXPECT_EQ(Find<QAction>(w, "mnuEventNumFile")->text(), "&" + Q(demo.app().config.EventNumberPath));
}

TEST(MainWindow, F9StopsThePositionPoll)
{
    DemoWindow demo;
    auto* poll = Find<QTimer>(demo.window(), "Timer1");
    auto* clock = Find<QTimer>(demo.window(), "Timer2");
    ASSERT_TRUE(poll && clock);
    ASSERT_TRUE(poll->isActive());
    EXPECT_EQ(poll->interval(), demo.core().Timer1.interval);
    // Another key comes first, to show that it is F9 and not just any key that stops the poll.
    QTest::keyClick(&demo.window(), Qt::Key_A);
    EXPECT_TRUE(poll->isActive());
    QTest::keyClick(&demo.window(), Qt::Key_F9);
    EXPECT_FALSE(poll->isActive());
    // The second timer has to go on: F9 is for the poll alone.
    EXPECT_TRUE(clock->isActive());
}

TEST(MainWindow, ExitAsksAndClosesTheWindowOnlyOnYes)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // Each answer gets a window of its own, because Yes ends the program's run.
        DemoWindow demo;
        demo.t.dialogs.expect("Close Program? Y/N", answer);
        auto* exit = Find<QAction>(demo.window(), "mnuExit");
        ASSERT_TRUE(exit);
        exit->trigger();
        const bool yes = answer == Answer::Yes;
        ASSERT_EQ(demo.t.dialogs.shown.size(), 1u);
        EXPECT_EQ(demo.t.dialogs.shown[0].text, "Do you really want to quit? Y/N");
        EXPECT_EQ(demo.window().isVisible(), !yes);
        // After No the poll goes on as before; after Yes it has to stop along with the window.
        EXPECT_EQ(Find<QTimer>(demo.window(), "Timer1")->isActive(), !yes);
    }
}

TEST(MainWindow, TheCloseBoxAsksAsExitDoes)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        DemoWindow demo;
        demo.t.dialogs.expect("Close Program? Y/N", answer);
        // The question is asked and answered inside this call, so the outcome can be checked right
        // after it.
        demo.window().close();
        ASSERT_EQ(demo.t.dialogs.shown.size(), 1u);
        EXPECT_EQ(demo.window().isVisible(), answer == Answer::No);
        EXPECT_EQ(demo.app().ending, answer == Answer::Yes);
    }
}

TEST(MainWindow, StartTurnsTheMainButtonIntoRecordEvent)
{
    DemoWindow demo;
    demo.t.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    auto* start = Find<QPushButton>(demo.window(), "Command1(0)");
    ASSERT_TRUE(start);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(start->text(), "RECORD EVENT");
    EXPECT_EQ(start->toolTip(), Q(demo.core().Command1[0].toolTip));
}

TEST(MainWindow, TypedCommentsAreCleanedAsTheyAreTyped)
{
    DemoWindow demo;
    auto* comments = Find<QPlainTextEdit>(demo.window(), "txtComments");
    ASSERT_TRUE(comments);
    // The box starts with "Comments: ", and the typed text has to go after it.
    comments->moveCursor(QTextCursor::End);
    QTest::keyClicks(comments, "CTD;;x");
    // The second semicolon is dropped, so "CTD;;x" becomes "CTD;x". Core and widget are both
    // checked, since the cleaned text has to get back to the screen too.
    EXPECT_EQ(demo.core().txtComments.text, "Comments: CTD;x");
    EXPECT_EQ(comments->toPlainText(), "Comments: CTD;x");
}

TEST(MainWindow, RendersWhatAHandlerChanged)
{
    DemoWindow demo;
    FrmActivity& core = demo.core();
    // One handler changes a field of nearly every kind, and the widgets are compared after run has
    // returned. The result tells whether the handler was run at all.
    const bool ran = demo.window().run([&] {
        core.Caption = "Pelorin 2701RL Morvane";
        core.Command1[0].text = "RECORD EVENT";
        core.Command1[1].visible = true;
        core.Command1[3].enabled = false;
        core.Text1[5].text = "042";
        // The core breaks lines with CR LF, while the text box gives back a bare LF, as the check
        // below expects.
        core.txtComments.text = "Comments: CTD;\r\nwind 20 kn";
        core.Option5[1].value = true;
        core.optPST[0].value = false;
        core.Combo1.items = {"CTD DEPLOYED", "CTD RECOVERED"};
        core.Combo1.text = "CTD RECOVERED";
        core.Combo2.text = "TP";
        core.Command2[1].underline = true;
        core.Label1[0].geometry = {20, 2, 50, 16};
        core.frmSelectEvent.visible = true;
        core.mnuStndLine.checked = false;
        core.mnuCalcLine.checked = true;
        core.mnuExit.enabled = false;
        core.StatusBar1.setText(1, "Polling Q:\\Pelorin\\CurrPos.txt");
        core.StatusBar1.panel(4).width = 90;
        // Grid row 1 is the first data row, which the view's model counts as row 0.
        core.EventLog.setCell(1, 5, "CTD DEPLOYED");
        core.EventLog.setColWidth(5, 3000);
        core.Timer1.interval = 15000;
        core.Timer2.enabled = false;
    });
    ASSERT_TRUE(ran);
    QWidget& w = demo.window();
    EXPECT_EQ(w.windowTitle(), "Pelorin 2701RL Morvane");
    EXPECT_EQ(Find<QPushButton>(w, "Command1(0)")->text(), "RECORD EVENT");
    EXPECT_FALSE(Find<QPushButton>(w, "Command1(1)")->isHidden());
    EXPECT_FALSE(Find<QPushButton>(w, "Command1(3)")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(w, "Text1(5)")->text(), "042");
    EXPECT_EQ(Find<QPlainTextEdit>(w, "txtComments")->toPlainText(), "Comments: CTD;\nwind 20 kn");
    EXPECT_TRUE(Find<QRadioButton>(w, "Option5(1)")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(w, "optPST(0)")->isChecked());
    auto* event = Find<QComboBox>(w, "Combo1");
    EXPECT_EQ(ItemsOf(*event), QStringList({"CTD DEPLOYED", "CTD RECOVERED"}));
    EXPECT_EQ(event->currentText(), "CTD RECOVERED");
    // The text set in the core matches the second item, so that item has to be the current one,
    // not merely the same words.
    EXPECT_EQ(event->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(w, "Combo2")->currentText(), "TP");
    EXPECT_TRUE(Find<QPushButton>(w, "Command2(1)")->font().underline());
    EXPECT_EQ(Find<QLabel>(w, "Label1(0)")->geometry(), QRect(20, 2, 50, 16));
    EXPECT_TRUE(Find<QGroupBox>(w, "frmSelectEvent")->isVisible());
    EXPECT_FALSE(Find<QAction>(w, "mnuStndLine")->isChecked());
    EXPECT_TRUE(Find<QAction>(w, "mnuCalcLine")->isChecked());
    EXPECT_FALSE(Find<QAction>(w, "mnuExit")->isEnabled());
    EXPECT_EQ(Find<QLabel>(w, "Panels(1)")->text(), "Polling Q:\\Pelorin\\CurrPos.txt");
    // Turns panel 4's pixels into the core's units by taking panel 3 as 150 wide. If panel 3 has
    // 100 pixels and panel 4 has 60, the share is 90.
    const auto share = [&] {
        return Find<QLabel>(w, "Panels(4)")->width() * 150.0 / Find<QLabel>(w, "Panels(3)")->width();
    };
    // The bar is laid out later by the event loop, so the test waits for it. The margin of 3 takes
    // up the rounding to pixels.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(share() - 90) < 3; }, 2000))
        << "panel 4's share of the bar follows its width: " << share();
    auto* log = Find<QTableView>(w, "EventLog");
    EXPECT_EQ(log->model()->index(0, 5).data().toString(), "CTD DEPLOYED");
    // A width of 3000 at 15 units to a pixel gives 200.
    EXPECT_EQ(log->columnWidth(5), 200);
    EXPECT_EQ(Find<QTimer>(w, "Timer1")->interval(), 15000);
    EXPECT_FALSE(Find<QTimer>(w, "Timer2")->isActive());
}

TEST(MainWindow, ThePanelOfTheWaitingEventsShowsItsWholeText)
{
    DemoWindow demo;
    FrmActivity& core = demo.core();
    // Both texts go through the same window, so the panel has to make room for the longer one
    // after it has shown the shorter.
    for (const char* text :
         {"1 event waiting for the shared drive", "Forwarding 250 of 1,000 events to the shared drive"}) {
        ASSERT_TRUE(demo.window().run([&] { core.StatusBar1.setText(4, text); }));
        auto* panel = Find<QLabel>(demo.window(), "Panels(4)");
        // The width the text needs is measured in the panel's own font, and the layout is given
        // time to reach it.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return panel->width() >= panel->fontMetrics().horizontalAdvance(text); }, 2000))
            << text << ": " << panel->width() << " px";
    }
}

TEST(MainWindow, TheWindowFollowsTheCoresVisibleFlag)
{
    DemoWindow demo;
    demo.window().run([&] { demo.core().visible = false; });
    EXPECT_FALSE(demo.window().isVisible());
    // A handler still runs while the window is hidden; otherwise the core could not bring it back.
    demo.window().run([&] { demo.core().visible = true; });
    EXPECT_TRUE(demo.window().isVisible());
}

} // namespace
} // namespace morvane::testing
