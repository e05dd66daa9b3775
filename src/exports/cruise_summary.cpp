#include "exports/cruise_summary.h"

#include "exports/markup.h"
#include "ground/formats.h"
#include "ground/text.h"

#include <algorithm>
#include <map>

namespace morvane {

namespace {

enum Field {
    EventNumber = 1, StndLine = 2, StndSta = 3, Activity = 10, EventText = 11, DateUtc = 13, TimeUtc = 14, OrdOcc = 16
};

struct Occupation {
    std::string order;
    std::string line;
    std::string station;
    std::string first;
    std::string last;
    int events = 0;
};

std::string Cell(std::string_view text) { return "<td>" + XmlText(Trim(text)) + "</td>"; }

std::string When(const EventRecord& e) { return Trim(e[DateUtc]) + " " + Trim(e[TimeUtc]); }

std::string EventLine(const char* caption, const EventRecord& e)
{
    return std::string("<tr><th>") + caption + "</th>" + Cell(e[EventNumber]) + Cell(e[EventText]) +
           Cell(e[StndLine] + " " + e[StndSta]) + Cell(When(e) + " UTC") + "</tr>\n";
}

std::vector<Occupation> Occupations(const std::vector<EventRecord>& events)
{
    std::map<std::string, Occupation> byOrder;
    for (const EventRecord& e : events) {
        const std::string order = Trim(e[OrdOcc]);
        if (order.empty())
            continue;
        Occupation& o = byOrder[order];
        if (o.events++ == 0)
            o = {order, Trim(e[StndLine]), Trim(e[StndSta]), When(e), When(e), 1};
        o.last = When(e);
    }
    std::vector<Occupation> list;
    for (auto& [order, o] : byOrder)
        list.push_back(std::move(o));
    std::stable_sort(list.begin(), list.end(), [](const Occupation& a, const Occupation& b) {
        return NumericValue(a.order) < NumericValue(b.order);
    });
    return list;
}

} // namespace

std::string CruiseSummaryHtml(const std::vector<EventRecord>& events, const std::string& cruise, double trackNm)
{
    const std::string title = XmlText(Trim(cruise)) + " Cruise Summary";
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                      "</title>\n<style>\nbody { font-family: sans-serif; margin: 2em; }\n"
                      "table { border-collapse: collapse; margin-bottom: 1.5em; }\n"
                      "th, td { border: 1px solid #888; padding: 2px 8px; text-align: left; }\n"
                      "@media print { body { margin: 0; } h2 { page-break-after: avoid; } }\n"
                      "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n";
    out += "<h2>Cruise</h2>\n<table>\n<tr><th>Events logged</th><td>" + std::to_string(events.size()) +
           "</td></tr>\n<tr><th>Track sailed</th><td>" + FormatNumber(trackNm, "0.0") + " NM</td></tr>\n</table>\n";
    if (!events.empty())
        out += "<table>\n<tr><th></th><th>Event#</th><th>Event</th><th>Line.Sta</th><th>UTC</th></tr>\n" +
               EventLine("First event", events.front()) + EventLine("Last event", events.back()) + "</table>\n";

    std::map<std::string, int> perActivity;
    for (const EventRecord& e : events)
        ++perActivity[Trim(e[Activity])];
    out += "<h2>Events per activity</h2>\n<table>\n<tr><th>Activity</th><th>Events</th></tr>\n";
    for (const auto& [activity, count] : perActivity)
        out += "<tr>" + Cell(activity) + "<td>" + std::to_string(count) + "</td></tr>\n";
    out += "</table>\n";

    out += "<h2>Stations occupied</h2>\n<table>\n<tr><th>Ord_Occ</th><th>Line</th><th>Sta</th><th>First event "
           "(UTC)</th><th>Last event (UTC)</th><th>Events</th></tr>\n";
    for (const Occupation& o : Occupations(events))
        out += "<tr>" + Cell(o.order) + Cell(o.line) + Cell(o.station) + Cell(o.first) + Cell(o.last) + "<td>" +
               std::to_string(o.events) + "</td></tr>\n";
    return out + "</table>\n</body>\n</html>\n";
}

} // namespace morvane
