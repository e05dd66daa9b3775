// The golden receiver logs of tests/fixtures/nmea (rebuilt by
// scripts/make_golden_logs from the simulator): each log replayed through
// the GPS window's collection and the position reader decodes to its table.
#include "comm_check_app.h"

#include <cmath>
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

struct Row {
    std::size_t lines;
    std::string date, time;
    double latitude, longitude;
    bool fix;
};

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
            rows.push_back({std::stoul(f[0]), f[1], f[2], std::stod(f[3]), std::stod(f[4]), f[5] == "FIX"});
    }
    return rows;
}

// The logger reads the current-position file with its clock on PST, eight
// hours behind the fix: a live fix.
void ExpectDecodes(CommCheckApp& t, const Row& row)
{
    SCOPED_TRACE(row.date + " " + row.time);
    LocalTime utc;
    ASSERT_TRUE(SentenceTime(row.date, row.time, utc));
    t.clock.set(ToCivil(utc - std::chrono::hours(8)));
    t.parts = PositionParts{};
    const PositionRead read =
        ReadPositionFile(t.app, t.app.config.PositionFilePath, t.parts, t.nav.UtcDate, t.nav.UtcTime);
    if (!row.fix) {
        EXPECT_EQ(read, PositionRead::NoPosition);
        EXPECT_EQ(t.panel(2), "GPS Status: NO FIX");
        return;
    }
    EXPECT_EQ(read, PositionRead::Done);
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
    EXPECT_EQ(t.nav.UtcDate, row.date);
    EXPECT_EQ(t.nav.UtcTime, row.time);
    const auto position = PositionOf(t.parts);
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->latitude, row.latitude, 1e-5);
    EXPECT_NEAR(position->longitude, row.longitude, 1e-5);
}

TEST(GoldenLogs, EveryCycleDecodesToItsTable)
{
    for (const char* name : {"gn_south_east", "mixed_talkers_rmc_first", "south_west", "no_fix", "chatter_2kbs",
                             "new_year", "ten_hz"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> log = Lines(Fixture(std::string(name) + ".nmea"));
        const std::vector<Row> table = Table(Fixture(std::string(name) + ".expected"));
        ASSERT_FALSE(table.empty());

        // A collection after every cycle.
        CommCheckApp each;
        each.go();
        std::size_t next = 0;
        for (const Row& row : table) {
            ASSERT_LE(next + row.lines, log.size());
            for (std::size_t k = 0; k < row.lines; ++k)
                each.serial.arrive(log[next++] + "\r\n");
            each.tick();
            ExpectDecodes(each, row);
        }
        EXPECT_EQ(next, log.size()) << "every line of the log belongs to a cycle";
        EXPECT_EQ(each.f.Dropped.total(), 0);

        // The whole log in one collection, as a 5-second tick takes a busy
        // or fast receiver: the last cycle is the one decoded.
        CommCheckApp once;
        once.go();
        std::string all;
        for (const std::string& line : log)
            all += line + "\r\n";
        once.serial.arrive(all);
        once.tick();
        ExpectDecodes(once, table.back());
    }
}

} // namespace
} // namespace morvane
