/*
 * Works the main window by keyboard alone: menu mnemonics, the keys that open menus, the Tab order
 * and Enter in a one-line box. TabWalk presses Tab from a given widget and collects the object
 * names it meets, and the order checks compare positions in that list. The window is activated
 * first where the focus matters, because Qt reports no focus widget otherwise.
 */
#include "demo_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <map>
#include <set>

namespace morvane::testing {
namespace {

// The object names met by pressing Tab (or Shift+Tab) from the first
// widget, until the walk comes back to it.
std::vector<std::string> TabWalk(QWidget& window, QWidget* first, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    window.activateWindow();
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> names;
    // The limit ends the walk if the focus gets caught somewhere and the first widget is not met
    // again.
    for (int step = 0; step < 200; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        // A combo box's text is the combo box.
        if (focus->parentWidget() && focus->parentWidget()->focusProxy() == focus)
            focus = focus->parentWidget();
        // Step 0 stands on the first widget itself, so coming back to it counts only from step 1
        // on.
        if (step > 0 && focus == first)
            break;
        names.push_back(focus->objectName().toStdString());
        // The key goes to the widget that really has the focus, which for an editable combo box is
        // the text field inside and not the box whose name was noted.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
    return names;
}

// A missing name fails the test but still gives a number, the length of the walk, so the caller's
// comparison can go on without reading past the end.
std::size_t Position(const std::vector<std::string>& walk, const std::string& name)
{
    const auto found = std::find(walk.begin(), walk.end(), name);
    EXPECT_NE(found, walk.end()) << name << " is never reached";
    return static_cast<std::size_t>(found - walk.begin());
}

TEST(Keyboard, TheMenusHaveMnemonicsThatKeepTheirWords)
{
    DemoWindow demo;
    QMainWindow& w = demo.window();
    QStringList top;
    for (QAction* action : w.menuBar()->actions())
        top << action->text();
    EXPECT_EQ(top, QStringList({"&File Settings", "&Config", "&Print"}));
    for (QMenu* menu : w.findChildren<QMenu*>()) {
        // Kept per menu, since mnemonics compete only within the menu that is open.
        std::set<QChar> letters;
        for (QAction* action : menu->actions()) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf('&');
            // Without an ampersand the index is -1 and the letter after it would be the wrong one,
            // so the test stops here.
            ASSERT_GE(amp, 0) << text.toStdString();
            EXPECT_TRUE(letters.insert(text[amp + 1].toUpper()).second)
                << menu->objectName().toStdString() << ": " << text.toStdString() << " shares its mnemonic";
        }
    }
}

TEST(Keyboard, F10AndAltOpenTheMenus)
{
    DemoWindow demo;
    QMainWindow& w = demo.window();
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_EQ(w.menuBar()->activeAction(), w.menuBar()->actions().front());
    // The menu bar is left again, so that Alt+C has to open its menu without help from F10.
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QMenu>(w, "mnuConfig")->isVisible(); }, 2000))
        << "Alt+C opens the Config menu";
    // An open popup holds on to mouse and keyboard, so it is closed before the window goes away.
    Find<QMenu>(w, "mnuConfig")->close();
}

TEST(Keyboard, TabGoesLeftToRightTopToBottomAndLeavesTheGrid)
{
    DemoWindow demo;
    QMainWindow& w = demo.window();
    const std::vector<std::string> walk = TabWalk(w, Find<QWidget>(w, "Text1(0)"));
    const std::vector<std::string> top = {"Text1(0)",       "Text1(5)",       "Combo3",         "Combo4",
                                          "Text1(1)",       "Text1(2)",       "Text1(3)",       "Text1(4)",
                                          "Text1(6)",       "Command1(0)",    "Combo1",         "Combo2",
                                          "cmdInitials(1)", "cmdInitials(0)", "cmdInitials(2)", "cmdInitials(3)",
                                          "Command1(2)",    "Command1(3)",    "Command2(1)"};
    // A shorter walk would put the end of the compared range past the end of the list.
    ASSERT_GE(walk.size(), top.size());
    EXPECT_EQ(std::vector<std::string>(walk.begin(), walk.begin() + static_cast<long>(top.size())), top);
    // The frames' options follow each other, frame by frame, left to right.
    EXPECT_LT(Position(walk, "Option5(2)"), Position(walk, "Option3(0)"));
    EXPECT_LT(Position(walk, "Option4(1)"), Position(walk, "optPST(0)"));
    EXPECT_LT(Position(walk, "Command2(6)"), Position(walk, "Command2(9)"));
    EXPECT_LT(Position(walk, "txtComments"), Position(walk, "EventLog"));
    // A table view uses Tab to move between its cells unless told otherwise, which would keep the
    // operator inside the grid.
    EXPECT_EQ(walk.back(), "EventLog") << "Tab leaves the grid and the walk comes round";

    // Every control the operator can use is reached.
    std::set<std::string> reached(walk.begin(), walk.end());
    // Controls that are hidden, disabled or not meant for Tab are passed over.
    for (Control* control : demo.core().controls()) {
        QWidget* widget = Find<QWidget>(w, control->objectName());
        if (widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            EXPECT_TRUE(reached.count(control->objectName())) << control->objectName();
        }
    }

    const std::vector<std::string> back = TabWalk(w, Find<QWidget>(w, "Text1(0)"), Qt::ShiftModifier);
    ASSERT_GE(back.size(), 2u);
    EXPECT_EQ(back[1], "EventLog") << "Shift+Tab goes back into the grid and out of it";
    EXPECT_NE(back[2], "EventLog");
}

TEST(Keyboard, EnterInAOneLineBoxMovesOn)
{
    DemoWindow demo;
    QMainWindow& w = demo.window();
    w.activateWindow();
    auto* cruise = Find<QLineEdit>(w, "Text1(0)");
    cruise->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cruise, Qt::Key_Return);
    // The same box that Tab reaches next in the walk above.
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(w, "Text1(5)"));
}

} // namespace
} // namespace morvane::testing
