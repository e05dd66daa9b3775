/*
 * Checks the chart's arithmetic without drawing: conversion between degrees and pixels, the view
 * changes built on it, and the choice of scale bar and graticule lines. A MapView carries the
 * state, its centre, scale and size, and zoom, pan and fit change it in place. The tests therefore
 * note a point before such a change and look afterwards where it has gone. The furniture is
 * checked over a wide range of scales, since its round steps have to follow the zoom.
 */
#include "map/chart_furniture.h"
#include "map/projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvane {
namespace {

// At 100 pixels per degree the 800 pixels span 8 degrees of longitude, from 124 W to 116 W, with
// the centre at pixel (400, 300).
MapView SurveyView()
{
    MapView view;
    view.centre = {33.0, -120.0};
    view.pixelsPerDegree = 100;
    view.width = 800;
    view.height = 600;
    return view;
}

TEST(Projection, ScreenAndEarthAreEachOthersInverse)
{
    const MapView view = SurveyView();
    for (const GeoPoint p : {GeoPoint{33.0, -120.0}, GeoPoint{34.15, -121.15}, GeoPoint{30.1, -117.3}}) {
        const GeoPoint back = ToGeo(view, ToScreen(view, p));
        EXPECT_NEAR(back.lat, p.lat, 1e-9);
        EXPECT_NEAR(back.lon, p.lon, 1e-9);
    }
    const ScreenPoint centre = ToScreen(view, view.centre);
    EXPECT_DOUBLE_EQ(centre.x, 400);
    EXPECT_DOUBLE_EQ(centre.y, 300);
    // North is up, east is right, and a degree of latitude is longer than one of longitude.
    const ScreenPoint northEast = ToScreen(view, {34.0, -119.0});
    EXPECT_LT(northEast.y, 300);
    EXPECT_DOUBLE_EQ(northEast.x, 500);
    EXPECT_GT(300 - northEast.y, 100);
}

TEST(Projection, ZoomKeepsThePointUnderThePointerAndPanMovesTheChart)
{
    MapView view = SurveyView();
    const ScreenPoint pointer{600, 150};
    // Taken before the zoom, as the same pixel may mean another place once the scale has changed.
    const GeoPoint under = ToGeo(view, pointer);
    ZoomMap(view, 2, pointer);
    EXPECT_DOUBLE_EQ(view.pixelsPerDegree, 200);
    const ScreenPoint after = ToScreen(view, under);
    EXPECT_NEAR(after.x, pointer.x, 1e-6);
    EXPECT_NEAR(after.y, pointer.y, 1e-6);

    const GeoPoint before = ToGeo(view, {100, 100});
    // The chart's content moves with the offset, y counting downwards: (100, 100) goes to (140,
    // 75).
    PanMap(view, 40, -25);
    const ScreenPoint moved = ToScreen(view, before);
    EXPECT_NEAR(moved.x, 140, 1e-6);
    EXPECT_NEAR(moved.y, 75, 1e-6);

    // A hundred zooms by 4 would reach about 3e62, still finite in a double, so it is the upper
    // limit on the scale that this loop proves.
    for (int k = 0; k < 100; ++k)
        ZoomMap(view, 4, pointer);
    EXPECT_TRUE(std::isfinite(view.pixelsPerDegree));
    EXPECT_LE(view.pixelsPerDegree, 40000);
}

TEST(Projection, FitShowsEveryPointAndASingleStationWithSeaAround)
{
    MapView view = SurveyView();
    const std::vector<GeoPoint> cruise = {{32.9564, -117.3054}, {34.15, -121.15}, {30.0, -123.5}, {35.1, -120.9}};
    FitMap(view, cruise);
    for (const GeoPoint& p : cruise) {
        const ScreenPoint s = ToScreen(view, p);
        EXPECT_GT(s.x, 0);
        EXPECT_LT(s.x, view.width);
        EXPECT_GT(s.y, 0);
        EXPECT_LT(s.y, view.height);
    }
    // A single point has no extent, and a scale found by dividing by that extent would be
    // infinite.
    FitMap(view, {{32.9564, -117.3054}});
    EXPECT_TRUE(std::isfinite(view.pixelsPerDegree));
    EXPECT_NEAR(view.centre.lat, 32.9564, 1e-9);

    const MapView unchanged = view;
    // With no points there is nothing to fit, and the scale stays as it was.
    FitMap(view, {});
    EXPECT_EQ(view.pixelsPerDegree, unchanged.pixelsPerDegree);
}

TEST(ScaleBar, TheLongestRoundLengthThatFits)
{
    struct Case {
        double pixelsPerDegree;
        const char* label;
    };
    // At 33 N a nautical mile is 1/60 degree of latitude and 1/(60 cos 33) of longitude.
    for (const Case c :
         {Case{100, "50 NM"}, Case{1000, "5 NM"}, Case{5000, "1 NM"}, Case{30000, "0.2 NM"}, Case{10, "500 NM"}}) {
        MapView view = SurveyView();
        view.pixelsPerDegree = c.pixelsPerDegree;
        // At 100 pixels per degree a nautical mile is 100 / (60 cos 33), about 1.99 pixels: 50 NM
        // takes 99 and fits into 160, while 100 NM would take 199.
        const ScaleBar bar = ChooseScaleBar(view, 160);
        EXPECT_EQ(bar.label, c.label) << c.pixelsPerDegree;
        EXPECT_LE(bar.pixels, 160);
        // Round lengths go 1, 2, 5, 10, so the next one is at most 2.5 times longer. A bar under
        // 160 / 2.5 = 64 pixels would leave room for it; the 1 is slack.
        EXPECT_GT(bar.pixels, 160 / 2.5 - 1) << "a rounder bar would fit: " << c.pixelsPerDegree;
    }
}

TEST(Graticule, LabelsInDegreesAndMinutes)
{
    struct Case {
        double degrees;
        bool parallel;
        const char* label;
    };
    // \xB0 is the degree sign in a single byte. The literals are split where a digit or an E
    // follows, because a hex escape would swallow it. The case -117.0833333 comes to 4.999998
    // minutes and must round to 05, not be cut to 04; zero carries no letter.
    for (const Case c : {Case{32.5, true,
                              "32\xB0"
                              "30'N"},
                         Case{-117, false, "117\xB0W"},
                         Case{-33.25, true,
                              "33\xB0"
                              "15'S"},
                         Case{0, true, "0\xB0"},
                         Case{-117.0833333, false,
                              "117\xB0"
                              "05'W"},
                         Case{151, false,
                              "151\xB0"
                              "E"}})
        EXPECT_EQ(GraticuleLabel(c.degrees, c.parallel), c.label);
}

TEST(Graticule, AFewRoundLinesAcrossTheChartAtEveryScale)
{
    for (const double scale : {5.0, 100.0, 1000.0, 20000.0}) {
        MapView view = SurveyView();
        view.pixelsPerDegree = scale;
        const auto lines = ChooseGraticule(view);
        int parallels = 0, meridians = 0;
        for (const GraticuleLine& line : lines) {
            (line.parallel ? parallels : meridians)++;
            // A line fixes only one coordinate, so the view's centre supplies the other, and only
            // the fixed one is checked against the edges.
            const ScreenPoint at = ToScreen(
                view, {line.parallel ? line.degrees : view.centre.lat, line.parallel ? view.centre.lon : line.degrees});
            EXPECT_GE(line.parallel ? at.y : at.x, -1e-6) << scale;
            EXPECT_LE(line.parallel ? at.y : at.x, (line.parallel ? view.height : view.width) + 1e-6) << scale;
            const double minutes = line.degrees * 60;
            EXPECT_NEAR(minutes, std::round(minutes), 1e-6) << "lines fall on whole minutes";
        }
        EXPECT_GE(meridians, 2) << scale;
        EXPECT_LE(meridians, 9) << scale;
        // One parallel is enough: at 20000 pixels per degree the 600 pixels of height cover less
        // than two minutes of latitude, and lines stand on whole minutes.
        EXPECT_GE(parallels, 1) << scale;
    }
}

} // namespace
} // namespace morvane
