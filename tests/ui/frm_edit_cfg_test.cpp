/*
 * Drives the configuration editor with real key presses and clicks, and checks the widgets, the
 * running program's settings and the file on the test drives. Each test opens the window from the
 * main window's menu and reaches its controls by object name. An answer to a dialog has to be
 * queued before the click that raises it. Saving writes the file and asks about a restart: Yes
 * replaces the App and its windows, while No leaves the running program on its old settings.
 */
#include "demo_session.h"
#include "ui/frm_edit_cfg_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace morvane::testing {
namespace {

const char* const kConfig = "C:\\Morvane\\Morvane.cfg";

struct FrmEditCFGTest : ::testing::Test {
    DemoSession demo;
    // Taken from demo, so demo has to be declared first. A restart makes new windows, which is why
    // the restart test asks the session for the editor again afterwards instead of using this
    // reference.
    ui::FrmEditCFGWindow& editor = demo.session().editCfgWindow();

    template <class T> T* control(const std::string& name) { return Find<T>(editor, name); }
    // A failed ASSERT in here returns from this helper only; the calling test goes on.
    void open()
    {
        demo.choose("mnuEditCfg");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }
    // Types over a box's text, as an operator does.
    void typeInto(const std::string& name, const QString& text)
    {
        auto* box = control<QLineEdit>(name);
        ASSERT_TRUE(box);
        // Taking the focus also takes it away from the box typed into before, so that box's
        // handling of being left runs here, ahead of the new text. Selecting everything makes the
        // first key replace the old text instead of adding to it.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TEST_F(FrmEditCFGTest, OpensFromTheConfigMenuFilledFromTheSettings)
{
    EXPECT_FALSE(editor.isVisible());
    open();
    EXPECT_EQ(editor.objectName(), "FrmEditCFG");
    EXPECT_EQ(editor.windowTitle(), "C:\\Morvane.cfg Current Settings");
    EXPECT_TRUE(demo.window().isVisible()) << "the main window stays usable";
    EXPECT_EQ(control<QLineEdit>("Text1(2)")->text(), "2612SH");
    EXPECT_EQ(control<QLineEdit>("Text1(3)")->text(), "Q:\\Pelorin\\2026\\2612\\Events\\");
    EXPECT_EQ(control<QLineEdit>("Text1(21)")->text(), "PST");

    auto* source = control<QComboBox>("Combo1(1)");
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isEditable());
    EXPECT_EQ(source->currentText(), "NETWORK");
    QStringList choices;
    for (int i = 0; i < source->count(); ++i)
        choices << source->itemText(i);
    EXPECT_EQ(choices, QStringList({"NETWORK", "GPS", "MET", "SCS", "UDP", "KNORR", "JD"}));

    auto* julian = control<QLabel>("Label1(20)");
    ASSERT_TRUE(julian);
    EXPECT_EQ(julian->text(), "Julian format | Events Select:");
    EXPECT_TRUE(julian->alignment() & Qt::AlignRight);
    // The label has to end left of the box and share its top edge, so that its right-aligned text
    // sits directly beside the box.
    EXPECT_LT(julian->x() + julian->width(), control<QComboBox>("Combo1(5)")->x());
    EXPECT_EQ(julian->y(), control<QComboBox>("Combo1(5)")->y());
    EXPECT_EQ(control<QLabel>("Label1(16)")->toolTip(),
              "STANDARD is standard line.sta; CALC is calculated line.sta; SELECT is manual selection of Line.Sta");
    EXPECT_EQ(control<QLineEdit>("Text1(21)")->toolTip(),
              "PST is uncorrected; PDT = computer time +1; UTC = computer time +8");
    EXPECT_EQ(control<QLabel>("Label1(21)")->toolTip(), "");
    EXPECT_EQ(control<QLineEdit>("Text1(18)")->toolTip(), "File that fills in the Comment Options");
    EXPECT_EQ(control<QPushButton>("Command1(0)")->text(), "Update/Save");
    EXPECT_EQ(control<QPushButton>("Command1(1)")->text(), "Close Window");
    // findChildren searches the whole tree, so the widgets Qt makes inside the combo boxes are
    // checked too.
    for (QWidget* widget : editor.findChildren<QWidget*>())
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), 7.5) << widget->objectName().toStdString();
    EXPECT_EQ(QFontInfo(editor.font()).styleHint(), QFont::SansSerif);
}

TEST_F(FrmEditCFGTest, LeavingABoxAfterANewStudySetsUpTheNewCruise)
{
    open();
    // The values expected below all come from this text: 27 gives the year folder 2027, 2701 the
    // cruise folder under it, and the prefix 2701 is the study without its SH.
    typeInto("Text1(2)", "2701SH");
    demo.t.dialogs.expect("Enter the new cruise number as YYMMSS", Answer::Yes);
    // Clicking another box takes the focus off Text1(2), and that is what raises the question.
    // Update/Save is not pressed in this test, so the new prefix reaches the configuration without
    // it.
    QTest::mouseClick(control<QLineEdit>("Text1(9)"), Qt::LeftButton);
    EXPECT_EQ(demo.t.dialogs.texts(), std::vector<std::string>({"Setup new cruise? Y/N"}));
    EXPECT_EQ(control<QLineEdit>("Text1(3)")->text(), "Q:\\Pelorin\\2027\\2701\\Events\\");
    EXPECT_EQ(control<QLineEdit>("Text1(4)")->text(), "Q:\\Pelorin\\2027\\2701\\Events\\");
    EXPECT_EQ(demo.app().config.CruisePrefix, "2701");
}

