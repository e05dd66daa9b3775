/*
 * Shows the station list from the grid fixture in its window and checks the cells, the headers and
 * three ways of closing it. The core form is loaded first and the Qt window is then built on the
 * same App. Closing hides the form but leaves it loaded, so the tests can show it again.
 */
#include "demo_window.h"
#include "flows/station_list_window.h"
#include "ui/frm_sta_list_window.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace morvane::testing {
namespace {

// The viewer on the grid fixture, run as the main window runs handlers:
// the handler, then a render.
struct StaListWindow {
    StaListWindow()
    {
        t.drives.copyFixture("grid", "C:\\Morvane\\");
        frmStaList_Load(t.app);
        // The lambda reads the window member when it is called, not when it is made. It must
        // therefore not run before make_unique has returned and the pointer is set.
        window = std::make_unique<ui::FrmStaListWindow>(t.app, [this](const std::function<void()>& handler) {
            handler();
            window->render();
            return true;
        });
        window->render();
    }
    void show()
    {
        mnuStaList_Click(t.app);
        window->render();
    }

    // Declared before window, so it is destroyed after it; the window was given t.app.
    TestApp t;
    std::unique_ptr<ui::FrmStaListWindow> window;
};

TEST(StationListWindow, ShowsTheStationsUnderTheirHeaders)
{
    StaListWindow s;
    ui::FrmStaListWindow& w = *s.window;
    EXPECT_FALSE(w.isVisible()) << "loaded hidden";
    EXPECT_EQ(w.objectName(), "frmStaList");
    EXPECT_EQ(w.windowTitle(), "Pelorin Station List (Reference Only - Order May Change)");

    s.show();
    EXPECT_TRUE(w.isVisible());
    auto* grid = Find<QTableView>(w, "msfStalst");
    ASSERT_TRUE(grid);
    const QAbstractItemModel& model = *grid->model();
    EXPECT_EQ(model.rowCount(), 114);
    EXPECT_EQ(model.columnCount(), 7);
    const QStringList headers = {"Order", "Line", "Sta", "DLat", "DLon", "StaType", "BotD"};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(model.headerData(col, Qt::Horizontal).toString(), headers[col]);
    const QStringList first = {"01", "93.3", "26.7", "32.9564", "117.3054", "STD", "230"};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(model.index(0, col).data().toString(), first[col]);
    // The order numbers start at 01 in row 0, so row 112 shows 113.
    EXPECT_EQ(model.index(112, 0).data().toString(), "113");
    EXPECT_EQ(grid->columnWidth(0), 40);
    EXPECT_EQ(grid->columnWidth(5), 100);
}

TEST(StationListWindow, ExitCloseFormAndTheCloseBoxHideIt)
{
    StaListWindow s;
    ui::FrmStaListWindow& w = *s.window;
    s.show();
    auto* exit = Find<QPushButton>(w, "Command1");
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->text(), "Exit");
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(s.t.app.frmStaList.visible);

    s.show();
    auto* close = Find<QAction>(w, "mnuCloseForm(0)");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->text(), "&Close Form");
    close->trigger();
    EXPECT_FALSE(w.isVisible());

    s.show();
    // This goes through Qt's close event, not through a control, and it has to clear the core's
    // visible flag as well.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(s.t.app.frmStaList.visible);
    EXPECT_TRUE(s.t.app.frmStaList.loaded);
}

} // namespace
} // namespace morvane::testing
