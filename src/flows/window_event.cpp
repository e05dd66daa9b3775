/*
 * Gathers the main window's boxes and the navigation, survey and recording state into one Event.
 * The view decides how the comment is composed and whether event and initials are trimmed; the
 * position comes from ShownFix, which tells a polled fix from one entered by hand.
 */
#include "flows/window_event.h"

#include "ground/text.h"

namespace morvane {

namespace {

// With "Comments: calm sea" in the box, U in the UTC box and Check2 set, the grid gets "calm
// sea;U", the local logs "calm sea" and the shared logs "calm sea;U;". Without the prefix the
// typed text is dropped: the grid gets nothing and both logs get ";U;".
std::string Comment(const FrmActivity& w, EventView view)
{
    const bool prefixed = Contains(w.txtComments.text, "Comments:");
    std::string typed = prefixed ? Trim(ReplaceAll(w.txtComments.text, "Comments:", "")) : "";
    switch (view) {
    case EventView::Grid:
        // One line, as the logs hold it.
        return prefixed ? OneLine(typed + ";" + w.Text1[6].text) : "";
    case EventView::LocalLogs:
        return prefixed ? typed : (w.Check2.value ? ";" + w.Text1[6].text + ";" : "");
    case EventView::SharedLogs:
        return typed + (w.Check2.value ? ";" + w.Text1[6].text + ";" : "");
    }
    return typed;
}

} // namespace

Fix ShownFix(const App& app)
{
    const FrmActivity& w = app.frmActivity;
    const std::string& lat = w.Text1[3].text;
    const std::string& lon = w.Text1[4].text;
    const auto& polled = app.nav.LastFix;
    // Both texts must equal the polled fix in the form ShowFix writes. One changed character in
    // either box makes the position a manual one, read back from the texts.
    if (polled && lat == FixText(*polled, 0, FixForm::Shown) && lon == FixText(*polled, 1, FixForm::Shown))
        return *polled;
    return FixOfText(lat, lon, FixStatus::Manual);
}

void ShowFix(FrmActivity& w, const Fix& fix)
{
    w.Text1[3].text = FixText(fix, 0, FixForm::Shown);
    w.Text1[4].text = FixText(fix, 1, FixForm::Shown);
}

Event EventOfWindow(const App& app, EventView view)
{
    const FrmActivity& w = app.frmActivity;
    const bool grid = view == EventView::Grid;
    Event e;
    e.cruise = w.Text1[0].text;
    e.number = w.Text1[5].text;
    e.standardLine = w.Combo3.text;
    e.standardStation = w.Combo4.text;
    e.calculatedLine = app.survey.CalculatedLine;
    e.calculatedStation = app.survey.CalculatedStation;
    // The logs stamp their own local time when they are written.
    e.localDate = w.Text1[1].text;
    e.localTime = w.Text1[2].text;
    e.position = ShownFix(app);
    e.activity = app.events.RecordActivity;
    e.event = grid ? w.Combo1.text : Trim(w.Combo1.text);
    e.initials = grid ? w.Combo2.text : Trim(w.Combo2.text);
    e.utcDate = app.nav.UtcDate;
    e.utcTime = app.nav.UtcTime;
    e.comment = Comment(w, view);
    e.orderOccupied = app.recording.OrderOccupied;
    return e;
}

} // namespace morvane