TEST_F(FrmEditCFGTest, UpdateSaveAndYesRestartsTheMainWindowOnTheNewConfiguration)
{
    // What the running program holds and a fresh start does not.
    const std::string commentsAtStart = demo.app().frmActivity.txtComments.text;
    auto* comments = Find<QPlainTextEdit>(demo.window(), "txtComments");
    ASSERT_TRUE(comments);
    // With the caret at the end, the keys are added after the starting text.
    comments->moveCursor(QTextCursor::End);
    QTest::keyClicks(comments, "typed before the restart");
    // Without this change the later comparison with commentsAtStart would prove nothing.
    ASSERT_NE(demo.app().frmActivity.txtComments.text, commentsAtStart);
    // QPointer turns null when the window is destroyed. A plain pointer would keep its old value
    // and could not show that.
    const QPointer<QWidget> windowBefore = &demo.window();
    open();
    typeInto("Text1(1)", "Pelorin Spring");
    typeInto("Text1(9)", "20000");
    demo.t.dialogs.expect("Restart Program?", Answer::Yes);
    // The spy watches the session, which lives through the restart. wait() counts only signals
    // that come while it is waiting, so the restart has to happen from the event loop, after the
    // click has been handled.
    QSignalSpy restarted(&demo.session(), &ui::LoggerSession::restarted);
    QTest::mouseClick(control<QPushButton>("Command1(0)"), Qt::LeftButton);
    ASSERT_TRUE(restarted.wait(2000));

    // The first line of the file, index 0 here, is the setting with index 1.
    EXPECT_EQ(SplitLines(demo.t.drives.read(kConfig)).at(0), "Pelorin Spring");
    App& after = demo.app();
    EXPECT_TRUE(windowBefore.isNull()) << "the old main window is gone";
    EXPECT_EQ(after.frmActivity.txtComments.text, commentsAtStart) << "the run-time state is made anew";
    EXPECT_EQ(Find<QPlainTextEdit>(demo.window(), "txtComments")->toPlainText().toStdString(), commentsAtStart);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&demo.window()));
    EXPECT_EQ(after.config.Settings[1], "Pelorin Spring");
    EXPECT_EQ(after.config.Settings[9], "20000");
    EXPECT_EQ(demo.window().windowTitle(), "Pelorin Spring 2612SH Morvane: Pelorin Event Log w/ GPS v0.1");
    EXPECT_EQ(Find<QPushButton>(demo.window(), "Command1(0)")->text(), "Start");
    auto* poll = Find<QTimer>(demo.window(), "Timer1");
    ASSERT_TRUE(poll);
    EXPECT_TRUE(poll->isActive());
    // Compared with a newly constructed form, so the test follows the default interval instead of
    // repeating its number.
    EXPECT_EQ(poll->interval(), FrmActivity().Timer1.interval);
    EXPECT_FALSE(after.restartRequested);
    EXPECT_FALSE(demo.session().editCfgWindow().isVisible());

    // The new windows are the session's: the editor opens again, filled anew.
    demo.choose("mnuEditCfg");
    EXPECT_TRUE(demo.session().editCfgWindow().isVisible());
    EXPECT_EQ(Find<QLineEdit>(demo.session().editCfgWindow(), "Text1(9)")->text(), "20000");
}

TEST_F(FrmEditCFGTest, UpdateSaveAndNoKeepsTheRunningProgram)
{
    App* const before = &demo.app();
    open();
    typeInto("Text1(1)", "Pelorin Spring");
    demo.t.dialogs.expect("Restart Program?", Answer::No);
    QTest::mouseClick(control<QPushButton>("Command1(0)"), Qt::LeftButton);
    // Gives the event loop time to run, so that a restart queued for later would show up in the
    // checks below.
    QTest::qWait(50);
    EXPECT_EQ(&demo.app(), before);
    EXPECT_FALSE(editor.isVisible());
    // The file is written whatever the answer: after No it holds the new name while the running
    // settings still have the old one.
    EXPECT_EQ(demo.app().config.Settings[1], "Pelorin");
    EXPECT_EQ(SplitLines(demo.t.drives.read(kConfig)).at(0), "Pelorin Spring");
}

TEST_F(FrmEditCFGTest, TheCloseBoxClosesWithoutWriting)
{
    // The whole text is kept, so a change to any line of the file would be noticed, not just one
    // to the edited setting.
    const std::string config = demo.t.drives.read(kConfig);
    open();
    typeInto("Text1(1)", "Pelorin Spring");
    editor.close();
    EXPECT_FALSE(demo.app().frmEditCFG.visible);
    EXPECT_EQ(demo.t.drives.read(kConfig), config);
    EXPECT_TRUE(demo.t.dialogs.shown.empty());
}

} // namespace
} // namespace morvane::testing
