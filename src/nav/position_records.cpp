/*
 * Builds the two-record text; an empty sentence still yields its quoted line.
 */
#include "nav/position_records.h"

namespace morvane {

std::string PositionRecords(const std::string& primary, const std::string& secondary)
{
    return "\"" + primary + "\"\r\n\"" + secondary + "\"\r\n";
}

} // namespace morvane
