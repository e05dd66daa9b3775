#include "exports/event_formats.h"

#include "map/cruise_events.h"
#include "exports/markup.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "map/event_markers.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

namespace morvane {

namespace {

enum Field { EventNumber = 1, DecLat = 8, DecLon = 9, Activity = 10, EventText = 11, OrdOcc = 16 };

std::string Degrees(double value) { return FormatNumber(value, "0.000000"); }

// A whole number as the log holds it ("57", " 057"), or nothing.
std::optional<long long> WholeNumber(std::string_view text)
{
    const std::string t = Trim(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

// A field as a GeoJSON value: the event number and the order occupied as
// integers, the position as reals, so that GIS programs sort and filter
// them as numbers; an empty one is null. A number field holding something
// else keeps its text, so that nothing of the log is lost.
std::string JsonValue(std::size_t field, const std::string& text)
{
    if (field != EventNumber && field != OrdOcc && field != DecLat && field != DecLon)
        return JsonString(text);
    if (Trim(text).empty())
        return "null";
    if (field == DecLat || field == DecLon)
        return Degrees(NumericValue(text));
    const auto number = WholeNumber(text);
    return number ? std::to_string(*number) : JsonString(text);
}

// The name of a field in KML's extended data: LIBKML renames what is not a
// letter, digit or underscore ("Event#" becomes "Event_"), so "#" is
// written "No"; the log's name stays the display name.
std::string KmlFieldName(std::string_view name) { return ReplaceAll(name, "#", "No"); }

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
            out += (f ? "," : "") + JsonString(kEventFieldNames[f]) + ":" + JsonValue(f, event[f]);
        const auto when = EventTimeUtc(event);
        out += ",\"time\":" + (when ? JsonString(*when) : std::string("null")) + "}}";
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
        if (const auto when = EventTimeUtc(event))
            out += "<TimeStamp><when>" + *when + "</when></TimeStamp>\n";
        out += "<ExtendedData>\n";
        for (std::size_t f = 0; f < event.size(); ++f)
            out += "<Data name=\"" + XmlText(KmlFieldName(kEventFieldNames[f])) + "\"><displayName>" +
                   XmlText(kEventFieldNames[f]) + "</displayName><value>" + XmlText(event[f]) + "</value></Data>\n";
        out += "</ExtendedData>\n<Point><coordinates>" + Degrees(position->lon) + "," + Degrees(position->lat) +
               "</coordinates></Point>\n</Placemark>\n";
    }
    return out + "</Document>\n</kml>\n";
}

} // namespace morvane
