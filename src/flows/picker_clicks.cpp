/*
 * Keeps the Event box and its option buttons or check boxes in step in both directions. A click on
 * a control can put an entry into Combo1; a pick in Combo1 sets the control with the same caption
 * through SelectEventOption or SetEventCheckBox. Those two do nothing when the control already has
 * the wanted state, so a repeated pick does not run the click again.
 */
#include "flows/picker_clicks.h"

#include "events/event_pickers.h"
#include "flows/comment_box.h"

#include <vector>

namespace morvane {

namespace {

void ShowEntry(App& app, int k)
{
    Control& combo = app.frmActivity.Combo1;
    // An index outside the list leaves the Event box as it is.
    if (k >= 0 && k < static_cast<int>(combo.items.size()))
        combo.text = combo.items[static_cast<std::size_t>(k)];
}

} // namespace

void Option1_Click(App& app, int k)
{
    for (Control& option : app.frmActivity.Option1)
        option.value = option.index == k;
    ShowEntry(app, k);
}

void SelectEventOption(App& app, int k)
{
    if (!app.frmActivity.Option1[k].value)
        Option1_Click(app, k);
}

void Check1_Click(App& app, int k)
{
    FrmActivity& w = app.frmActivity;
    std::vector<bool> checked;
    for (const Control& box : w.Check1)
        checked.push_back(box.value);
    const CheckBoxChange change = CheckBoxClicked(checked, k, w.Check1[k].text, w.txtComments.text);
    if (change.entry)
        ShowEntry(app, *change.entry);
    if (change.comments)
        SetCommentsText(app, *change.comments);
}

void SetEventCheckBox(App& app, int k, bool checked)
{
    Control& box = app.frmActivity.Check1[k];
    if (box.value == checked)
        return;
    // Set before the Click, which collects the values of the boxes and expects box k to hold its
    // new state.
    box.value = checked;
    Check1_Click(app, k);
}

void Combo1_Click(App& app)
{
    FrmActivity& w = app.frmActivity;
    const bool checkBoxes = app.events.CheckBoxMode;
    const int last = LastPickerEntry(app.events);
    // The text is copied: selecting a control sets the Event box again.
    const std::string picked = w.Combo1.text;
    for (int i = 0; i <= last; ++i) {
        if (checkBoxes) {
            if (w.Check1[i].text == picked)
                SetEventCheckBox(app, i, true);
        } else if (w.Option1[i].text == picked) {
            SelectEventOption(app, i);
        }
    }
}

} // namespace morvane
