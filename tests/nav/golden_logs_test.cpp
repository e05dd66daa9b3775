// The golden receiver logs of tests/fixtures/nmea (rebuilt by
// scripts/make_golden_logs from the simulator): each log replayed through
// the GPS window's collection and the position reader decodes to its table.
#include "comm_check_app.h"
#include "nav/nmea_filter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

namespace morvane {
namespace {

using testing::CommCheckApp;

std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(MORVANE_FIXTURES) + "/nmea/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line != "\r")
            lines.push_back(line.back() == '\r' ? line.substr(0, line.size() - 1) : line);
    return lines;
}

enum class Status { Fix, NoFix, Silent };

struct Row {
    std::size_t lines;
    std::string date, time;
    double latitude, longitude;
    double tolerance; // a unit of the last decimal the table gives
    Status status;
};

// A unit of the last decimal of a number's text: the table rounds on it.
double LastDecimal(const std::string& number)
{
    const auto point = number.find('.');
    return std::pow(10.0, -static_cast<double>(point == std::string::npos ? 0 : number.size() - point - 1));
}

std::vector<Row> Table(const std::string& text)
{
    std::vector<Row> rows;
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t k = 1; k < lines.size(); ++k) { // after the header
        std::vector<std::string> f;
        std::istringstream fields(lines[k]);
        for (std::string field; std::getline(fields, field, ',');)
            f.push_back(field);
        EXPECT_EQ(f.size(), 6u) << lines[k];
        if (f.size() == 6)
            rows.push_back({std::stoul(f[0]), f[1], f[2], std::stod(f[3]), std::stod(f[4]),
                            std::min(LastDecimal(f[3]), LastDecimal(f[4])),
                            f[5] == "FIX"      ? Status::Fix
                            : f[5] == "SILENT" ? Status::Silent
                                               : Status::NoFix});
    }
    return rows;
}

// The logger reads the current-position file with its clock on PST, eight
// hours behind the row's UTC: a live fix. A cycle without a fix gives its
// own UTC; a silent feed none.
void ExpectDecodes(CommCheckApp& t, const Row& row)
{
    SCOPED_TRACE(row.date + " " + row.time);
    LocalTime utc;
    ASSERT_TRUE(SentenceTime(row.date, row.time, utc));
    t.clock.set(ToCivil(utc - std::chrono::hours(8)));
    t.parts = PositionParts{};
    const PositionRead read = ReadPositionFile(PositionReadingOf(t.app), t.app.config.PositionFilePath, t.parts,
                                               t.nav.UtcDate, t.nav.UtcTime);
    switch (row.status) {
    case Status::Silent:
        EXPECT_EQ(read, PositionRead::NoPosition);
        EXPECT_EQ(t.panel(2), "GPS Status: SILENT");
        EXPECT_EQ(t.nav.UtcDate + t.nav.UtcTime, "");
        return;
    case Status::NoFix:
        EXPECT_EQ(read, PositionRead::NoPosition);
        EXPECT_EQ(t.panel(2), "GPS Status: NO FIX");
        EXPECT_EQ(t.nav.UtcDate, row.date);
        EXPECT_EQ(t.nav.UtcTime, row.time);
        return;
    case Status::Fix:
        break;
    }
    EXPECT_EQ(read, PositionRead::Done);
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
    EXPECT_EQ(t.nav.UtcDate, row.date);
    EXPECT_EQ(t.nav.UtcTime, row.time);
    const auto position = PositionOf(t.parts);
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->latitude, row.latitude, row.tolerance);
    EXPECT_NEAR(position->longitude, row.longitude, row.tolerance);
}

// The lines of a cycle as they come in: over the serial port, each with its
// line end; over UDP as bridges send them, as many whole lines to a
// datagram as one frame holds.
void Arrive(CommCheckApp& t, bool udp, std::span<const std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) {
        if (udp && !text.empty() && text.size() + line.size() + 2 > kMaxNmeaDatagram) {
            t.udp.arrive(text);
            text.clear();
        }
        text += line + "\r\n";
    }
    if (text.empty())
        return;
    if (udp)
        t.udp.arrive(text);
    else
        t.serial.arrive(text);
}

TEST(GoldenLogs, EveryCycleDecodesToItsTable)
{
    for (const char* name :
         {"gn_south_east", "mixed_talkers_rmc_first", "south_west", "no_fix", "chatter_2kbs", "new_year", "ten_hz",
          "rtk_8_decimals", "rmc_v_beside_gga", "bridge_fragments", "joined_and_padded", "feed_stops"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> log = Lines(Fixture(std::string(name) + ".nmea"));
        const std::vector<Row> table = Table(Fixture(std::string(name) + ".expected"));
        ASSERT_FALSE(table.empty());
        for (const bool udp : {false, true}) {
            SCOPED_TRACE(udp ? "UDP" : "serial");
            // A collection after every cycle.
            CommCheckApp each("1", "4800,n,8,1", udp ? "UDP" : "GPS");
            each.go();
            std::size_t next = 0;
            for (const Row& row : table) {
                ASSERT_LE(next + row.lines, log.size());
                Arrive(each, udp, std::span(log).subspan(next, row.lines));
                next += row.lines;
                each.tick();
                ExpectDecodes(each, row);
            }
            EXPECT_EQ(next, log.size()) << "every line of the log belongs to a cycle";

            // The whole log in one collection, as a 5-second tick takes a
            // busy or fast receiver: the last cycle is the one decoded.
            CommCheckApp once("1", "4800,n,8,1", udp ? "UDP" : "GPS");
            once.go();
            Arrive(once, udp, log);
            once.tick();
            const auto last = std::find_if(table.rbegin(), table.rend(), [](const Row& r) { return r.lines > 0; });
            ASSERT_NE(last, table.rend());
            ExpectDecodes(once, *last);
        }
    }
}

} // namespace
} // namespace morvane
