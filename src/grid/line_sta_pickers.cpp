#include "line_sta_pickers.h"

#include "line_sta_modes.h"
#include "nav/pc_clock.h"
#include "station_files.h"
#include "station_list.h"
#include "text.h"

namespace morvane {

void Combo3_Click(App& app)
{
    FrmActivity& w = app.frmActivity;
    std::string path;
    switch (LoadStationsOfLine(app, w.Combo3.text, path)) {
    case StationsLoad::Failed:
        app.ports.dialogs.show(Notice((app.ports.files.exists(path) ? "Unable to read " : "Unable to find ") + path));
        return;
    case StationsLoad::Loaded:
        SetStaPickerText(app, w.Combo4.items.empty() ? std::string() : w.Combo4.items.front());
        break;
    case StationsLoad::NoFile:
        break;
    }

    if (!w.mnuSelectLine.checked && w.mnuAuto.checked) {
        const Answer answer = app.ports.dialogs.show(
            {"Turn off Line.Sta Calculation?",
             "Line & Station are automatically calculated from Lat & Lon. Disable feature? Y/N", Buttons::YesNo,
             Icon::Information});
        if (answer == Answer::Yes) {
            EnterSelectedMode(app, false);
            Combo4_Change(app);
        }
        return;
    }
    if (app.nav.PositionSource != "SELECT" && w.mnuSelectLine.checked && !w.mnuAuto.checked) {
        const Answer answer = app.ports.dialogs.show(
            {"Turn off Line.Sta Auto-Calculation?",
             "Line & Station are automatically calculated from Lat & Lon. Disable feature? Y/N (YES = OFF; NO = "
             "TEMPORARILY OFF",
             Buttons::YesNoCancel, Icon::Information});
        if (answer == Answer::No) {
            CheckLineStaMode(app, LineStaMode::Selected);
        } else if (answer == Answer::Yes) {
            EnterSelectedMode(app, true);
            Combo4_Change(app);
        }
    }
}

void Combo4_Change(App& app)
{
    if (app.nav.PositionSource != "SELECT")
        return;
    FrmActivity& w = app.frmActivity;
    Survey& s = app.survey;
    s.CalculatedLine = Trim(w.Combo3.text);
    s.CalculatedStation = Trim(w.Combo4.text);
    for (int row = 1; row <= kStationsShown; ++row) {
        const auto& station = s.StationTable[static_cast<std::size_t>(row)];
        if (Trim(station[0]) == s.CalculatedLine && Trim(station[1]) == s.CalculatedStation) {
            w.Text1[3].text = station[2];
            w.Text1[4].text = "-" + station[3];
        }
    }
}

void Combo4_Click(App& app)
{
    if (app.nav.PositionSource != "SELECT")
        return;
    Combo4_Change(app);
    FrmActivity& w = app.frmActivity;
    if (!w.mnuSelectLine.checked) {
        CheckLineStaMode(app, LineStaMode::Selected);
        w.mnuAuto.checked = false;
        app.survey.ManualLineSta = true;
    }
    ShowManualClock(app);
}

} // namespace morvane
