/*
 * Joins folder, trimmed cruise name and suffix as they stand, adding no separator, dot or
 * extension between them.
 */
#include "ground/cruise_files.h"

#include "ground/text.h"

namespace morvane {

std::string CruiseName(const std::string& cruiseBox) { return Trim(cruiseBox); }

std::string CruiseFile(const std::string& folder, const std::string& cruiseBox, const std::string& what)
{
    return folder + CruiseName(cruiseBox) + what;
}

} // namespace morvane
