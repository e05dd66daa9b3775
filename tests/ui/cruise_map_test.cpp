/*
 * Sails a simulated ship through the demo logger and checks the cruise map and the event grid's
 * search. CruiseOnTheMap writes position sentences to a file, advances the test clock and polls,
 * so the track grows as it would in use; logEvent fills the grid and the event log file together.
 * The map test reads pixels at projected positions and clicks a marker, while the search test
 * compares rows of the filtered view with rows of the grid behind it.
 */
#include "demo_session.h"
#include "flows/position_poll.h"
#include "ground/cruise_files.h"
#include "ground/csv_row.h"
#include "map/projection.h"
#include "nmea_builder.h"
#include "flows/cruise_map.h"
#include "map/event_markers.h"
#include "map/ship_track.h"
#include "map/survey_stations.h"
#include "ui/map_canvas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace morvane::testing {
namespace {

const char* kPositionFile = "Q:\\Pelorin\\2026\\2612\\Events\\CurrPos.txt";
constexpr double kRadians = 3.14159265358979 / 180;

// The demo logger started, then steaming from station 93.3 30.0 at 10 knots
// on 290 degrees for `ticks` polls ten seconds apart; an event is logged in
// the grid at the ticks named.
struct CruiseOnTheMap {
    DemoSession demo;
    gps_sim::Fix fix;
    // Grid row of the next event, counted from 1 because row 0 is not used for events. It also
    // yields the event number, 56 + nextRow, so the first event logged is 57.
    int nextRow = 1;

    CruiseOnTheMap()
    {
        // The clock is set to 10:30:05 and the fix to 18:30:05 UTC, eight hours apart. steam()
        // advances both by the same step to keep that distance.
        demo.t.clock.set({2026, 12, 23, 10, 30, 5});
        fix.utc = std::chrono::sys_days(std::chrono::year(2026) / 12 / 23) + std::chrono::hours(18) +
                  std::chrono::minutes(30) + std::chrono::seconds(5);
        fix.latitude = 32.8464;
        fix.longitude = -117.5312;
        fix.knots = 10;
        fix.course = 290;
        writeFix();
        // The answer must be queued before the click, since the click raises the question.
        demo.t.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
        QTest::mouseClick(Find<QPushButton>(demo.window(), "Command1(0)"), Qt::LeftButton);
    }
    void writeFix()
    {
        demo.t.drives.write(kPositionFile,
                            gps_sim::PositionFileText(gps_sim::GgaSentence(fix), gps_sim::RmcSentence(fix)));
    }
    void steam(int ticks)
    {
        for (int k = 0; k < ticks; ++k) {
            // At 10 knots a ten-second tick covers 10 * 10 / 3600, about 0.028 NM, so 360 ticks
            // make 10 NM.
            const double nm = fix.knots * 10 / 3600;
            // One nautical mile is one minute of latitude, hence the division by 60. A minute of
            // longitude shrinks with the cosine of the latitude, so the eastward part is divided
            // by it. On course 290 the sine is negative and the longitude moves west.
            fix.latitude += nm / 60 * std::cos(fix.course * kRadians);
            fix.longitude += nm / 60 * std::sin(fix.course * kRadians) / std::cos(fix.latitude * kRadians);
            fix.utc += std::chrono::seconds(10);
            demo.t.clock.advance(std::chrono::seconds(10));
            writeFix();
            // The new fix and the advanced clock are in place before the poll, so it reads a
            // position matching the time.
            demo.window().run([this] { PollPosition(demo.app()); });
        }
    }
    void logEvent(const std::string& event)
    {
        const FrmActivity& w = demo.app().frmActivity;
        // The cells are copied before the row is written, from the boxes as the last poll left
        // them. An event therefore gets the position of the latest tick, not one of its own.
        const std::string cells[] = {std::to_string(56 + nextRow),
                                     w.Combo3.text,
                                     w.Combo4.text,
                                     w.Text1[1].text,
                                     w.Text1[2].text,
                                     event,
                                     w.Text1[3].text,
                                     w.Text1[4].text,
                                     "JRB",
                                     ""};
        demo.window().run([&] {
            for (int c = 0; c < 10; ++c)
                demo.app().frmActivity.EventLog.setCell(nextRow, c, cells[c]);
            // The increment comes after the cells are written, leaving NextGridRow on the first
            // free row and the next event number one higher.
            demo.app().review.NextGridRow = ++nextRow;
        });
        // The map shows the event log's events.
        const std::string log = CruiseFile(demo.app().config.DataDirectory, w.Text1[0].text, "Events.csv");
        const std::string row[] = {w.Text1[0].text, cells[0],        cells[1],        cells[2], cells[1], cells[2],
                                   cells[3],        cells[4],        cells[6],        cells[7], "",       event,
                                   "JRB",           w.Text1[1].text, w.Text1[2].text, "",       ""};
        // Binary mode keeps the line end as exactly CR LF on every platform. The temporary stream
        // closes at the end of the statement, so the row is on disk before the map reads the log.
        std::ofstream(demo.t.drives.native(log), std::ios::app | std::ios::binary) << CsvRow(row) << "\r\n";
    }
    // The map is a window of its own.
    QMainWindow* map()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmMap")
                return qobject_cast<QMainWindow*>(top);
        return nullptr;
    }
};

