#include "exports/event_formats.h"

#include "map/cruise_events.h"
#include "exports/markup.h"
#include "ground/event_table.h"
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
std::string JsonValue(ExportValue value, const std::string& text)
{
    if (value == ExportValue::Text)
        return JsonString(text);
    if (Trim(text).empty())
        return "null";
    if (value == ExportValue::Degrees)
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

std::string EventsGeoJson(const std::vector<Event>& events, int& leftOut)
{
    leftOut = 0;
    std::string out = "{\"type\":\"FeatureCollection\",\"features\":[";
    bool first = true;
    for (const Event& event : events) {
        const auto position = EventPosition(event);
        if (!position) {
            ++leftOut;
            continue;
        }
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[" + Degrees(position->lon) +
               "," + Degrees(position->lat) + "]},\"properties\":{";
        for (std::size_t f = 0; f < kEventFieldCount; ++f)
            out += (f ? "," : "") + JsonString(kEventColumns[f].name) + ":" +
                   JsonValue(kEventColumns[f].value, FieldText(event, f, FixForm::Shown));
        const auto when = EventTimeUtc(event);
        out += ",\"time\":" + (when ? JsonString(*when) : std::string("null")) + "}}";
    }
    return out + "\n]}\n";
}

std::string EventsKml(const std::vector<Event>& events, const std::string& cruise, int& leftOut)
{
    leftOut = 0;
    std::map<std::string, int> styles;
    for (const Event& event : events)
        styles.emplace(event.activity, static_cast<int>(styles.size()));
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n<name>" +
                      XmlText(cruise + " events") + "</name>\n";
    for (const auto& [activity, id] : styles)
        out += "<Style id=\"" + StyleId(styles, activity) + "\"><IconStyle><color>" +
               KmlColour(ActivityColour(activity)) + "</color></IconStyle></Style>\n";
    for (const Event& event : events) {
        const auto position = EventPosition(event);
        if (!position) {
            ++leftOut;
            continue;
        }
        out += "<Placemark>\n<name>" + XmlText(Trim(event.number) + " " + Trim(event.event)) + "</name>\n<styleUrl>#" +
               StyleId(styles, event.activity) + "</styleUrl>\n";
        if (const auto when = EventTimeUtc(event))
            out += "<TimeStamp><when>" + *when + "</when></TimeStamp>\n";
        out += "<ExtendedData>\n";
        for (std::size_t f = 0; f < kEventFieldCount; ++f)
            out += "<Data name=\"" + XmlText(KmlFieldName(kEventColumns[f].name)) + "\"><displayName>" +
                   XmlText(kEventColumns[f].name) + "</displayName><value>" +
                   XmlText(FieldText(event, f, FixForm::Shown)) + "</value></Data>\n";
        out += "</ExtendedData>\n<Point><coordinates>" + Degrees(position->lon) + "," + Degrees(position->lat) +
               "</coordinates></Point>\n</Placemark>\n";
    }
    return out + "</Document>\n</kml>\n";
}

} // namespace morvane
