#include "events/activity_name.h"

#include "ground/text.h"

namespace morvane {

namespace {

// In order; the first part found in the upper-cased text names the activity.
struct Rule {
    const char* part;
    const char* activity;
};
const Rule kRules[] = {
    {"PAIROVET", "PAIROVET"}, {"MANTA", "MANTA"},      {"BONGO", "BONGO"},     {"SECCHI", "SECCHI"},
    {"SONOBUOY", "SONOBUOY"}, {"ARRAY", "TOWEDARRAY"}, {"POLE", "TM POLE"},    {"PUMP", "TM PUMP"},
    {"FLO", "TM-GOFLO"},      {"CUFES", "CUFES"},      {"REFLICS", "REFLICS"}, {"STATION", "STATION"},
    {"ADCP", "ADCP"},         {"CO2", "CO2"},          {"CUDLS2", "CUDLS2"},   {"PRR", "PRR"},
    {"MER", "MER"},
};

} // namespace

std::string ActivityName(std::string_view eventText, std::string_view eventListName)
{
    // CTD alone is matched in the text's own case.
    if (Contains(eventText, "CTD"))
        return "CTD";
    const std::string upper = ToUpper(eventText);
    for (const Rule& rule : kRules)
        if (Contains(upper, rule.part))
            return rule.activity;
    return Contains(ToUpper(eventListName), "MAMMAL") ? "MMammals" : "Ancillary";
}

void ActivityFromEvent(Events& events, std::string_view eventText, std::string_view eventListName)
{
    events.RecordActivity = ActivityName(eventText, eventListName);
}

} // namespace morvane
