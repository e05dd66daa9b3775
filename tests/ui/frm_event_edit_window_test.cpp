/*
 * Clicks and types in the event list as an operator would, then follows the edits into the core's
 * list, the file on the test drives and the main window's combo box. Every test starts with
 * open(), which also finds the grid that the other helpers use. Rows count from 1 in the helpers
 * and in the core's list but from 0 in the Qt model, so the helpers convert them.
 */
#include "demo_session.h"
#include "ui/frm_event_edit_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace morvane::testing {
namespace {

struct FrmEventEditWindowTest : ::testing::Test {
    DemoSession demo;
    ui::FrmEventEditWindow& editor = demo.session().eventEditWindow();
    QTableView* grid = nullptr;

    void open()
    {
        demo.choose("mnuMakeEvFile");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        grid = Find<QTableView>(editor, "EventList");
        ASSERT_TRUE(grid);
    }
    void clickCell(int row, int col)
    {
        const QModelIndex cell = grid->model()->index(row - 1, col);
        // visualRect is in the viewport's coordinates, so the click goes to the viewport and not
        // to the grid itself. The cell has to be in view for the click to land on it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }
    QString shown(int row, int col) { return grid->model()->index(row - 1, col).data().toString(); }
};

TEST_F(FrmEventEditWindowTest, ShowsTheListInUseWithoutACloseBox)
{
    open();
    EXPECT_EQ(editor.objectName(), "frmEventEdit");
    EXPECT_EQ(editor.windowTitle(), "C:\\Morvane\\CruiseEvents.txt  Event List");
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(grid->model()->rowCount(), 30);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Event");
    EXPECT_EQ(shown(1, 0), "1");
    EXPECT_EQ(shown(30, 0), "30");
    EXPECT_EQ(shown(2, 1), "CTD DEPLOYED");
    EXPECT_EQ(grid->toolTip(), "EventList; User-editable");
    EXPECT_EQ(Find<QPushButton>(editor, "Command1(1)")->text(), "Save To New Event File");
}

TEST_F(FrmEventEditWindowTest, TypingEditsTheClickedCellInUpperCase)
{
    open();
    clickCell(2, 1);
    // Keys are added at the end of the cell: CTD DEPLOYED gets a space and an X, Backspace takes
    // the X away, and the 2 then follows the space that is left.
    QTest::keyClicks(grid, " x");
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClicks(grid, "2");
    EXPECT_EQ(shown(2, 1), "CTD DEPLOYED 2");
    EXPECT_EQ(demo.app().frmEventEdit.EventList.cell(2, 1), "CTD DEPLOYED 2");

    // The arrow keys move the cell that is typed into.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClicks(grid, "!");
    EXPECT_EQ(shown(3, 1), "CTD AT DEPTH!");
}

TEST_F(FrmEventEditWindowTest, UpdateWritesTheListAndTheMainWindowShowsItAtOnce)
{
    open();
    clickCell(1, 1);
    // The cell holds STATION ARRIVAL, 15 characters, so the last five presses fall on an empty
    // cell and must do no harm.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClicks(grid, "arrived on station");
    demo.t.dialogs.expect("Update exisiting Event File?", Answer::Yes);
    QTest::mouseClick(Find<QPushButton>(editor, "Command1(0)"), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    const auto written = SplitLines(demo.t.drives.read("C:\\Morvane\\CruiseEvents.txt"));
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written[0], "ARRIVED ON STATION");
    EXPECT_EQ(demo.t.dialogs.texts().back(),
              "C:\\Morvane\\CruiseEvents.txt updated with " + std::to_string(written.size()) + " events.");
    auto* event = Find<QComboBox>(demo.window(), "Combo1");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->itemText(0), "ARRIVED ON STATION");
    EXPECT_EQ(event->currentText(), "ARRIVED ON STATION");
}

TEST_F(FrmEventEditWindowTest, AskingToCloseGoesBackToTheLoggerAndKeepsTheEdits)
{
    open();
    clickCell(1, 1);
    QTest::keyClicks(grid, "X");
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(demo.app().frmEventEdit.visible);
    open();
    // Nothing was saved, so the X can only come from the list kept in memory; opening again must
    // not put the file's text back.
    EXPECT_EQ(shown(1, 1), "STATION ARRIVALX");
}

} // namespace
} // namespace morvane::testing
