/*
 * Joins the activity and stage buttons of the main window to the stage rules. The cues are copied
 * out of the controls, passed with app.events to ChooseActivity or NextStage, and the cues that
 * come back are written to the controls. CuesOf and ShowCues must cover the same fields: one that
 * is only written would be reset to its default at each step.
 */
#include "flows/activity_stages.h"

#include "events/activity_buttons.h"
#include "events/event_stage.h"
#include "flows/manual_line_sta.h"
#include "flows/picker_clicks.h"
#include "flows/what_act_clicks.h"

namespace morvane {

namespace {

ActivityCues CuesOf(const FrmActivity& w)
{
    ActivityCues cues;
    cues.eventText = w.Combo1.text;
    // Slots are numbered like the buttons, from 1; slot 0 is not filled.
    for (int i = 1; i <= 8; ++i)
        cues.activityUnderlined[static_cast<std::size_t>(i)] = w.Command2[i].underline;
    // Heights are carried for buttons 1 to 6 only, underlines for all 8.
    for (int i = 1; i <= 6; ++i)
        cues.activityHeight[static_cast<std::size_t>(i)] = w.Command2[i].geometry.height;
    for (int i = 1; i <= 7; ++i)
        cues.stageUnderlined[static_cast<std::size_t>(i)] = w.Command1[i].underline;
    cues.atDepthEnabled = w.Command1[5].enabled;
    cues.stationButton = w.Command1[7].text;
    return cues;
}

void ShowCues(FrmActivity& w, const ActivityCues& cues)
{
    w.Combo1.text = cues.eventText;
    for (int i = 1; i <= 8; ++i)
        w.Command2[i].underline = cues.activityUnderlined[static_cast<std::size_t>(i)];
    for (int i = 1; i <= 6; ++i)
        w.Command2[i].geometry.height = cues.activityHeight[static_cast<std::size_t>(i)];
    for (int i = 1; i <= 7; ++i)
        w.Command1[i].underline = cues.stageUnderlined[static_cast<std::size_t>(i)];
    w.Command1[5].enabled = cues.atDepthEnabled;
    w.Command1[7].text = cues.stationButton;
}

bool LastEntrySelected(App& app)
{
    const int last = app.events.LastEventIndex;
    // The range is tested before the list is indexed, so -1 or an index left over from a longer
    // list counts as not selected.
    return last >= 0 && last < static_cast<int>(app.frmActivity.Option1.controls.size()) &&
           app.frmActivity.Option1[last].value;
}

} // namespace

void Command2_Click(App& app, int k)
{
    FrmActivity& w = app.frmActivity;
    // Leaves before ShowCues, so this branch itself writes no cues to the Event box or the
    // buttons.
    if (k == kAncillaryButton) {
        ChooseAncillary(app.events);
        w.StatusBar1.setText(5, ActivityPanel(app.events.CurrentActivity));
        OpenWhatAct(app);
        return;
    }
    ShowCues(w, ChooseActivity(app.events, CuesOf(w), k, w.Command2[k].text));
    // Read after ChooseActivity has been given app.events, so that the panel names the new
    // activity.
    w.StatusBar1.setText(5, ActivityPanel(app.events.CurrentActivity));
    if (BesideStages(k) && app.survey.ManualLineSta)
        AskManualLineSta(app);
}

void AdvanceEventStage(App& app)
{
    FrmActivity& w = app.frmActivity;
    const StageStep step = NextStage(app.events, CuesOf(w), LastEntrySelected(app));
    // Going back to the first entry is left to SelectEventOption, and the cues of this step are
    // not shown.
    if (step.firstEntry) {
        SelectEventOption(app, 0);
        return;
    }
    ShowCues(w, step.cues);
    if (step.showActivity)
        w.StatusBar1.setText(5, ActivityPanel(w.Combo1.text));
}

} // namespace morvane
