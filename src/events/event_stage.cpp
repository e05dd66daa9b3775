/*
 * Moves the Event box and button cues on after a recording. NextStage decides which path applies:
 * pick the first entry, run the stage rules, or handle a departure or sample itself. It works on
 * its own copy of the cues and returns it, but the rules can also clear the current activity in
 * the shared Events.
 */
#include "events/event_stage.h"

#include "ground/text.h"

namespace morvane {

namespace {

constexpr int kRowHeight = 90;

// Underlines one of the stage buttons 4 to 7 (0: none).
void UnderlineStage(ActivityCues& cues, int stage)
{
    for (int i = 4; i <= 7; ++i)
        cues.stageUnderlined[static_cast<std::size_t>(i)] = i == stage;
}

void ClearActivityCues(ActivityCues& cues, int lastActivityButton)
{
    for (int i = 1; i <= lastActivityButton; ++i)
        cues.activityUnderlined[static_cast<std::size_t>(i)] = false;
    for (int i = 1; i <= 6; ++i)
        cues.activityHeight[static_cast<std::size_t>(i)] = kRowHeight;
}

// The stage rules, on the text T and its upper case U; the first that
// matches applies.
void AdvanceStage(Events& events, ActivityCues& cues, const std::string& text, const std::string& upper)
{
    // Order matters: the first rule leaves out SONO and CTD texts so that the later rules can take
    // them. "MOORING DEPLOYED" becomes "MOORING RECOVERED" with button 6 underlined; recording
    // that then reaches the RECOVERED rule, which empties the box.
    const std::string trimmed = Trim(upper);
    if (Contains(upper, "DEPLOYED") && !Contains(upper, "SONO") && !Contains(upper, "CTD")) {
        cues.eventText = ReplaceAll(text, "DEPLOYED", "RECOVERED");
        UnderlineStage(cues, 6);
    } else if (trimmed == "CTD DEPLOYED") {
        cues.eventText = ReplaceAll(text, "DEPLOYED", "AT DEPTH");
        UnderlineStage(cues, 5);
    } else if (trimmed == "CTD AT DEPTH") {
        cues.eventText = ReplaceAll(text, "AT DEPTH", "RECOVERED");
        UnderlineStage(cues, 6);
    } else if (Contains(upper, "RECOVERED")) {
        UnderlineStage(cues, 0);
        ClearActivityCues(cues, 6);
        cues.eventText.clear();
        events.CurrentActivity.clear();
    } else if (Contains(upper, "ARRIVAL")) {
        cues.stageUnderlined[7] = false;
        cues.stationButton = ReplaceAll(text, "ARRIVAL", "DEPARTURE");
    } else if (Contains(upper, "SONO")) {
        ClearActivityCues(cues, 8);
        cues.stageUnderlined[4] = false;
    }
}

} // namespace

StageStep NextStage(Events& events, ActivityCues cues, bool lastEntrySelected)
{
    // A copy, because the rules overwrite cues.eventText while still reading the recorded text.
    const std::string text = cues.eventText;
    const std::string upper = ToUpper(text);
    if (!events.CheckBoxMode && !Contains(upper, "DEPARTURE") && !Contains(upper, "SAMPLE")) {
        if (lastEntrySelected)
            return {std::move(cues), true, false};
        AdvanceStage(events, cues, text, upper);
        return {std::move(cues), false, true};
    }
    // Reached in check-box mode too. A sample, or any other text without DEPARTURE there, returns
    // the cues unchanged.
    if (Contains(upper, "DEPARTURE")) {
        cues.stationButton = ReplaceAll(cues.stationButton, "DEPARTURE", "ARRIVAL");
        cues.eventText = ReplaceAll(text, "DEPARTURE", "ARRIVAL");
        for (int i = 1; i <= 8; ++i)
            cues.activityUnderlined[static_cast<std::size_t>(i)] = false;
        for (int i = 1; i <= 7; ++i)
            cues.stageUnderlined[static_cast<std::size_t>(i)] = false;
    }
    return {std::move(cues), false, false};
}

} // namespace morvane
