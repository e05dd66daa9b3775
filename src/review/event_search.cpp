/*
 * Filters the event log by what is typed in the search boxes. SearchOfTexts turns the typed texts
 * into an EventSearch with folded text, upper-case activity, numbers and day numbers. RowShown
 * tests one row's cells against it, for a single row through EventRowShown or for the whole grid
 * through ShownRows::find. ShownRows keeps its last result and the search, event list name and
 * grid revision it came from, so that find can return at once or filter only the rows already
 * shown.
 */
#include "review/event_search.h"

#include "events/activity_name.h"
#include "ground/formats.h"
#include "ground/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <chrono>
#include <numeric>

namespace morvane {

namespace {

// Positions in a row's cells. Event is the highest one used, so RowShown's size check against it
// covers the other columns too.
enum Column { EvtNo, Line, Sta, Date, Time, Event };

// Upper case for the Latin-1 letters too, so that "rené" finds "RENÉ".
constexpr std::array<char, 256> kFolded = [] {
    std::array<char, 256> folded{};
    for (int byte = 0; byte < 256; ++byte) {
        // Latin-1 capitals lie 0x20 below their small letters: é (0xE9) becomes É (0xC9). 0xF7 is
        // the division sign, and ÿ (0xFF) has no capital in Latin-1, so both stay as they are.
        const bool lower = (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte != 0xF7 && byte != 0xFF);
        folded[static_cast<std::size_t>(byte)] = static_cast<char>(lower ? byte - 0x20 : byte);
    }
    return folded;
}();

// The cast matters where char is signed: a byte such as 0xE9 would otherwise be a negative index.
char Fold(char c) { return kFolded[static_cast<unsigned char>(c)]; }

std::string Folded(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = Fold(c);
    return out;
}

// Whether the text holds the folded part in any letter case, folding the
// text as it goes rather than into a copy.
bool HoldsFolded(std::string_view text, std::string_view folded)
{
    if (folded.size() > text.size())
        return false;
    for (std::size_t at = 0; at + folded.size() <= text.size(); ++at) {
        std::size_t k = 0;
        while (k < folded.size() && Fold(text[at + k]) == folded[k])
            ++k;
        if (k == folded.size())
            return true;
    }
    return false;
}

// An empty cell counts as blank too, as nothing but spaces is found in it.
bool Blank(std::string_view cell) { return cell.find_first_not_of(' ') == std::string_view::npos; }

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
    // The fixed length keeps every index below in range, and makes the leading zero of the day
    // required: "5-Apr-2026" has 10 characters and is refused.
    if (d.size() != 11 || d[2] != '-' || d[6] != '-')
        return std::nullopt;
    // Day and year must be digits before std::stoi reads them below, as it throws on text without
    // a number.
    for (const std::size_t k : {0u, 1u, 7u, 8u, 9u, 10u})
        if (!std::isdigit(static_cast<unsigned char>(d[k])))
            return std::nullopt;
    for (unsigned m = 1; m <= 12; ++m) {
        if (ToUpper(MonthAbbreviation(static_cast<int>(m))) != ToUpper(d.substr(3, 3)))
            continue;
        const std::chrono::year_month_day ymd{std::chrono::year(std::stoi(d.substr(7, 4))), std::chrono::month(m),
                                              std::chrono::day(static_cast<unsigned>(std::stoi(d.substr(0, 2))))};
        // Refuses days the month does not have, such as 31-Feb-2026.
        if (!ymd.ok())
            return std::nullopt;
        // Days since 1 January 1970, so dates compare as plain integers: 05-Apr-2026 gives 20548.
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
            // A station is set only together with a line, which is why EventSearch::active() need
            // not ask about it.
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

namespace {

// Whether the search shows the row of these cells (see EventRowShown).
bool RowShown(std::span<const std::string_view> cells, const EventSearch& search, std::string_view eventListName)
{
    bool empty = true;
    bool textFound = search.text.empty();
    for (const std::string_view cell : cells) {
        empty = empty && Blank(cell);
        textFound = textFound || HoldsFolded(cell, search.text);
        // Once a cell with content and the text are both found, the remaining cells cannot change
        // either answer.
        if (!empty && textFound)
            break;
    }
    if (empty || !textFound || cells.size() <= Event)
        return false;
    // The activity was put in upper case by SearchOfTexts, so only the row's name is converted
    // here.
    if (!search.activity.empty() && !ToUpper(ActivityName(cells[Event], eventListName)).starts_with(search.activity))
        return false;
    // Numbers compare as the loader compares them: 93.30 is 93.3.
    if (search.line && SingleValue(cells[Line]) != *search.line)
        return false;
    if (search.station && SingleValue(cells[Sta]) != *search.station)
        return false;
    if (search.from || search.to) {
        // A row whose date cannot be read is left out as soon as either end of the range is asked
        // for.
        const auto day = DayOfDate(cells[Date]);
        if (!day || (search.from && *day < *search.from) || (search.to && *day > *search.to))
            return false;
    }
    return true;
}

} // namespace

bool EventRowShown(const CellTable& eventLog, int row, const EventSearch& search, std::string_view eventListName)
{
    if (!search.active())
        return true;
    std::vector<std::string_view> cells;
    eventLog.rowCells(row, cells);
    return RowShown(cells, search, eventListName);
}

bool Narrows(const EventSearch& now, const EventSearch& before)
{
    // Nothing asked shows every row, empty ones too.
    if (!now.active() || !before.active())
        return false;
    // A value not asked before may be added, but one asked before must stay equal: going from no
    // line to 93.3 narrows, going from 93.3 to 93.4 does not.
    const auto asksAsMuch = [](const auto& n, const auto& b) { return !b || n == b; };
    return Contains(now.text, before.text) && now.activity.starts_with(before.activity) &&
           asksAsMuch(now.line, before.line) && asksAsMuch(now.station, before.station) &&
           asksAsMuch(now.from, before.from) && asksAsMuch(now.to, before.to);
}

void ShownRows::find(const CellTable& eventLog, int firstRow, const EventSearch& search, std::string_view eventListName)
{
    // The event list name counts because activity names are looked up with it. Before the first
    // search revision_ is empty and equals no revision, so every row is looked at.
    const bool sameRows = revision_ == eventLog.revision() && eventListName_ == eventListName;
    if (sameRows && search == search_)
        return;
    std::vector<int> rows;
    if (sameRows && Narrows(search, search_)) {
        // Rows the last search left out cannot match a narrower one, so its result is the starting
        // set.
        rows = std::move(rows_);
    } else {
        rows.resize(static_cast<std::size_t>(std::max(0, eventLog.rows() - firstRow)));
        std::iota(rows.begin(), rows.end(), firstRow);
    }
    // While nothing is asked the starting set stays whole, empty rows included.
    if (search.active()) {
        std::vector<std::string_view> cells;
        std::erase_if(rows, [&](int row) {
            eventLog.rowCells(row, cells);
            return !RowShown(cells, search, eventListName);
        });
    }
    rows_ = std::move(rows);
    // One flag for each grid row, so that shows() answers without searching rows_. Rows not in
    // rows_ keep 0.
    shown_.assign(static_cast<std::size_t>(eventLog.rows()), 0);
    for (const int row : rows_)
        shown_[static_cast<std::size_t>(row)] = 1;
    search_ = search;
    eventListName_ = eventListName;
    revision_ = eventLog.revision();
}

bool ShownRows::shows(int gridRow) const
{
    // The sign is tested first, as a negative row cast to std::size_t would become a huge index.
    return gridRow >= 0 && static_cast<std::size_t>(gridRow) < shown_.size() &&
           shown_[static_cast<std::size_t>(gridRow)];
}

} // namespace morvane
