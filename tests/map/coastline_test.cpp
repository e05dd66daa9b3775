/*
 * Runs ParseCoastline on a small text with unusable lines among the good ones, then on the whole
 * file at MORVANE_COASTLINE. The first test pins the decoding down to single points; the second
 * can't know every point, so it looks for a large number of rings and two places on the coast.
 */
#include "map/coastline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace morvane {
namespace {

TEST(Coastline, RingsAreReadFromTheirFirstPointAndChanges)
{
    // Each line gives longitude and latitude in thousandths of a degree, then changes in the same
    // order. From -117000 32000, "1000 0" leads to -116, 32, "0 1000" to -116, 33 and "-1000 0" to
    // -117, 33. The remark, the empty line, the words, the three numbers and the odd count of five
    // give no ring.
    const auto rings = ParseCoastline("# remark\n"
                                      "-117000 32000 1000 0 0 1000 -1000 0\r\n"
                                      "\n"
                                      "not a ring\n"
                                      "1 2 3\n"
                                      "10 20 30 40 50\n"
                                      "179000 -16000 500 -100 -200 -300");
    ASSERT_EQ(rings.size(), 2u);
    // GeoPoint takes latitude first, the reverse of the text.
    const std::vector<GeoPoint> first = {{32.0, -117.0}, {32.0, -116.0}, {33.0, -116.0}, {33.0, -117.0}};
    ASSERT_EQ(rings[0].points.size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_NEAR(rings[0].points[k].lat, first[k].lat, 1e-9);
        EXPECT_NEAR(rings[0].points[k].lon, first[k].lon, 1e-9);
    }
    EXPECT_NEAR(rings[0].southWest.lat, 32.0, 1e-9);
    EXPECT_NEAR(rings[0].northEast.lon, -116.0, 1e-9);
    // -16000 - 100 - 300 is -16400, so -16.4. This ring's line has no line end and still counts.
    EXPECT_NEAR(rings[1].points.back().lat, -16.4, 1e-9);
}

TEST(Coastline, TheShippedFileHoldsTheWorldAndTheSouthernCaliforniaCoast)
{
    std::ifstream file(MORVANE_COASTLINE, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const auto rings = ParseCoastline(bytes.str());
    EXPECT_GT(rings.size(), 1000u);
    // North America's ring passes near San Diego, and Santa Catalina Island has one of its own.
    bool sanDiego = false, catalina = false;
    for (const CoastRing& ring : rings)
        for (const GeoPoint& p : ring.points) {
            sanDiego = sanDiego || (std::abs(p.lat - 32.7) < 0.1 && std::abs(p.lon + 117.2) < 0.1);
            // The limit of 200 points keeps a long mainland ring from passing for the island.
            catalina =
                catalina || (ring.points.size() < 200 && std::abs(p.lat - 33.4) < 0.1 && std::abs(p.lon + 118.4) < 0.2);
        }
    EXPECT_TRUE(sanDiego);
    EXPECT_TRUE(catalina);
}

} // namespace
} // namespace morvane
