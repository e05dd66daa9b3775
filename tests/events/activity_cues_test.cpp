/*
 * Checks how the cues of the event buttons change: ChooseActivity sets them for a chosen activity,
 * and NextStage moves the event text on to its following stage. Both return new cues and work on
 * CurrentActivity in Events, so a test passes cues in, compares what comes back and, for a whole
 * cast, hands the result to the next call. Everything supplies a start with the cues switched on,
 * so that a cue put out shows up, and Stages turns the main row into a short string.
 */
#include "events/activity_buttons.h"
#include "events/event_stage.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Cues with every button underlined, the first rows raised and AT DEPTH on.
ActivityCues Everything(std::string eventText)
{
    ActivityCues cues;
    cues.eventText = std::move(eventText);
    cues.activityUnderlined.fill(true);
    cues.activityHeight.fill(100);
    cues.stageUnderlined.fill(true);
    cues.atDepthEnabled = true;
    cues.stationButton = "STATION ARRIVAL";
    return cues;
}

// "1234567": which of the main row's buttons 1 to 7 are underlined.
std::string Stages(const ActivityCues& cues)
{
    std::string marks;
    // The buttons count from 1 and index 0 is not read, so '0' + i gives the button's own digit.
    for (std::size_t i = 1; i <= 7; ++i)
        marks += cues.stageUnderlined[i] ? char('0' + i) : '-';
    return marks;
}

TEST(ChooseActivity, TheButtonAloneCarriesTheCuesAndItsFirstStage)
{
    struct Case {
        int k;
        const char* before;
        const char* after;
        const char* stages;
    };
    const Case cases[] = {
        {1, "", "CTD DEPLOYED", "1234567"},
        {1, "ctd at depth", "ctd at depth", "1234567"},
        {6, "MANTA RECOVERED", "BONGO DEPLOYED", "1234567"},
        {7, "", "TOWED ARRAY DEPLOYED", "-------"},
        {8, "SONOBUOY 3 DEPLOYED", "SONOBUOY 3 DEPLOYED", "-------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Events events;
        ActivityCues start = Everything(c.before);
        // Button 4 starts without its underline to tell a row set anew from one left alone: the
        // first ends as "1234567", the second as "123-567".
        start.stageUnderlined[4] = false;
        const ActivityCues cues = ChooseActivity(events, start, c.k, "  CAPTION ");
        EXPECT_EQ(cues.eventText, c.after);
        EXPECT_EQ(events.CurrentActivity, "CAPTION");
        // A text that already belongs to the chosen activity stays, and the stages with it: "ctd
        // at depth" and button 1 give "123-567". For buttons 7 and 8 the stages go out even when
        // the text stays, as with "SONOBUOY 3 DEPLOYED".
        EXPECT_EQ(Stages(cues), std::string(c.before) == c.after && c.k <= 6 ? "123-567" : c.stages);
        for (std::size_t i = 1; i <= 8; ++i)
            EXPECT_EQ(cues.activityUnderlined[i], static_cast<int>(i) == c.k) << i;
        for (std::size_t i = 1; i <= 6; ++i)
            EXPECT_EQ(cues.activityHeight[i], static_cast<int>(i) == c.k ? 100 : 90) << i;
        EXPECT_EQ(cues.atDepthEnabled, c.k == 1);
        EXPECT_EQ(BesideStages(c.k), c.k >= 7);
    }
}

TEST(NextStage, ACtdCastRunsToAnEmptyBoxAndClearsTheActivity)
{
    Events events;
    events.CurrentActivity = "CTD";
    ActivityCues cues = Everything("CTD DEPLOYED");
    const char* texts[] = {"CTD AT DEPTH", "CTD RECOVERED", ""};
    const char* stages[] = {"123-5--", "123--6-", "123----"};
    for (int i = 0; i < 3; ++i) {
        const StageStep step = NextStage(events, cues, false);
        EXPECT_FALSE(step.firstEntry);
        EXPECT_TRUE(step.showActivity);
        EXPECT_EQ(step.cues.eventText, texts[i]);
        EXPECT_EQ(Stages(step.cues), stages[i]);
        // The stages build on the step before, so the result must go into the next call: "123-5--"
        // becomes "123--6-" and then "123----".
        cues = step.cues;
    }
    EXPECT_EQ(events.CurrentActivity, "");
    EXPECT_FALSE(cues.activityUnderlined[1]);
    EXPECT_EQ(cues.activityHeight[1], 90);
    EXPECT_TRUE(cues.activityUnderlined[7]) << "a recovered event leaves buttons 7 and 8";
}

TEST(NextStage, TheStationButtonAlternatesAndTheLastEntryGoesBackToTheFirst)
{
    Events events;
    StageStep step = NextStage(events, Everything("STATION ARRIVAL"), false);
    EXPECT_EQ(step.cues.stationButton, "STATION DEPARTURE");
    EXPECT_EQ(step.cues.eventText, "STATION ARRIVAL");
    EXPECT_EQ(Stages(step.cues), "123456-");

    for (const bool checkBoxes : {false, true}) {
        events.CheckBoxMode = checkBoxes;
        ActivityCues departure = Everything("STATION DEPARTURE");
        departure.stationButton = "STATION DEPARTURE";
        step = NextStage(events, departure, true);
        EXPECT_FALSE(step.firstEntry) << "a departure is no last entry";
        EXPECT_FALSE(step.showActivity);
        EXPECT_EQ(step.cues.eventText, "STATION ARRIVAL");
        EXPECT_EQ(step.cues.stationButton, "STATION ARRIVAL");
        EXPECT_EQ(Stages(step.cues), "-------");
        EXPECT_EQ(step.cues.activityHeight[1], 100) << "heights stay";
    }

    // The loop above ends with CheckBoxMode on, so it is put back before the last entry is tried.
    events.CheckBoxMode = false;
    step = NextStage(events, Everything("NET DEPLOYED"), true);
    EXPECT_TRUE(step.firstEntry);
    EXPECT_EQ(step.cues.eventText, "NET DEPLOYED");
    EXPECT_EQ(Stages(step.cues), "1234567");
}

} // namespace
} // namespace morvane
