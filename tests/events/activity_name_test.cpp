/*
 * Checks how an event text and the name of its event list become an activity name. ActivityName
 * tries its rules in a fixed order and the first match wins; with no match the list decides,
 * giving "MMammals" for the MMammal list in either letter case tried here and "Ancillary"
 * otherwise. ActivityFromEvent puts such a name into Events.RecordActivity.
 */
#include "events/activity_name.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(ActivityName, TheFirstRuleThatMatchesNamesTheActivity)
{
    struct Case {
        const char* event;
        const char* list;
        const char* activity;
    };
    // Texts with two key words pin the order of the rules: "SONOBUOY ARRAY" is SONOBUOY, though
    // "TOWED ARRAY DEPLOYED" is TOWEDARRAY. Letter case matters for CTD, while "Pairovet deployed"
    // and "tm pump on" match as written.
    const Case cases[] = {
        {"CTD DEPLOYED", "Cruise", "CTD"},
        {"ctd deployed", "Cruise", "Ancillary"}, // CTD only in its own case
        {"ctd deployed", "MMammal", "MMammals"},
        {"CTD BONGO", "Cruise", "CTD"}, // before every other rule
        {"Pairovet deployed", "Cruise", "PAIROVET"},
        {"PAIROVET MANTA", "Cruise", "PAIROVET"},
        {"MANTA RECOVERED", "Cruise", "MANTA"},
        {"BONGO DEPLOYED", "Cruise", "BONGO"},
        {"SECCHI DEPLOYED", "Cruise", "SECCHI"},
        {"SONOBUOY DEPLOYED", "Cruise", "SONOBUOY"},
        {"SONOBUOY ARRAY", "Cruise", "SONOBUOY"},
        {"TOWED ARRAY DEPLOYED", "Cruise", "TOWEDARRAY"},
        {"TM POLE CAST", "Cruise", "TM POLE"},
        {"tm pump on", "Cruise", "TM PUMP"},
        {"GOFLO CAST", "Cruise", "TM-GOFLO"},
        {"CUFES ON", "CUFES", "CUFES"},
        {"REFLICS START", "Cruise", "REFLICS"},
        {"STATION ARRIVAL", "Bridge", "STATION"},
        {"ADCP STATION CHECK", "Cruise", "STATION"}, // STATION comes before ADCP
        {"ADCP-EK60 ACQ STARTED", "Cruise", "ADCP"},
        {"pCO2 ACQ STARTED", "Cruise", "CO2"},
        {"CUDLS2 CAST", "Cruise", "CUDLS2"},
        {"PRR CAST", "Cruise", "PRR"},
        {"MER DEPLOYED", "Cruise", "MER"},
        {"PRPOOS DEPLOYED", "Cruise", "Ancillary"}, // no rule of its own
        {"PRPOOS DEPLOYED", "MMammal", "MMammals"},
        {"MET/SCS ACQ STARTED", "Cruise", "Ancillary"},
        {"MET/SCS ACQ STARTED", "mmammal", "MMammals"},
        {"UW pH SAMPLE", "Cruise", "Ancillary"},
        {"", "Cruise", "Ancillary"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivityName(c.event, c.list), c.activity) << c.event << " / " << c.list;
}

TEST(ActivityFromEvent, NamesTheEventTextForTheRecording)
{
    Events events;
    ActivityFromEvent(events, "BIRD SIGHTING", "MMammal");
    EXPECT_EQ(events.RecordActivity, "MMammals");
    // A rule for the text beats the list, so a CTD event from the MMammal list is still CTD. It
    // also replaces the name stored by the call before.
    ActivityFromEvent(events, "CTD AT DEPTH", "MMammal");
    EXPECT_EQ(events.RecordActivity, "CTD");
}

} // namespace
} // namespace morvane
