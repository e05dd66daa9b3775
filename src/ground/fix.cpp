/*
 * Builds positions from numbers or text and turns them back into text. A position built from text
 * carries its strings, which FixText returns before any formatting; the others are formatted from
 * their numbers.
 */
#include "ground/fix.h"

#include "ground/formats.h"
#include "ground/text.h"

namespace morvane {

namespace {

constexpr double kNoPosition = -99;

bool MarkedMissing(double latitude, double longitude)
{
    // Zeros count as missing only as a pair, since one alone may be the equator or Greenwich; a
    // single -99 is enough.
    return (latitude == 0 && longitude == 0) || latitude == kNoPosition || longitude == kNoPosition;
}

} // namespace

Fix LiveFix(double latitude, double longitude) { return {FixStatus::Live, latitude, longitude, std::nullopt}; }

Fix NoFix() { return {FixStatus::NoFix, kNoPosition, kNoPosition, std::nullopt}; }

Fix FixOfNumbers(double latitude, double longitude)
{
    return {MarkedMissing(latitude, longitude) ? FixStatus::NoFix : FixStatus::Live, latitude, longitude, std::nullopt};
}

Fix FixOfText(const std::string& latitude, const std::string& longitude, FixStatus status)
{
    Fix fix{status, NumericValue(latitude), NumericValue(longitude), std::array{latitude, longitude}};
    // Blank text reads as 0, so latitude 32.5 with a blank longitude would otherwise pass as a
    // position on the Greenwich meridian.
    if (Trim(latitude).empty() || Trim(longitude).empty() || MarkedMissing(fix.latitude, fix.longitude))
        fix.status = FixStatus::NoFix;
    return fix;
}

std::string FixText(const Fix& fix, int axis, FixForm form)
{
    if (fix.written)
        return (*fix.written)[axis == 0 ? 0 : 1];
    const double value = axis == 0 ? fix.latitude : fix.longitude;
    if (form == FixForm::Polled)
        return FormatNumber(value, "00.000000");
    return FormatNumber(value, axis == 0 ? "00.00000" : "000.00000");
}

} // namespace morvane
