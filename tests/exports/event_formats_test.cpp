/*
 * Checks the text of the GeoJSON, KML and HTML summary exports. The first two are written to a
 * temporary folder and read back by Python's parsers, and by GDAL's ogrinfo where it is installed,
 * so that an independent reader judges the format; the summary is searched for pieces of HTML.
 * SampleEvents and PythonCheck stand outside the unnamed namespace, which lets other test files
 * link to them, as the export tests do with SampleEvents.
 */
#include "ground/event_table.h"
#include "exports/event_formats.h"

#include "map/cruise_events.h"
#include "exports/cruise_summary.h"
#include "exports_test.h"
#include "temp_drives.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace morvane::testing {

std::vector<Event> SampleEvents()
{
    // The fields stand in the order of the log's columns. Events 57 and 58 share a station, and
    // the comment of 58 has a comma, quotes and markup that need escaping. The operator of 59 ends
    // in the single byte E9, which has to come out as U+00E9. Event 60 has -99 for its position
    // and no UTC time, but the same order number as 59. Other tests count on these details.
    const std::vector<RowFields> rows = {
        {"2612SH", "57", "93.3", "26.7", "93.3", "26.7", "23-Dec-2026", "10:30:05", "32.956400", "-117.305400", "CTD",
         "CTD DEPLOYED", "JRB", "23-Dec-2026", "18:30:05", "calm", "1"},
        {"2612SH", "58", "93.3", "26.7", "93.3", "26.7", "23-Dec-2026", "10:52:10", "32.9561", "-117.3060", "CTD",
         "CTD RECOVERED", "JRB", "23-Dec-2026", "18:52:10", "net torn, \"rewound\" <b>&", "1"},
        {"2612SH", "59", "93.3", "28.0", "93.3", "28.0", "23-Dec-2026", "12:01:00", "32.9130", "-117.3944", "BONGO",
         "BONGO DEPLOYED", "Ren\xE9", "23-Dec-2026", "20:01:00", "", "2"},
        {"2612SH", "60", "93.3", "28.0", "", "", "23-Dec-2026", "12:30:00", "-99", "-99", "Ancillary", "SIGHTING",
         "AMK", "", "", "whale", "2"},
    };
    std::vector<Event> events;
    for (const RowFields& row : rows)
        events.push_back(EventOfFields(row));
    return events;
}

// Returns an empty string when the script exits with 0, otherwise what it printed, so that a
// failed assert of the script appears in the test's own message.
std::string PythonCheck(const std::string& script, const std::filesystem::path& file)
{
    const std::filesystem::path check = file.parent_path() / "check.py";
    const std::filesystem::path said = file.parent_path() / "check.txt";
    // The stream is a temporary and closes at the end of the statement, so the script is complete
    // on disk before Python starts.
    std::ofstream(check) << script;
    const std::string command =
        "python3 '" + check.string() + "' '" + file.string() + "' > '" + said.string() + "' 2>&1";
    if (std::system(command.c_str()) == 0)
        return "";
    std::ifstream in(said);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

void Write(const std::filesystem::path& file, const std::string& content)
{
    // Binary mode keeps the line ends as the exporter made them; on Windows, text mode would turn
    // "\n" into "\r\n".
    std::ofstream(file, std::ios::binary) << content;
}

TEST(EventFormats, TheGeoJsonIsAFeatureCollectionOfPointsWithEveryField)
{
    TempDrives drives;
    // No count can be -1, so the 1 expected below shows that the exporter has set it.
    int leftOut = -1;
    const auto file = drives.root() / "events.geojson";
    Write(file, EventsGeoJson(SampleEvents(), leftOut));
    EXPECT_EQ(leftOut, 1) << "the sighting has no position";
    // The properties must be the 17 columns in their order, then time, which joins the two UTC
    // fields: 23-Dec-2026 and 18:30:05 give 2026-12-23T18:30:05Z. Coordinates stand longitude
    // first and must agree with DecLat and DecLon. Event#, Ord_Occ and the position are numbers,
    // but StndSta stays the text "26.7".
    EXPECT_EQ(PythonCheck(R"(
import json, sys
names = "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DateLoc,TimeLoc,DecLat,DecLon,Activity,Event,Operator,DateUTC,TimeUTC,Comments,Ord_Occ,time".split(",")
doc = json.load(open(sys.argv[1], encoding="utf-8"))
assert doc["type"] == "FeatureCollection", doc["type"]
features = doc["features"]
assert [f["properties"]["Event#"] for f in features] == [57, 58, 59], features
assert [f["properties"]["Ord_Occ"] for f in features] == [1, 1, 2], features
assert [f["properties"]["time"] for f in features] == ["2026-12-23T18:30:05Z", "2026-12-23T18:52:10Z", "2026-12-23T20:01:00Z"]
assert features[0]["properties"]["DateUTC"] == "23-Dec-2026" and features[0]["properties"]["StndSta"] == "26.7"
for f in features:
    assert f["type"] == "Feature"
    g = f["geometry"]
    assert g["type"] == "Point" and len(g["coordinates"]) == 2, g
    lon, lat = g["coordinates"]
    assert isinstance(lon, float) and isinstance(lat, float)
    assert isinstance(f["properties"]["DecLat"], float) and isinstance(f["properties"]["DecLon"], float)
    assert abs(lat - f["properties"]["DecLat"]) < 1e-6 and abs(lon - f["properties"]["DecLon"]) < 1e-6
    assert list(f["properties"]) == names, list(f["properties"])
assert features[1]["properties"]["Comments"] == 'net torn, "rewound" <b>&', features[1]["properties"]["Comments"]
assert features[2]["properties"]["Operator"] == "Ren\u00e9", features[2]["properties"]["Operator"]
)",
                          file),
              "");
}

