#include "events/event_stage.h"

#include "events/event_pickers.h"
#include "ground/text.h"

namespace morvane {

namespace {

constexpr int kRowHeight = 90;

// Underlines one of the stage buttons 4 to 7 (0: none).
void UnderlineStage(FrmActivity& w, int stage)
{
    for (int i = 4; i <= 7; ++i)
        w.Command1[i].underline = i == stage;
}

void ClearActivityCues(FrmActivity& w, int lastActivityButton)
{
    for (int i = 1; i <= lastActivityButton; ++i)
        w.Command2[i].underline = false;
    for (int i = 1; i <= 6; ++i)
        w.Command2[i].geometry.height = kRowHeight;
}

bool LastEntrySelected(App& app)
{
    const int last = app.events.LastEventIndex;
    return last >= 0 && last < static_cast<int>(app.frmActivity.Option1.controls.size()) &&
           app.frmActivity.Option1[last].value;
}

// The stage rules, on the text T and its upper case U; the first that
// matches applies.
void AdvanceStage(App& app, const std::string& text, const std::string& upper)
{
    FrmActivity& w = app.frmActivity;
    const std::string trimmed = Trim(upper);
    if (Contains(upper, "DEPLOYED") && !Contains(upper, "SONO") && !Contains(upper, "CTD")) {
        w.Combo1.text = ReplaceAll(text, "DEPLOYED", "RECOVERED");
        UnderlineStage(w, 6);
    } else if (trimmed == "CTD DEPLOYED") {
        w.Combo1.text = ReplaceAll(text, "DEPLOYED", "AT DEPTH");
        UnderlineStage(w, 5);
    } else if (trimmed == "CTD AT DEPTH") {
        w.Combo1.text = ReplaceAll(text, "AT DEPTH", "RECOVERED");
        UnderlineStage(w, 6);
    } else if (Contains(upper, "RECOVERED")) {
        UnderlineStage(w, 0);
        ClearActivityCues(w, 6);
        w.Combo1.text.clear();
        app.events.CurrentActivity.clear();
    } else if (Contains(upper, "ARRIVAL")) {
        w.Command1[7].underline = false;
        w.Command1[7].text = ReplaceAll(text, "ARRIVAL", "DEPARTURE");
    } else if (Contains(upper, "SONO")) {
        ClearActivityCues(w, 8);
        w.Command1[4].underline = false;
    }
}

} // namespace

void AdvanceEventStage(App& app)
{
    FrmActivity& w = app.frmActivity;
    const std::string text = w.Combo1.text;
    const std::string upper = ToUpper(text);
    if (!app.events.CheckBoxMode && !Contains(upper, "DEPARTURE") && !Contains(upper, "SAMPLE")) {
        if (LastEntrySelected(app)) {
            SelectEventOption(app, 0);
            return;
        }
        AdvanceStage(app, text, upper);
        w.StatusBar1.setText(5, "ACTIVITY SEL: " + w.Combo1.text);
        return;
    }
    if (Contains(upper, "DEPARTURE")) {
        w.Command1[7].text = ReplaceAll(w.Command1[7].text, "DEPARTURE", "ARRIVAL");
        w.Combo1.text = ReplaceAll(text, "DEPARTURE", "ARRIVAL");
        for (int i = 1; i <= 8; ++i)
            w.Command2[i].underline = false;
        for (int i = 1; i <= 7; ++i)
            w.Command1[i].underline = false;
    }
}

} // namespace morvane
