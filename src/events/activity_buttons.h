#pragma once

#include "ground/events_state.h"

#include <array>
#include <string>
#include <string_view>

namespace morvane {

constexpr int kAncillaryButton = 9;

// What the main window shows of the activity being composed: the Event box
// and the cues of the activity buttons 1 to 8 and of the main row's buttons
// 1 to 7, of which 4 to 7 are the stages (index 0 unused).
struct ActivityCues {
    std::string eventText;
    std::array<bool, 9> activityUnderlined{};
    std::array<int, 7> activityHeight{}; // buttons 1 to 6, raised when chosen
    std::array<bool, 8> stageUnderlined{};
    bool atDepthEnabled = false; // button 5, for the CTD alone
    std::string stationButton;   // button 7's caption
};

// Activity button k, 1 to 8, whose caption names the activity: it becomes
// the current activity, and the Event box takes its first stage unless the
// text there already names the activity. Returns the cues it leaves.
ActivityCues ChooseActivity(Events& events, ActivityCues cues, int k, std::string_view caption);

// The ancillary button names the activity; its picker chooses the event.
void ChooseAncillary(Events& events);

// The towed array and the sonobuoy stand beside the stages: in manual
// Line.Sta they ask whether the line and station picked hold.
bool BesideStages(int k);

// The status bar's activity panel.
std::string ActivityPanel(std::string_view activity);

} // namespace morvane
