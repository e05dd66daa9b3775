/*
 * Feeds fixes one at a time to AddTrackFix and checks the points kept in memory, the heading, the
 * ship's place and the track file. A new point is also appended to the file, from which LoadTrack
 * restores the points in a later run. The fixture holds one track and one path, which the tests
 * change through add.
 */
#include "map/ship_track.h"

#include "map/geo.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::TestApp;

const char* kTrackFile = "C:\\Morvane\\2612SHTrack.csv";

// path is built from t.app.config, so t must be declared before it: members are initialised in the
// order of their declaration.
struct TrackTest : ::testing::Test {
    TestApp t;
    ShipTrack track;
    std::string path = TrackPath(t.app.config, "2612SH");
    void SetUp() override { std::filesystem::create_directories(t.drives.native("C:\\Morvane\\")); }
    // The time is the same for every fix, so rows in the file differ by position alone.
    void add(const Fix& fix) { AddTrackFix(track, t.files, path, fix, {"23-Dec-2026", "18:30:01"}); }
};

TEST_F(TrackTest, AShipOnStationAddsOnePointAndASteamingShipOneEveryQuarterMile)
{
    // 0.00003 degrees of latitude is 0.0018 NM, about 3 metres and far below the spacing.
    for (int k = 0; k < 20; ++k) // fixes jittering by a few metres
        add(FixOfNumbers(32.8464 + (k % 2) * 0.00003, -117.5312));
    EXPECT_EQ(track.points.size(), 1u);
    EXPECT_FALSE(track.heading) << "jitter on station gives no heading";
    // Due north at 10 knots, a fix every 10 seconds: 0.028 NM apart, for 3 NM.
    for (int k = 1; k <= 108; ++k)
        add(FixOfNumbers(32.8464 + k * (10.0 / 3600 * 10) / 60, -117.5312));
    // 108 fixes of 0.0278 NM make 3 NM. A point falls on a fix, not exactly on the spacing, hence
    // the tolerance of one.
    EXPECT_NEAR(static_cast<double>(track.points.size()), 1 + 3 / kTrackSpacingNm, 1);
    ASSERT_TRUE(track.heading);
    EXPECT_NEAR(*track.heading, 0, 0.5);
    EXPECT_NEAR(TrackLengthNm(track), 3.0, 0.05);
    EXPECT_NEAR(track.ship->lat, 32.8464 + 3.0 / 60, 1e-6);
}

TEST_F(TrackTest, TheTrackFileKeepsTheTrackForTheNextRun)
{
    add(FixOfNumbers(32.8464, -117.5312));
    add(FixOfNumbers(32.9, -117.6));
    // The header is written once, with the first point; the second only adds its row.
    EXPECT_EQ(t.drives.read(kTrackFile), "DateUTC,TimeUTC,DecLat,DecLon\r\n"
                                         "23-Dec-2026,18:30:01,32.846400,-117.531200\r\n"
                                         "23-Dec-2026,18:30:01,32.900000,-117.600000\r\n");

    // The next run on the same drive, after a torn last line of a run killed while it wrote.
    t.drives.write(kTrackFile, t.drives.read(kTrackFile) + "23-Dec-2026,18:3");
    ShipTrack next;
    LoadTrack(next, t.files, path);
    // The torn line has no position and is skipped, while the two whole rows before it survive.
    ASSERT_EQ(next.points.size(), 2u);
    EXPECT_EQ(next.points[1], (GeoPoint{32.9, -117.6}));
    EXPECT_FALSE(next.ship) << "where the ship is now comes from the poll";
}

TEST_F(TrackTest, NoFixIsNoPoint)
{
    // A longitude of -99 lies within the valid range but still means no fix, even beside a good
    // latitude. The last two pairs are just outside 90 and 180 degrees.
    for (const auto& [lat, lon] : {std::pair{-99.0, -99.0}, {32.8, -99.0}, {0.0, 0.0}, {91.0, -117.0}, {32.8, 181.0}})
        add(FixOfNumbers(lat, lon));
    EXPECT_TRUE(track.points.empty());
    EXPECT_FALSE(track.ship);
    // Not even the header is written before there is a point.
    EXPECT_FALSE(t.drives.exists(kTrackFile));
}

TEST_F(TrackTest, AFileThatCannotBeWrittenKeepsThePointsInMemory)
{
    t.files.failWrites(kTrackFile);
    add(FixOfNumbers(32.8464, -117.5312));
    add(FixOfNumbers(32.9, -117.6));
    EXPECT_EQ(track.points.size(), 2u);
    EXPECT_TRUE(t.dialogs.shown.empty()) << "the poll goes on without a word";
}

TEST_F(TrackTest, EachCruiseHasItsOwnTrack)
{
    add(FixOfNumbers(32.8464, -117.5312));
    // A different path makes AddTrackFix start over, so the next fix is the only point in memory.
    path = TrackPath(t.app.config, "2701NH");
    add(FixOfNumbers(32.9, -117.6));
    EXPECT_EQ(track.points.size(), 1u);
    EXPECT_TRUE(t.drives.exists("C:\\Morvane\\2701NHTrack.csv"));
}

} // namespace
} // namespace morvane