TEST(EventFormats, TheKmlIsWellFormedWithOnePlacemarkPerEvent)
{
    TempDrives drives;
    int leftOut = -1;
    const auto file = drives.root() / "events.kml";
    Write(file, EventsKml(SampleEvents(), "2612SH", leftOut));
    EXPECT_EQ(leftOut, 1);
    // Parsing alone proves the XML well-formed. Event# is stored under the name EventNo and keeps
    // "Event#" as its display name. A styleUrl is "#" and an id, so the first character is cut off
    // before the id is looked up among the styles.
    EXPECT_EQ(PythonCheck(R"(
import sys, xml.etree.ElementTree as ET
ns = {"k": "http://www.opengis.net/kml/2.2"}
root = ET.parse(sys.argv[1]).getroot()
marks = root.findall("./k:Document/k:Placemark", ns)
assert len(marks) == 3, len(marks)
first = marks[0]
assert first.find("k:name", ns).text == "57 CTD DEPLOYED"
assert first.find("k:Point/k:coordinates", ns).text == "-117.305400,32.956400"
assert first.find("k:TimeStamp/k:when", ns).text == "2026-12-23T18:30:05Z"
data = {d.get("name"): d.find("k:value", ns).text or "" for d in marks[1].findall("k:ExtendedData/k:Data", ns)}
assert len(data) == 17 and data["Comments"] == 'net torn, "rewound" <b>&', data
assert data["EventNo"] == "58", data
shown = [d.find("k:displayName", ns).text for d in marks[1].findall("k:ExtendedData/k:Data", ns)]
assert shown[1] == "Event#" and shown[16] == "Ord_Occ", shown
styles = {s.get("id") for s in root.findall("./k:Document/k:Style", ns)}
assert all(m.find("k:styleUrl", ns).text[1:] in styles for m in marks)
assert marks[2].find("k:ExtendedData/k:Data[@name='Operator']/k:value", ns).text == "Ren\u00e9"
)",
                          file),
              "");
}

TEST(EventFormats, AnEmptyNumberIsNullAndATimeThatIsNoneIsNull)
{
    auto events = SampleEvents();
    // Three values that don't fit their type: an empty order becomes null, 31 February keeps its
    // text in DateUTC but gives no time, and "59b" stays text.
    events[0].orderOccupied = "";
    events[1].utcDate = "31-Feb-2026";
    events[2].number = "59b";
    TempDrives drives;
    int leftOut = -1;
    const auto file = drives.root() / "events.geojson";
    Write(file, EventsGeoJson(events, leftOut));
    EXPECT_EQ(PythonCheck(R"(
import json, sys
p = [f["properties"] for f in json.load(open(sys.argv[1], encoding="utf-8"))["features"]]
assert p[0]["Ord_Occ"] is None, p[0]
assert p[1]["time"] is None and p[1]["DateUTC"] == "31-Feb-2026", p[1]
assert p[2]["Event#"] == "59b", "a number field that holds no number keeps its text"
)",
                          file),
              "");
}

