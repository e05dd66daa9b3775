#include "events/activity_buttons.h"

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

} // namespace

ActivityCues ChooseActivity(Events& events, ActivityCues cues, int k, std::string_view caption)
{
    const Activity& activity = kActivities[k - 1];
    // A text that already names the activity keeps its stage.
    if (!Contains(ToUpper(cues.eventText), activity.testText)) {
        cues.eventText = activity.eventText;
        cues.stageUnderlined[4] = true;
    }
    events.CurrentActivity = Trim(caption);

    for (int i = 1; i <= 8; ++i)
        cues.activityUnderlined[static_cast<std::size_t>(i)] = false;
    for (int i = 1; i <= 6; ++i)
        cues.activityHeight[static_cast<std::size_t>(i)] = kRowHeight;
    if (BesideStages(k))
        for (int i = 1; i <= 7; ++i)
            cues.stageUnderlined[static_cast<std::size_t>(i)] = false;
    cues.activityUnderlined[static_cast<std::size_t>(k)] = true;
    cues.atDepthEnabled = k == 1;
    if (!BesideStages(k))
        cues.activityHeight[static_cast<std::size_t>(k)] = kSelectedHeight;
    return cues;
}

void ChooseAncillary(Events& events) { events.CurrentActivity = "ANCILLARY"; }

bool BesideStages(int k) { return k == 7 || k == 8; }

std::string ActivityPanel(std::string_view activity) { return "ACTIVITY SEL: " + std::string(activity); }

} // namespace morvane