QColor PixelAt(QWidget& canvas, const GeoPoint& where, const MapView& view)
{
    const ScreenPoint p = ToScreen(view, where);
    // grab() paints the canvas afresh, so the pixel reflects the state at this call.
    const QImage picture = canvas.grab().toImage();
    return picture.pixelColor(QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))));
}

TEST(CruiseMap, ShowsTheStationsTheMovingShipAndTheEventsLogged)
{
    CruiseOnTheMap cruise;
    cruise.steam(1);
    cruise.logEvent("CTD DEPLOYED");
    cruise.steam(360);
    cruise.logEvent("BONGO DEPLOYED");
    cruise.steam(360);
    cruise.logEvent("STATION ARRIVAL");
    // The ticks add up to 1 + 360 + 360 + 180 = 901, about 25 NM, which the point count below
    // relies on.
    cruise.steam(180);

    cruise.demo.choose("mnuCruiseMap");
    QMainWindow* map = cruise.map();
    ASSERT_TRUE(map);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    EXPECT_EQ(map->windowTitle(), "Cruise Map");
    App& app = cruise.demo.app();
    EXPECT_GT(app.frmMap.stations.size(), 60u) << "the demo's standard stations";
    ASSERT_TRUE(app.track.ship);
    EXPECT_NEAR(*app.track.heading, 290, 1);
    EXPECT_NEAR(static_cast<double>(app.track.points.size()), 25u / kTrackSpacingNm / 10 * 10, 12u) << "25 NM sailed";

    // Around the track, with the stations beside it.
    std::vector<GeoPoint> around = app.track.points;
    // Adding the starting station to a copy of the track keeps it within the fitted area without
    // altering the track itself.
    around.push_back(GridPosition(93.3, 30.0));
    FitMap(app.frmMap.view, around);
    ZoomMap(app.frmMap.view, 0.4, {app.frmMap.view.width / 2.0, app.frmMap.view.height / 2.0});
    auto* canvas = Find<ui::MapCanvas>(*map, "picMap");
    ASSERT_TRUE(canvas);
    canvas->update();
    // update() only schedules a repaint; the wait runs the event loop so that it happens.
    QTest::qWait(50);

    const QColor ship = PixelAt(*canvas, *app.track.ship, app.frmMap.view);
    EXPECT_GT(ship.red(), 180);
    EXPECT_LT(ship.green(), 80);
    std::vector<EventMarker> markers;
    // Keeps the three events logged here, 57 to 59. The numbers compare as text, which gives the
    // right order for two-digit values. Index 1 is then the bongo tow, number 58.
    for (const EventMarker& m : CruiseMapEvents(app).markers)
        if (m.eventNumber >= "57" && m.eventNumber <= "59")
            markers.push_back(m);
    ASSERT_EQ(markers.size(), 3u);
    const Rgb bongo = ActivityColour("BONGO");
    const QColor marker = PixelAt(*canvas, markers[1].position, app.frmMap.view);
    EXPECT_EQ(marker, QColor(bongo.red, bongo.green, bongo.blue)) << "the bongo tow's marker, in its colour";

    // The ship moves on with the next ticks, and the chart follows it.
    const GeoPoint before = *app.track.ship;
    cruise.steam(30);
    QTest::qWait(50);
    EXPECT_NE(*app.track.ship, before);
    // The view is read again after the ship has moved, so the pixel is right even if the chart has
    // shifted.
    const QColor moved = PixelAt(*canvas, *app.track.ship, app.frmMap.view);
    EXPECT_GT(moved.red(), 180);

    // Saves a picture of the map only when the environment variable is set; other runs skip it.
    if (const char* picture = std::getenv("MORVANE_MAP_PICTURE")) {
        EXPECT_TRUE(map->grab().save(picture));
    }

    // A click on a marker selects the event's row in the grid.
    const ScreenPoint at = ToScreen(app.frmMap.view, markers[1].position);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(static_cast<int>(at.x), static_cast<int>(at.y)));
    EXPECT_EQ(app.frmActivity.EventLog.rowSel(), 2);
    auto* grid = Find<QTableView>(cruise.demo.window(), "EventLog");
    ASSERT_TRUE(grid);
    ASSERT_FALSE(grid->selectionModel()->selectedRows().isEmpty());
    // The grid counts its rows from 1 and the table model from 0, so grid row 2 is model row 1.
    EXPECT_EQ(grid->selectionModel()->selectedRows().front().row(), 1);
}

