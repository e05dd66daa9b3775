#include "grid/standard_station.h"

#include "ground/formats.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace morvane {

namespace {

bool OneOf(std::string_view text, std::initializer_list<std::string_view> values)
{
    return std::find(values.begin(), values.end(), text) != values.end();
}

// The line rule, on the exact calculated line text. Returns true when the
// row also fixes the station (the station rule is then skipped).
bool SnapLine(const std::string& text, double c, std::string& line, std::string& station)
{
    auto fixBoth = [&](const char* l, const char* s) {
        line = l;
        station = s;
        return true;
    };
    if (OneOf(text, {"93.0", "93.1", "93.2", "93.3"}))
        line = "93.3";
    else if (OneOf(text, {"93.4", "93.5", "93.6"})) {
        if (c < 26.6)
            return fixBoth("93.4", "26.4");
        line = "93.3";
    } else if (OneOf(text, {"89.8", "89.9", "90.0", "90.1", "90.2"}))
        line = "90.0";
    else if (OneOf(text, {"91.6", "91.7", "91.8"}))
        return fixBoth("91.7", "26.4");
    else if (OneOf(text, {"88.4", "88.5", "88.6"}))
        return fixBoth("88.5", "30.1");
    else if (OneOf(text, {"86.5", "86.6", "86.7", "86.8", "86.9", "87.0"})) {
        if (c < 32.8)
            return fixBoth("86.8", "32.5");
        line = "86.7";
    } else if (OneOf(text, {"85.3", "85.4", "85.5"}))
        return fixBoth("85.4", "35.8");
    else if (OneOf(text, {"83.0", "83.1", "83.2", "83.3", "83.4", "83.5"}))
        line = "83.3";
    else if (OneOf(text, {"81.6", "81.7", "81.8", "81.9", "82.0"}))
        return c > 44.5 ? fixBoth("81.8", "46.9") : fixBoth("81.7", "43.5");
    else if (OneOf(text, {"79.8", "79.9", "80.0", "80.1", "80.2"}))
        line = "80.0";
    else if (OneOf(text, {"76.5", "76.6", "76.7", "76.8", "76.9", "77.0"}))
        line = "76.7";
    else if (OneOf(text, {"73.1", "73.2", "73.3", "73.4", "73.5"}))
        line = "73.3";
    else if (OneOf(text, {"69.8", "69.9", "70.0", "70.1", "70.2"}))
        line = "70.0";
    else if (OneOf(text, {"66.6", "66.7", "66.8", "66.9", "67.0"}))
        line = "66.7";
    else if (OneOf(text, {"63.1", "63.2", "63.3", "63.4"}))
        line = "63.3";
    else if (OneOf(text, {"59.9", "60.0", "60.1", "60.2"}))
        line = "60.0";
    else
        line = text;
    return false;
}

// The station rule, on the calculated station rounded to a whole number.
std::string SnapStation(const std::string& s, long long L, double c, const std::string& standardLine,
                        const std::string& calculated)
{
    if (s == "27")
        return "26.7";
    if (s == "28")
        return L == 90 && c < 27.9 ? "27.7" : "28.0";
    if (s == "29")
        return "28.0";
    if (OneOf(s, {"30", "31"}))
        return "30.0";
    if (OneOf(s, {"32", "33"}))
        return "33.0";
    if (OneOf(s, {"34", "35", "36"}))
        return "35.0";
    if (OneOf(s, {"37", "38"}))
        return "37.0";
    if (s == "39")
        return L == 83 ? "39.4" : "40.0";
    if (s == "40")
        return L == 83 && c < 40.3 ? "39.4" : "40.0";
    if (s == "41")
        return "40.6";
    if (s == "42")
        return "42.0";
    if (s == "45")
        return "45.0";
    if (s == "47")
        return "46.9";
    if (s == "49")
        return "49.0";
    if (s == "50")
        return NumericValue(standardLine) == 80 ? "50.5" : "50.0";
    if (s == "51")
        return L == 80 && c < 50.8 ? "50.5" : "51.0";
    if (OneOf(s, {"53", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100", "110", "120"}))
        return s + ".0";
    return calculated;
}

} // namespace

void SnapToStandardStation(const std::string& calculatedLine, const std::string& calculatedStation,
                           bool calculatedMode, std::string& standardLine, std::string& standardStation)
{
    const long long L = RoundHalfEven(NumericValue(calculatedLine));
    const double c = NumericValue(calculatedStation);
    const std::string S = std::to_string(RoundHalfEven(c));
    if (calculatedMode) {
        standardLine = calculatedLine;
        standardStation = calculatedStation;
        return;
    }
    if (SnapLine(calculatedLine, c, standardLine, standardStation))
        return;
    standardStation = SnapStation(S, L, c, standardLine, calculatedStation);
}

} // namespace morvane
