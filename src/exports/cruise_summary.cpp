/*
 * Builds the cruise summary page as one HTML string from the logged events, the track length and
 * an optional chart picture. CruiseSummaryHtml counts events per day and per activity, then joins
 * the tables made by the helpers. Occupations groups events by station, and both the station
 * tables and OccupiedStations use it, so the page and the chart list stations in the same order.
 * Ordered maps do the grouping, which also fixes the order of the day and activity rows.
 */
#include "exports/cruise_summary.h"

#include "exports/markup.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "map/cruise_events.h"
#include "review/event_search.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

namespace morvane {

namespace {

// The cruise designation: four characters of year and month, then the ship.
constexpr std::size_t kPrefixLength = 4;

// One station occupied. The pointers refer to the caller's event vector, which must stay alive and
// unchanged while the occupation is in use.
struct Occupation {
    std::string order;
    std::string line;
    std::string station;
    std::vector<const Event*> events;
};

// Logged text goes through here or XmlText before it enters the page; counts are plain digits and
// are written directly.
std::string Cell(std::string_view text) { return "<td>" + XmlText(Trim(text)) + "</td>"; }

std::string Row(std::string_view caption, std::string_view value)
{
    return "<tr><th>" + XmlText(caption) + "</th>" + Cell(value) + "</tr>\n";
}

std::string When(const Event& e) { return Trim(e.utcDate) + " " + Trim(e.utcTime); }

std::string EventLine(const char* caption, const Event& e)
{
    return std::string("<tr><th>") + caption + "</th>" + Cell(e.number) + Cell(e.event) +
           Cell(e.standardLine + " " + e.standardStation) + Cell(When(e) + " UTC") + "</tr>\n";
}

// The events of each station occupied, by order occupied; each station's
// events in the order of their numbers.
std::vector<Occupation> Occupations(const std::vector<Event>& events)
{
    std::map<std::string, Occupation> byOrder;
    for (const Event& e : events) {
        // The trimmed text is the key, so "1" and "01" would be two stations. Events with a blank
        // order belong to no station and are skipped.
        const std::string order = Trim(e.orderOccupied);
        if (order.empty())
            continue;
        Occupation& o = byOrder[order];
        // The first event seen for an order sets the line and station; later events with the same
        // order don't change them.
        if (o.events.empty())
            o = {order, Trim(e.standardLine), Trim(e.standardStation), {}};
        o.events.push_back(&e);
    }
    std::vector<Occupation> list;
    for (auto& [order, o] : byOrder) {
        // Stable, so events whose numbers compare equal stay in the order they were logged.
        std::stable_sort(o.events.begin(), o.events.end(), [](const Event* a, const Event* b) {
            return NumericValue(a->number) < NumericValue(b->number);
        });
        list.push_back(std::move(o));
    }
    // The map hands the stations over in text order, with "10" before "2"; comparing the numeric
    // values puts 2 first.
    std::stable_sort(list.begin(), list.end(), [](const Occupation& a, const Occupation& b) {
        return NumericValue(a.order) < NumericValue(b.order);
    });
    return list;
}

// Takes a count of days from 1 January 1970: day 31 is 1 February 1970, giving "01-", the month's
// abbreviation and "-1970".
std::string DateOfDay(int day)
{
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    const unsigned d = static_cast<unsigned>(date.day());
    return (d < 10 ? "0" : "") + std::to_string(d) + "-" +
           MonthAbbreviation(static_cast<int>(static_cast<unsigned>(date.month()))) + "-" +
           std::to_string(static_cast<int>(date.year()));
}

std::string CruiseTable(const std::vector<Event>& events, const std::string& cruise, double trackNm,
                        const std::map<int, int>& perDay)
{
    const std::string name = Trim(cruise);
    // A name such as "2401AB" gives the ship "AB"; one of four characters or fewer gives an empty
    // cell.
    std::string out = "<h2>Cruise</h2>\n<table>\n" + Row("Cruise", name) +
                      Row("Ship", name.size() > kPrefixLength ? name.substr(kPrefixLength) : "");
    // Without a single readable date these rows are left out; first and last can't be taken from
    // an empty map.
    if (!perDay.empty()) {
        const int first = perDay.begin()->first, last = perDay.rbegin()->first;
        // Both end days count: days 100 to 104 make 5 days, whether or not events were logged on
        // the days between.
        out += Row("First day (UTC)", DateOfDay(first)) + Row("Last day (UTC)", DateOfDay(last)) +
               Row("Length", std::to_string(last - first + 1) + (last == first ? " day" : " days"));
    }
    return out + "<tr><th>Events logged</th><td>" + std::to_string(events.size()) +
           "</td></tr>\n<tr><th>Track sailed</th><td>" + FormatNumber(trackNm, "0.0") + " NM</td></tr>\n</table>\n";
}

std::string PerDayTable(const std::map<int, int>& perDay)
{
    std::string out = "<h2>Events per day</h2>\n<table>\n<tr><th>Date (UTC)</th><th>Events</th></tr>\n";
    // Only days with events have a row; days without any are not filled in.
    for (const auto& [day, count] : perDay)
        out += "<tr>" + Cell(DateOfDay(day)) + "<td>" + std::to_string(count) + "</td></tr>\n";
    return out + "</table>\n";
}

std::string StationTables(const std::vector<Occupation>& occupations)
{
    std::string out = "<h2>Stations occupied</h2>\n<table>\n<tr><th>Ord_Occ</th><th>Line</th><th>Sta</th><th>First "
                      "event (UTC)</th><th>Last event (UTC)</th><th>Events</th></tr>\n";
    // Taking the first and last event is sound because an occupation is created only together with
    // its first event. They are first and last by event number, not by time.
    for (const Occupation& o : occupations)
        out += "<tr>" + Cell(o.order) + Cell(o.line) + Cell(o.station) + Cell(When(*o.events.front())) +
               Cell(When(*o.events.back())) + "<td>" + std::to_string(o.events.size()) + "</td></tr>\n";
    out += "</table>\n<h2>Operations per station</h2>\n";
    for (const Occupation& o : occupations) {
        out += "<h3>" + XmlText(o.order + ". " + o.line + " " + o.station) +
               "</h3>\n<table>\n<tr><th>Event#</th><th>UTC</th><th>Event</th><th>Operator</th></tr>\n";
        for (const Event* e : o.events)
            out += "<tr>" + Cell(e->number) + Cell(When(*e)) + Cell(e->event) + Cell(e->initials) + "</tr>\n";
        out += "</table>\n";
    }
    return out;
}

} // namespace

std::vector<MapStation> OccupiedStations(const std::vector<Event>& events)
{
    std::vector<MapStation> stations;
    std::map<std::string, bool> placed;
    // Events come in number order within a station, so the first with a position places it and the
    // rest are passed over. A station where no event has a position is left out.
    for (const Occupation& o : Occupations(events))
        for (const Event* e : o.events)
            if (const auto position = EventPosition(*e); position && !placed[o.order]) {
                stations.push_back({o.line + " " + o.station, *position});
                placed[o.order] = true;
            }
    return stations;
}

std::string CruiseSummaryHtml(const std::vector<Event>& events, const std::string& cruise, double trackNm,
                              const std::string& chartPng)
{
    // Already passed through XmlText, so it goes into both the title and the heading as it is.
    const std::string title = XmlText(Trim(cruise)) + " Cruise Summary";
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                      "</title>\n<style>\nbody { font-family: sans-serif; margin: 2em; }\n"
                      "table { border-collapse: collapse; margin-bottom: 1.5em; }\n"
                      "th, td { border: 1px solid #888; padding: 2px 8px; text-align: left; }\n"
                      "@media print { body { margin: 0; } h2, h3 { page-break-after: avoid; } "
                      "table, img { page-break-inside: avoid; } }\n"
                      "</style>\n</head>\n<body>\n<h1>" +
                      title + "</h1>\n";
    // An event whose date gives no day is missing from the daily counts and the cruise length, but
    // still counts in the events logged.
    std::map<int, int> perDay;
    for (const Event& e : events)
        if (const auto day = DayOfDate(e.utcDate))
            ++perDay[*day];
    out += CruiseTable(events, cruise, trackNm, perDay);
    // First and last here mean the order of the vector as passed in; nothing sorts it by number or
    // time.
    if (!events.empty())
        out += "<table>\n<tr><th></th><th>Event#</th><th>Event</th><th>Line.Sta</th><th>UTC</th></tr>\n" +
               EventLine("First event", events.front()) + EventLine("Last event", events.back()) + "</table>\n";
    // An empty chart string drops the whole section, heading included.
    if (!chartPng.empty())
        out += "<h2>Track and stations</h2>\n<p><img src=\"data:image/png;base64," + Base64(chartPng) +
               "\" alt=\"Chart of the ship's track and the stations occupied\"></p>\n";

    std::map<std::string, int> perActivity;
    // Trimmed so that padding doesn't split an activity. Events with a blank activity are counted
    // together in a row with an empty name.
    for (const Event& e : events)
        ++perActivity[Trim(e.activity)];
    out += "<h2>Events per activity</h2>\n<table>\n<tr><th>Activity</th><th>Events</th></tr>\n";
    for (const auto& [activity, count] : perActivity)
        out += "<tr>" + Cell(activity) + "<td>" + std::to_string(count) + "</td></tr>\n";
    out += "</table>\n" + PerDayTable(perDay) + StationTables(Occupations(events));
    return out + "</body>\n</html>\n";
}

} // namespace morvane
