/*
 * Tests the activity window beside a main window cut down to a comments box. Command2_Click opens
 * the form in the core and render() carries that over to the widgets. After that, button clicks
 * and close requests go through the runner given to the window, which can refuse them while
 * another handler is busy.
 */
#include "ui/frm_what_act_window.h"

#include "flows/activity_stages.h"
#include "test_app.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct FrmWhatActWindowTest : ::testing::Test {
    testing::TestApp t;
    QWidget mainWindow;
    QPlainTextEdit* comments = new QPlainTextEdit(&mainWindow);
    int redraws = 0;
    bool busy = false; // another handler is running
    // Runs a handler as the main window does, then draws the comments box.
    ui::FrmWhatActWindow window{t.app, &mainWindow, [this](const std::function<void()>& handler) {
                                    // Returning false says that the handler did not run. The core
                                    // is left untouched and redraws does not go up.
                                    if (busy)
                                        return false;
                                    handler();
                                    ++redraws;
                                    comments->setPlainText(QString::fromStdString(t.app.frmActivity.txtComments.text));
                                    return true;
                                }};

    FrmWhatActWindowTest()
    {
        comments->setObjectName("txtComments");
        mainWindow.resize(1000, 760);
        mainWindow.show();
    }
    QPushButton* button(int k) { return window.findChild<QPushButton*>(QString("Command1(%1)").arg(k)); }
    void openFromTheMainWindow()
    {
        Command2_Click(t.app, 9);
        window.render();
    }
};

TEST_F(FrmWhatActWindowTest, OpensWithTheCaptionsOfTheCore)
{
    EXPECT_FALSE(window.isVisible());
    openFromTheMainWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.objectName(), "frmWhatAct");
    EXPECT_EQ(window.windowTitle(), "What Activity?");
    ASSERT_NE(button(2), nullptr);
    EXPECT_EQ(button(2)->text(), "ADCP-EK60 ACQ STARTED");
    EXPECT_EQ(button(14)->text(), "CLOSE");
    EXPECT_EQ(button(10)->toolTip(), "ADD ADD'L INFO IN COMMENTS BOX");
    EXPECT_TRUE(button(0)->font().bold());
    EXPECT_EQ(button(0)->font().pointSize(), 12);
    EXPECT_LT(button(0)->x(), button(1)->x()) << "even indices on the left";
    EXPECT_EQ(button(0)->y(), button(1)->y());
    EXPECT_GT(button(14)->y(), button(13)->y());
}

TEST_F(FrmWhatActWindowTest, AButtonFillsTheEventBoxAndClosesTheWindow)
{
    openFromTheMainWindow();
    QTest::mouseClick(button(8), Qt::LeftButton);
    EXPECT_EQ(t.app.frmActivity.Combo1.text, "PERSONNEL EXCHANGE");
    EXPECT_FALSE(window.isVisible());
    // Opening calls the core and render() directly, past the runner, so the one redraw counted
    // here belongs to the click.
    EXPECT_EQ(redraws, 1);
}

TEST_F(FrmWhatActWindowTest, TheLastEventButtonHandsTheCommentsBoxTheCaret)
{
    t.app.frmActivity.txtComments.text = "Comments: old remark";
    openFromTheMainWindow();
    QTest::mouseClick(button(13), Qt::LeftButton);
    EXPECT_EQ(comments->toPlainText(), "Comments: ");
    // "Comments: " has 10 characters, so position 10 is right behind it, where typing goes on. The
    // old remark has been cleared.
    EXPECT_EQ(comments->textCursor().position(), 10);
    // Asked of the main window and not of the application, because the answer then does not depend
    // on which window is active.
    EXPECT_EQ(mainWindow.focusWidget(), comments);
    // The request is cleared once it has been served, so that it is not served a second time.
    EXPECT_FALSE(t.app.frmWhatAct.focusComments);
}

TEST_F(FrmWhatActWindowTest, TheCloseBoxClosesItInTheCore)
{
    openFromTheMainWindow();
    window.close();
    EXPECT_FALSE(t.app.frmWhatAct.visible);
    EXPECT_EQ(t.app.frmActivity.Combo1.text, "");
    EXPECT_EQ(redraws, 1);
}

TEST_F(FrmWhatActWindowTest, WhileAnotherHandlerRunsTheWindowStaysOpen)
{
    openFromTheMainWindow();
    busy = true;
    // Both the close request and the click are refused, so the window and the core must still
    // agree that the form is open.
    window.close();
    QTest::mouseClick(button(8), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(t.app.frmWhatAct.visible);
    EXPECT_EQ(t.app.frmActivity.Combo1.text, "");
}

TEST_F(FrmWhatActWindowTest, AskingAgainWhileOpenRaisesTheSameWindow)
{
    // The first line is a header, so button 0 takes its caption from the second. The file has to
    // be there before the first opening.
    t.drives.write("C:\\Morvane\\AncillaryEvents.txt", "Header\r\nFIRST EVENT\r\n");
    openFromTheMainWindow();
    openFromTheMainWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(t.app.frmWhatAct.bringToFront);
    // Two requests but one read: the second one uses the form that is already loaded.
    EXPECT_EQ(t.files.readsOf("C:\\Morvane\\AncillaryEvents.txt"), 1);
    EXPECT_EQ(button(0)->text(), "FIRST EVENT");
}

} // namespace
} // namespace morvane
