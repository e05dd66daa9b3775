#include "map/map_window.h"

#include "map/projection.h"
#include "map/ship_track.h"
#include "map/survey_stations.h"

namespace morvane {

void mnuCruiseMap_Click(App& app)
{
    FrmMap& map = app.frmMap;
    LoadTrack(app);
    map.stations = StandardStations(app);
    if (!map.fitted) {
        std::vector<GeoPoint> points = app.track.points;
        for (const MapStation& s : map.stations)
            points.push_back(s.position);
        if (app.track.ship)
            points.push_back(*app.track.ship);
        FitMap(map.view, points);
        map.fitted = true;
    }
    map.visible = true;
}

void frmMap_MarkerClick(App& app, int row)
{
    Grid& grid = app.frmActivity.EventLog;
    if (row < grid.fixedRows() || row >= grid.rows())
        return;
    grid.setRow(row);
    grid.setRowSel(row);
}

void frmMap_Close(App& app) { app.frmMap.visible = false; }

} // namespace morvane
