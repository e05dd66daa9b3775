#include "exports/event_formats.h"

#include "map/cruise_events.h"
#include "exports/markup.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "map/event_markers.h"

#include <cstdio>
#include <map>
#include <optional>

namespace morvane {

namespace {

enum Field { EventNumber = 1, Activity = 10, EventText = 11, DateUtc = 13, TimeUtc = 14 };

std::string Degrees(double value) { return FormatNumber(value, "0.000000"); }

// "05-Apr-2026" and "14:05:09" as "2026-04-05T14:05:09Z"; nothing for texts
// that are no date and time.
std::optional<std::string> IsoTime(const std::string& date, const std::string& time)
{
    const std::string d = Trim(date), t = Trim(time);
    if (d.size() != 11 || t.size() != 8 || d[2] != '-' || d[6] != '-' || t[2] != ':' || t[5] != ':')
        return std::nullopt;
    int month = 0;
    for (int m = 1; m <= 12; ++m)
        if (ToUpper(MonthAbbreviation(m)) == ToUpper(d.substr(3, 3)))
            month = m;
    if (month == 0)
        return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%s-%02d-%sT%sZ", d.substr(7, 4).c_str(), month, d.substr(0, 2).c_str(),
                  t.c_str());
    return std::string(text);
}

// KML colours are alpha, blue, green, red.
std::string KmlColour(const Rgb& c)
{
    char text[16];
    std::snprintf(text, sizeof text, "ff%02x%02x%02x", c.blue, c.green, c.red);
    return text;
}

std::string StyleId(const std::map<std::string, int>& styles, const std::string& activity)
{
    return "activity" + std::to_string(styles.at(activity));
}

} // namespace

std::string EventsGeoJson(const std::vector<EventRecord>& events, int& leftOut)
{
    leftOut = 0;
    std::string out = "{\"type\":\"FeatureCollection\",\"features\":[";
    bool first = true;
    for (const EventRecord& event : events) {
        const auto position = EventPosition(event);
        if (!position) {
            ++leftOut;
            continue;
        }
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[" + Degrees(position->lon) +
               "," + Degrees(position->lat) + "]},\"properties\":{";
        for (std::size_t f = 0; f < event.size(); ++f)
            out += (f ? "," : "") + JsonString(kEventFieldNames[f]) + ":" + JsonString(event[f]);
        out += "}}";
    }
    return out + "\n]}\n";
}

std::string EventsKml(const std::vector<EventRecord>& events, const std::string& cruise, int& leftOut)
{
    leftOut = 0;
    std::map<std::string, int> styles;
    for (const EventRecord& event : events)
        styles.emplace(event[Activity], static_cast<int>(styles.size()));
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n<name>" +
                      XmlText(cruise + " events") + "</name>\n";
    for (const auto& [activity, id] : styles)
        out += "<Style id=\"" + StyleId(styles, activity) + "\"><IconStyle><color>" +
               KmlColour(ActivityColour(activity)) + "</color></IconStyle></Style>\n";
    for (const EventRecord& event : events) {
        const auto position = EventPosition(event);
        if (!position) {
            ++leftOut;
            continue;
        }
        out += "<Placemark>\n<name>" + XmlText(Trim(event[EventNumber]) + " " + Trim(event[EventText])) +
               "</name>\n<styleUrl>#" + StyleId(styles, event[Activity]) + "</styleUrl>\n";
        if (const auto when = IsoTime(event[DateUtc], event[TimeUtc]))
            out += "<TimeStamp><when>" + *when + "</when></TimeStamp>\n";
        out += "<ExtendedData>\n";
        for (std::size_t f = 0; f < event.size(); ++f)
            out += "<Data name=\"" + XmlText(kEventFieldNames[f]) + "\"><value>" + XmlText(event[f]) +
                   "</value></Data>\n";
        out += "</ExtendedData>\n<Point><coordinates>" + Degrees(position->lon) + "," + Degrees(position->lat) +
               "</coordinates></Point>\n</Placemark>\n";
    }
    return out + "</Document>\n</kml>\n";
}

} // namespace morvane
