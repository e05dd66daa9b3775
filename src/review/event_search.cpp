#include "review/event_search.h"

#include "events/activity_name.h"
#include "ground/formats.h"
#include "ground/text.h"

#include <cctype>
#include <chrono>

namespace morvane {

namespace {

enum Column { EvtNo, Line, Sta, Date, Time, Event };

// Upper case for the Latin-1 letters too, so that "rené" finds "RENÉ".
std::string Folded(std::string_view text)
{
    std::string out = ToUpper(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xE0 && byte != 0xF7 && byte != 0xFF)
            c = static_cast<char>(byte - 0x20);
    }
    return out;
}

bool IsNumber(std::string_view text)
{
    const std::string t = Trim(text);
    return !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.' || t[0] == '-');
}

void ReadDate(const std::string& box, std::optional<int>& day, std::string& problem)
{
    const std::string text = Trim(box);
    if (text.empty())
        return;
    day = DayOfDate(text);
    if (!day)
        problem += "\"" + text + "\" is no date (DD-MMM-YYYY, e.g. 05-Apr-2026). ";
}

} // namespace

std::optional<int> DayOfDate(std::string_view date)
{
    const std::string d = Trim(date);
    if (d.size() != 11 || d[2] != '-' || d[6] != '-')
        return std::nullopt;
    for (const std::size_t k : {0u, 1u, 7u, 8u, 9u, 10u})
        if (!std::isdigit(static_cast<unsigned char>(d[k])))
            return std::nullopt;
    for (unsigned m = 1; m <= 12; ++m) {
        if (ToUpper(MonthAbbreviation(static_cast<int>(m))) != ToUpper(d.substr(3, 3)))
            continue;
        const std::chrono::year_month_day ymd{std::chrono::year(std::stoi(d.substr(7, 4))), std::chrono::month(m),
                                              std::chrono::day(static_cast<unsigned>(std::stoi(d.substr(0, 2))))};
        if (!ymd.ok())
            return std::nullopt;
        return std::chrono::sys_days(ymd).time_since_epoch().count();
    }
    return std::nullopt;
}

EventSearch SearchOfTexts(const SearchTexts& boxes)
{
    EventSearch search;
    search.text = Folded(Trim(boxes.text));
    search.activity = ToUpper(Trim(boxes.activity));
    const std::string lineSta = Trim(ReplaceAll(boxes.lineSta, "/", " "));
    if (!lineSta.empty()) {
        const std::size_t space = lineSta.find(' ');
        const std::string line = lineSta.substr(0, space);
        const std::string station = space == std::string::npos ? "" : Trim(lineSta.substr(space));
        if (IsNumber(line) && (station.empty() || IsNumber(station))) {
            search.line = SingleValue(line);
            if (!station.empty())
                search.station = SingleValue(station);
        } else {
            search.problem += "\"" + lineSta + "\" is no Line.Sta (e.g. 93.3 26.7, or 93.3 for a line). ";
        }
    }
    ReadDate(boxes.from, search.from, search.problem);
    ReadDate(boxes.to, search.to, search.problem);
    return search;
}

bool EventRowShown(const CellTable& eventLog, int row, const EventSearch& search, std::string_view eventListName)
{
    if (!search.active())
        return true;
    bool empty = true;
    bool textFound = search.text.empty();
    for (int col = 0; col < eventLog.cols(); ++col) {
        const std::string& cell = eventLog.cell(row, col);
        empty = empty && Trim(cell).empty();
        textFound = textFound || Contains(Folded(cell), search.text);
    }
    if (empty || !textFound || eventLog.cols() <= Event)
        return false;
    if (!search.activity.empty() &&
        !ToUpper(ActivityName(eventLog.cell(row, Event), eventListName)).starts_with(search.activity))
        return false;
    // Numbers compare as the loader compares them: 93.30 is 93.3.
    if (search.line && SingleValue(eventLog.cell(row, Line)) != *search.line)
        return false;
    if (search.station && SingleValue(eventLog.cell(row, Sta)) != *search.station)
        return false;
    if (search.from || search.to) {
        const auto day = DayOfDate(eventLog.cell(row, Date));
        if (!day || (search.from && *day < *search.from) || (search.to && *day > *search.to))
            return false;
    }
    return true;
}

bool Narrows(const EventSearch& now, const EventSearch& before)
{
    // Nothing asked shows every row, empty ones too.
    if (!now.active() || !before.active())
        return false;
    const auto asksAsMuch = [](const auto& n, const auto& b) { return !b || n == b; };
    return Contains(now.text, before.text) && now.activity.starts_with(before.activity) &&
           asksAsMuch(now.line, before.line) && asksAsMuch(now.station, before.station) &&
           asksAsMuch(now.from, before.from) && asksAsMuch(now.to, before.to);
}

} // namespace morvane
