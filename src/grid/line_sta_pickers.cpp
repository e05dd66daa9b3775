/*
 * Takes over the line and station typed or picked by hand: in SELECT mode they become the survey's
 * calculated ones and are looked up in the station table.
 */
#include "grid/line_sta_pickers.h"

#include "grid/line_sta_modes.h"
#include "grid/station_list.h"
#include "ground/text.h"

namespace morvane {

void Combo4_Change(App& app)
{
    if (app.nav.PositionSource != "SELECT")
        return;
    FrmActivity& w = app.frmActivity;
    Survey& s = app.survey;
    s.CalculatedLine = Trim(w.Combo3.text);
    s.CalculatedStation = Trim(w.Combo4.text);
    // The last matching row wins; without one both boxes keep their text.
    for (int row = 1; row <= kStationsShown; ++row) {
        const auto& station = s.StationTable[static_cast<std::size_t>(row)];
        if (Trim(station[0]) == s.CalculatedLine && Trim(station[1]) == s.CalculatedStation) {
            w.Text1[3].text = station[2];
            w.Text1[4].text = "-" + station[3];
        }
    }
}

} // namespace morvane
