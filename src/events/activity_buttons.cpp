#include "events/activity_buttons.h"

#include "events/ancillary_picker.h"
#include "events/manual_line_sta.h"
#include "ground/text.h"

namespace morvane {

namespace {

constexpr int kRowHeight = 90;
constexpr int kSelectedHeight = 100;

// What each button tests the Event box for, and what it puts there; tied
// to the index, whatever caption Buttons.txt gives.
struct Activity {
    const char* testText;
    const char* eventText;
};
const Activity kActivities[] = {
    {"CTD", "CTD DEPLOYED"},         {"SECC", "SECCHI DEPLOYED"},   {"PRP", "PRPOOS DEPLOYED"},
    {"PAIR", "PAIROVET DEPLOYED"},   {"MANTA", "MANTA DEPLOYED"},   {"BONGO", "BONGO DEPLOYED"},
    {"TOW", "TOWED ARRAY DEPLOYED"}, {"SONO", "SONOBUOY DEPLOYED"},
};

void ShowActivity(App& app, const std::string& activity)
{
    app.frmActivity.StatusBar1.setText(5, "ACTIVITY SEL: " + activity);
}

} // namespace

void Command2_Click(App& app, int k)
{
    FrmActivity& w = app.frmActivity;
    if (k == 9) {
        app.events.CurrentActivity = "ANCILLARY";
        ShowActivity(app, app.events.CurrentActivity);
        OpenWhatAct(app);
        return;
    }
    const Activity& activity = kActivities[k - 1];
    // A text that already names the activity keeps its stage.
    if (!Contains(ToUpper(w.Combo1.text), activity.testText)) {
        w.Combo1.text = activity.eventText;
        w.Command1[4].underline = true;
    }
    app.events.CurrentActivity = Trim(w.Command2[k].text);
    ShowActivity(app, app.events.CurrentActivity);

    const bool besideStages = k >= 7; // towed array and sonobuoy
    for (int i = 1; i <= 8; ++i)
        w.Command2[i].underline = false;
    for (int i = 1; i <= 6; ++i)
        w.Command2[i].geometry.height = kRowHeight;
    if (besideStages)
        for (int i = 1; i <= 7; ++i)
            w.Command1[i].underline = false;
    w.Command2[k].underline = true;
    w.Command1[5].enabled = k == 1;
    if (!besideStages)
        w.Command2[k].geometry.height = kSelectedHeight;
    else if (app.survey.ManualLineSta)
        AskManualLineSta(app);
}

} // namespace morvane
