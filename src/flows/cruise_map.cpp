/*
 * Opens and hides the map, gathers its event markers from the cruise log and turns a click on a
 * marker into a selection in the events grid. Each opening loads the track and the stations anew,
 * but the view is fitted only once.
 */
#include "flows/cruise_map.h"

#include "flows/search_boxes.h"
#include "flows/track_keeping.h"
#include "ground/cruise_files.h"
#include "map/projection.h"
#include "map/survey_stations.h"
#include "review/event_log_rows.h"

namespace morvane {

void mnuCruiseMap_Click(App& app)
{
    FrmMap& map = app.frmMap;
    LoadTrack(app);
    map.stations = StandardStations(app.ports.files, app.config, app.survey);
    if (!map.fitted) {
        // A copy, so that the stations and the ship's position added for the fit do not enter the
        // track itself.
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

MapEvents CruiseMapEvents(const App& app)
{
    return CruiseMapEvents(app.ports.files, app.config, CruiseName(app.frmActivity.Text1[0].text),
                           SearchOfBoxes(app.frmActivity.search));
}

void frmMap_MarkerClick(App& app, const std::string& eventNumber)
{
    if (const auto row = RowOfEvent(app.review, eventNumber)) {
        Grid& grid = app.frmActivity.EventLog;
        // The row and the end of the selection get the same value, so the selection is that one
        // row.
        grid.setRow(*row);
        grid.setRowSel(*row);
        return;
    }
    app.frmActivity.StatusBar1.setText(
        1, "Event " + eventNumber + " is not in the grid's view: Config, Displayed Events, All Events shows it");
}

void frmMap_Close(App& app) { app.frmMap.visible = false; }

} // namespace morvane
