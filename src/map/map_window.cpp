/*
 * Opens and closes the cruise map and links its markers to the events grid. Opening refreshes the
 * track and the stations before the view is fitted, because the fit uses both.
 */
#include "map/map_window.h"

#include "map/projection.h"
#include "map/ship_track.h"
#include "map/survey_stations.h"
#include "ground/text.h"

namespace morvane {

void mnuCruiseMap_Click(App& app)
{
    FrmMap& map = app.frmMap;
    LoadTrack(app);
    map.stations = StandardStations(app);
    // Fitted once, so that reopening the map keeps the user's own pan and zoom.
    if (!map.fitted) {
        std::vector<GeoPoint> points = app.track.points;
        for (const MapStation& s : map.stations)
            points.push_back(s.position);
        if (app.track.ship)
            points.push_back(*app.track.ship);
        FitMap(map.view, points);
        map.fitted = true;
    }
    ++map.openings;
    map.visible = true;
}

void frmMap_MarkerClick(App& app, const std::string& eventNumber)
{
    Grid& grid = app.frmActivity.EventLog;
    // The grid's cell is trimmed but eventNumber is not; EventMarkers already trims the numbers it
    // stores. An event can be on the map and not in the grid's view, in which case the status bar
    // says so.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        if (Trim(grid.cell(row, 0)) == eventNumber && !eventNumber.empty()) {
            grid.setRow(row);
            grid.setRowSel(row);
            return;
        }
    app.frmActivity.StatusBar1.setText(
        1, "Event " + eventNumber + " is not in the grid's view: Config, Displayed Events, All Events shows it");
}

void frmMap_Close(App& app) { app.frmMap.visible = false; }

} // namespace morvane
