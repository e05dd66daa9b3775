#include "flows/row_correction.h"

#include "flows/comment_box.h"
#include "flows/line_sta_modes.h"
#include "ground/fix.h"
#include "ground/text.h"
#include "review/edit_row.h"

namespace morvane {

namespace {

// The initials box lists only the watch's initials. Initials that are not
// listed leave the box's choice as it is and the status bar says so; the
// note stays, as the poll is stopped until the row is recorded.
void SelectInitials(App& app, const std::string& initials)
{
    FrmActivity& w = app.frmActivity;
    const std::string wanted = Trim(initials);
    for (const auto& item : w.Combo2.items) {
        if (Trim(item) == wanted) {
            w.Combo2.text = item;
            return;
        }
    }
    if (wanted.empty())
        return;
    const std::string kept = Trim(w.Combo2.text);
    w.StatusBar1.setText(1, "Initials " + wanted + " are not in the initials list; the initials box keeps " +
                                (kept.empty() ? "no initials" : kept));
}

} // namespace

void EventLog_DblClick(App& app)
{
    FrmActivity& w = app.frmActivity;
    Grid& grid = w.EventLog;
    const int row = grid.rowSel();
    // The header row holds no event to edit.
    if (row < grid.fixedRows() || row >= grid.rows())
        return;
    if (app.ports.dialogs.show({"Edit selected row-activity.", "Do you want to edit the entry you double-clicked? Y/N",
                                Buttons::YesNo, Icon::None}) != Answer::Yes)
        return;
    w.Timer1.enabled = false;

    grid.setRow(row);
    const Event e = EditedRowEvent(app.review, row);

    // In column order: the Station box's change handling may fill Lat and
    // Lon, which the row's own position then overwrites.
    w.Text1[5].text = e.number;
    w.Combo3.text = e.standardLine;
    SetStaPickerText(app, e.standardStation);
    w.Text1[1].text = e.localDate;
    w.Text1[2].text = e.localTime;
    w.Combo1.text = e.event;
    w.Text1[3].text = FixText(e.position, 0, FixForm::Shown);
    w.Text1[4].text = FixText(e.position, 1, FixForm::Shown);
    SelectInitials(app, e.initials);
    SetCommentsText(app, "Comments: " + e.comment);
    app.review.EditingRow = true;
}

} // namespace morvane
