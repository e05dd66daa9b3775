/*
 * Copies a listed station's position into the boxes in selected mode; in another mode, or with an
 * unlisted station, the boxes stay unchanged.
 */
#include "flows/line_sta_pickers.h"

#include "grid/station_list.h"

namespace morvane {

void Combo4_Change(App& app)
{
    if (app.nav.PositionSource != "SELECT")
        return;
    FrmActivity& w = app.frmActivity;
    if (const auto listed = PickStation(app.survey, w.Combo3.text, w.Combo4.text)) {
        w.Text1[3].text = listed->latitude;
        w.Text1[4].text = listed->longitude;
    }
}

} // namespace morvane
