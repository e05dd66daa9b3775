/*
 * Places station labels around their points and checks that none overlap. PlaceLabels takes the
 * wishes in order and answers with one optional box for each, at the same index; an empty one
 * means that the label found no room. The first test works with hand-made points, the second with
 * the demo's stations projected at seven zooms.
 */
#include "map/label_placement.h"

#include "flows/startup.h"
#include "map/survey_stations.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace morvane {
namespace {

// The comparisons are strict, so boxes that only touch don't overlap: one from 0 to 10 and one
// starting at 10 fail 10 < 10.
bool Overlap(const LabelBox& a, const LabelBox& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Labels about as wide as the map's 7.5 point font draws them.
LabelWish Wish(double x, double y, std::size_t characters)
{
    // Nine characters make a box 49.5 wide and 11 high.
    return {{x, y}, 5.5 * static_cast<double>(characters), 11};
}

TEST(LabelPlacement, ALabelInTheWayMovesAsideAndOneWithNoRoomIsLeftOut)
{
    // 80.0 50.5 and 80.0 51.0 a few pixels apart: the second goes below.
    const auto two = PlaceLabels({Wish(100, 100, 9), Wish(104, 108, 9)}, 2.5);
    ASSERT_TRUE(two[0] && two[1]);
    EXPECT_FALSE(Overlap(*two[0], *two[1]));
    EXPECT_EQ(two[0]->x, 104.5) << "the first keeps the usual place, right above";
    // The box's lower edge, 89 + 11, is level with the point at 100. In the same place above its
    // own point the second label would span 97 to 108 and cut into this one.
    EXPECT_EQ(two[0]->y, 89);
    EXPECT_EQ(two[1]->y, 108) << "the second moves below its point";
    // A label never covers another station's mark.
    const auto marked = PlaceLabels({Wish(100, 100, 9), Wish(110, 95, 9)}, 2.5);
    ASSERT_TRUE(marked[0]);
    // The box is the second station's mark: 2.5 pixels to each side of 110, 95. The usual place
    // above the first point would cover it.
    EXPECT_FALSE(Overlap(*marked[0], {107.5, 92.5, 5, 5}));

    // Five at one spot: four places, so the fifth is left out.
    const auto five = PlaceLabels(std::vector<LabelWish>(5, Wish(50, 50, 9)), 2.5);
    EXPECT_TRUE(five[3]);
    EXPECT_FALSE(five[4]);
}

TEST(LabelPlacement, NoTwoLabelsOverlapAtAnyZoomOfTheDemo)
{
    testing::TestApp t;
    std::filesystem::copy(MORVANE_DEMO "/C", t.drives.c(), std::filesystem::copy_options::recursive);
    std::filesystem::copy(MORVANE_DEMO "/Q", t.drives.q(), std::filesystem::copy_options::recursive);
    // The drives must be filled before the window loads, and the survey passed on below belongs to
    // the loaded app.
    ASSERT_TRUE(LoadMainWindow(t.app));
    const std::vector<MapStation> stations = StandardStations(t.files, t.app.config, t.app.survey);
    ASSERT_GT(stations.size(), 100u);
    for (const double scale : {80.0, 120.0, 200.0, 300.0, 500.0, 1000.0, 3000.0}) {
        MapView view;
        view.pixelsPerDegree = scale;
        std::vector<LabelWish> wishes;
        for (const MapStation& s : stations) {
            const ScreenPoint p = ToScreen(view, s.position);
            wishes.push_back(Wish(p.x, p.y, s.label.size()));
        }
        const auto placed = PlaceLabels(wishes, 2.5);
        std::size_t shown = 0;
        for (std::size_t a = 0; a < placed.size(); ++a) {
            if (!placed[a])
                continue;
            ++shown;
            // Starting at a + 1 compares each pair once. Testing placed[b] first keeps an empty
            // label from being dereferenced.
            for (std::size_t b = a + 1; b < placed.size(); ++b)
                EXPECT_FALSE(placed[b] && Overlap(*placed[a], *placed[b]))
                    << stations[a].label << " and " << stations[b].label << " at " << scale << " px/degree";
        }
        // At smaller scales labels may be left out for want of room, so the full count is asked
        // for only from 1000 on.
        if (scale >= 1000) {
            EXPECT_EQ(shown, stations.size()) << "zoomed in, every station has its label";
        }
    }
}

} // namespace
} // namespace morvane