TEST(CruiseMap, TheSearchShowsTheMatchingRowsAndShowAllEveryRowAgain)
{
    CruiseOnTheMap cruise;
    cruise.logEvent("CTD DEPLOYED");
    cruise.logEvent("BONGO DEPLOYED");
    cruise.logEvent("CTD RECOVERED");
    auto* grid = Find<QTableView>(cruise.demo.window(), "EventLog");
    ASSERT_TRUE(grid);
    const int allRows = grid->model()->rowCount();
    const int eventWidth = grid->columnWidth(5);
    // Selects model row 2, the CTD RECOVERED event. Under the search it becomes the second of two
    // matches, so the selection must move to row 1 to stay on the same event.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 0)).center());
    QTest::keyClicks(Find<QLineEdit>(cruise.demo.window(), "txtFindAct"), "ctd");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(1, 5).data().toString(), "CTD RECOVERED");
    // The row selected before the search stays selected, the columns keep their widths.
    ASSERT_EQ(grid->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(grid->selectionModel()->selectedRows().front().row(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->columnWidth(5), eventWidth);

    // A row recorded meanwhile joins when it matches; a double click still edits the row it shows.
    cruise.logEvent("CTD DEPLOYED");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
    // The filtered rows are grid rows 1, 3 and 4, so a click on the second one must give grid row
    // 3 and not 2.
    EXPECT_EQ(cruise.demo.app().frmActivity.EventLog.rowSel(), 3);

    QTest::mouseClick(Find<QPushButton>(cruise.demo.window(), "cmdFindClear"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>(cruise.demo.window(), "txtFindAct")->text(), "");
    // allRows was taken before the fourth event, so the unfiltered model's count does not grow
    // when an event fills a row.
    EXPECT_EQ(grid->model()->rowCount(), allRows);
}

} // namespace
} // namespace morvane::testing
