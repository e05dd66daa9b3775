/*
 * Turns the configured source text into one of the known names and puts that source back after
 * stations were picked by hand.
 */
#include "ground/position_source.h"

#include "ground/text.h"

namespace morvane {

std::string ConfiguredPositionSource(const Config& config)
{
    // Case and outer spaces do not matter: " gps " gives "GPS".
    std::string source = ToUpper(Trim(config.Settings[11]));
    if (source == "GPS" || source == "UDP" || source == "KNORR" || source == "NETWORK" || source == "MET")
        return source;
    if (source == "JORDAN" || source == "SCS")
        return "SCS";
    return "";
}

bool PollShowsClock(const std::string& source)
{
    return source == "GPS" || source == "UDP" || source == "NETWORK" || source == "MET";
}

bool RestoreConfiguredSource(Nav& nav, Survey& survey, const Config& config)
{
    // A second call changes nothing, since ConfiguredPositionSource never returns "SELECT".
    if (nav.PositionSource != "SELECT")
        return false;
    nav.PositionSource = ConfiguredPositionSource(config);
    survey.ManualLineSta = false;
    if (nav.PositionSource == "MET") {
        nav.UtcDate.clear();
        nav.UtcTime.clear();
    }
    return true;
}

} // namespace morvane