// What GDAL's ogrinfo says of the layer of a file; nothing when GDAL is not
// installed.
std::optional<std::string> OgrInfo(const std::filesystem::path& file)
{
    // The shell's "command -v" fails when it finds no such program. That separates a missing
    // ogrinfo, which gives no value, from a run that fails, which counts as a test failure.
    if (std::system("command -v ogrinfo > /dev/null 2>&1") != 0)
        return std::nullopt;
    const auto said = file.parent_path() / "ogrinfo.txt";
    const std::string command = "ogrinfo -ro -al -so '" + file.string() + "' > '" + said.string() + "' 2>&1";
    // EXPECT and not ASSERT, because ASSERT leaves with a plain return and does not compile in a
    // function that returns a value.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(said);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EventFormats, GdalReadsTheGeoJsonFieldsByTheirTypesAndTheKmlFieldsByTheirNames)
{
    TempDrives drives;
    int leftOut = -1;
    const auto geojson = drives.root() / "events.geojson";
    const auto kml = drives.root() / "events.kml";
    Write(geojson, EventsGeoJson(SampleEvents(), leftOut));
    Write(kml, EventsKml(SampleEvents(), "2612SH", leftOut));
    const auto geojsonInfo = OgrInfo(geojson);
    if (!geojsonInfo)
        GTEST_SKIP() << "GDAL's ogrinfo is not installed (Debian's gdal-bin): the files were not opened in GDAL";
    for (const char* field : {"Event#: Integer", "Ord_Occ: Integer", "DecLat: Real", "DecLon: Real", "time: DateTime",
                              "Comments: String", "Feature Count: 3", "Geometry: Point"})
        EXPECT_NE(geojsonInfo->find(field), std::string::npos) << field << " in\n" << *geojsonInfo;
    const std::string kmlInfo = OgrInfo(kml).value_or("");
    for (const char* field : {"EventNo: String", "Ord_Occ: String", "Comments: String", "Feature Count: 3"})
        EXPECT_NE(kmlInfo.find(field), std::string::npos) << field << " in\n" << kmlInfo;
    // The field is named EventNo in the KML, so no column name made from "Event#" with an
    // underscore may turn up.
    EXPECT_EQ(kmlInfo.find("Event_"), std::string::npos) << kmlInfo;
}

TEST(CruiseSummary, CountsPerActivityTheStationsInTheirOrderAndTheTrack)
{
    const std::string html = CruiseSummaryHtml(SampleEvents(), "2612SH", 12.34, "");
    EXPECT_NE(html.find("<title>2612SH Cruise Summary</title>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Events logged</th><td>4</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Track sailed</th><td>12.3 NM</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>CTD</td><td>2</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>BONGO</td><td>1</td></tr>"), std::string::npos);
    // The row holds order, line, station, first and last UTC time and the number of events: CTD
    // events 57 and 58 run from 18:30:05 to 18:52:10 and count 2.
    EXPECT_NE(html.find("<tr><td>1</td><td>93.3</td><td>26.7</td><td>23-Dec-2026 18:30:05</td><td>23-Dec-2026 "
                        "18:52:10</td><td>2</td></tr>"),
              std::string::npos);
    EXPECT_LT(html.find("<tr><td>1</td><td>93.3</td>"), html.find("<tr><td>2</td><td>93.3</td><td>28.0</td>"));
    EXPECT_NE(html.find("<th>First event</th><td>57</td>"), std::string::npos);
    EXPECT_NE(html.find("<th>Last event</th><td>60</td><td>SIGHTING</td>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos) << "a comment's markup is shown, not obeyed";
}

TEST(CruiseSummary, HoldsTheShipTheDaysTheOperationsPerStationAndDayAndTheChart)
{
    auto events = SampleEvents();
    // The bongo event moves two days on, so the cruise runs from 23 to 25 December, 3 days with
    // both ends counted. The days then hold 2 and 1 events; the sighting has no UTC date and falls
    // under neither.
    events[2].utcDate = "25-Dec-2026";
    // The last argument is the chart's picture: its four bytes 89 50 4E 47 appear in the page as
    // "iVBORw==" in base64.
    const std::string html = CruiseSummaryHtml(events, "2612SH", 12.34, "\x89PNG");
    for (const char* part :
         {"<tr><th>Ship</th><td>SH</td></tr>", "<tr><th>First day (UTC)</th><td>23-Dec-2026</td></tr>",
          "<tr><th>Last day (UTC)</th><td>25-Dec-2026</td></tr>", "<tr><th>Length</th><td>3 days</td></tr>",
          "<h2>Events per day</h2>", "<tr><td>23-Dec-2026</td><td>2</td></tr>",
          "<tr><td>25-Dec-2026</td><td>1</td></tr>", "<h3>1. 93.3 26.7</h3>",
          "<tr><td>57</td><td>23-Dec-2026 18:30:05</td><td>CTD DEPLOYED</td><td>JRB</td></tr>\n"
          "<tr><td>58</td><td>23-Dec-2026 18:52:10</td><td>CTD RECOVERED</td><td>JRB</td></tr>\n</table>",
          "<h3>2. 93.3 28.0</h3>", "<img src=\"data:image/png;base64,iVBORw==\""})
        EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;
    EXPECT_LT(html.find("<h3>1. 93.3 26.7</h3>"), html.find("<h3>2. 93.3 28.0</h3>"));
    EXPECT_EQ(CruiseSummaryHtml(events, "2612SH", 0, "").find("<img"), std::string::npos) << "no chart, no picture";

    const auto stations = OccupiedStations(events);
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[0].label, "93.3 26.7");
    // This is the position of the bongo event; the sighting at the same station has only -99 to
    // offer.
    EXPECT_DOUBLE_EQ(stations[1].position.lat, 32.913);
}

TEST(CruiseSummary, AStationOccupiedTenthComesAfterTheNinth)
{
    auto events = SampleEvents();
    // As text "10" would sort before "9", so these values show that the order is compared by
    // number.
    events[0].orderOccupied = "10";
    events[1].orderOccupied = "10";
    events[2].orderOccupied = "9";
    events[3].orderOccupied = "9";
    const std::string html = CruiseSummaryHtml(events, "2612SH", 0, "");
    EXPECT_LT(html.find("<tr><td>9</td>"), html.find("<tr><td>10</td>"));
}

} // namespace
} // namespace morvane::testing
