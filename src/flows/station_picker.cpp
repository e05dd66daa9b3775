/*
 * Passes the Sta picker's own item list to the station file reader; LoadStationPicker discards
 * both the path and the outcome.
 */
#include "flows/station_picker.h"

namespace morvane {

StationsLoad LoadStationsOfLine(App& app, const std::string& lineText, std::string& path)
{
    return ReadStationsOfLine(app.ports.files, app.config, lineText, path, app.frmActivity.Combo4.items);
}

void LoadStationPicker(App& app)
{
    std::string path;
    LoadStationsOfLine(app, app.survey.StandardLine, path);
}

} // namespace morvane
