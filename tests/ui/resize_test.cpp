/*
 * Checks the arithmetic and the guards of Resize on three rectangles. The first ResizeControls
 * call records the controls, and later calls scale from that record, not from the current sizes,
 * so each test begins at 1000 by 600. The fixture owns the rectangles and the Resize; the windows
 * it builds only point to them, so results appear directly in the members the tests compare.
 */
#include "ui/resize.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {

// GoogleTest finds this by argument-dependent lookup, so it stands in morvane and not in the
// unnamed namespace below. Failed comparisons then print the four numbers.
void PrintTo(const Geometry& g, std::ostream* out)
{
    *out << "{" << g.left << ", " << g.top << ", " << g.width << ", " << g.height << "}";
}

namespace ui {
namespace {

// A window of three controls, recorded at an inner size of 1000 by 600.
struct ResizeTest : ::testing::Test {
    Geometry button{100, 40, 201, 30};
    // The expected lefts scale the distance from -75000, not the value itself. Here that distance
    // is 1000: at 150 % it becomes 1500, giving -73500, and at 50 % it becomes 500, giving -74500.
    // Scaling -74000 directly would give -111000.
    Geometry parked{-74000, 10, 80, 20}; // out of sight to the left
    Geometry option{12, 18, 100, 21};    // inside a frame: the same factors apply
    int moves = 0;
    Resize resize;

    ResizableWindow window(int innerWidth, int innerHeight, bool minimised = false)
    {
        ResizableWindow w;
        w.name = "frmActivity";
        w.innerWidth = innerWidth;
        w.innerHeight = innerHeight;
        w.minimised = minimised;
        // The number tells apart controls that share a name. The pointers lead into the fixture,
        // so a window must not outlive it.
        w.controls = {{"Command1", 0, &button}, {"Command1", 1, &parked}, {"Option1", 0, &option}};
        w.moved = [this] { ++moves; };
        return w;
    }
    void resizeTo(int innerWidth, int innerHeight, bool minimised = false)
    {
        ResizableWindow w = window(innerWidth, innerHeight, minimised);
        resize.ResizeControls(w);
    }
};

TEST_F(ResizeTest, ScalesFromTheFirstRecordInWholePercentages)
{
    struct Case {
        int innerWidth;
        int innerHeight;
        Geometry button;
        Geometry parked;
        Geometry option;
    };
    // The order counts, as all cases share one Resize and the first makes the record. Fractions
    // are dropped: 201 at 50 % is 100.5 and becomes 100. The last case must bring back 201;
    // doubling the current 100 would give 200.
    const Case cases[] = {
        {1000, 600, {100, 40, 201, 30}, {-74000, 10, 80, 20}, {12, 18, 100, 21}},
        // 150 %: left 100 moves to 150, width 201 becomes 301.
        {1500, 900, {150, 60, 301, 45}, {-73500, 15, 120, 30}, {18, 27, 150, 31}},
        // 1504 is 150 % still; 1009 by 607 are 100 % and 101 %.
        {1504, 600, {150, 40, 301, 30}, {-73500, 10, 120, 20}, {18, 18, 150, 21}},
        {1009, 607, {100, 40, 201, 30}, {-74000, 10, 80, 20}, {12, 18, 100, 21}},
        {500, 300, {50, 20, 100, 15}, {-74500, 5, 40, 10}, {6, 9, 50, 10}},
        {1000, 600, {100, 40, 201, 30}, {-74000, 10, 80, 20}, {12, 18, 100, 21}},
    };
    for (const Case& c : cases) {
        resizeTo(c.innerWidth, c.innerHeight);
        EXPECT_EQ(button, c.button) << c.innerWidth << " x " << c.innerHeight;
        EXPECT_EQ(parked, c.parked) << c.innerWidth << " x " << c.innerHeight;
        EXPECT_EQ(option, c.option) << c.innerWidth << " x " << c.innerHeight;
        EXPECT_LT(parked.left, 0) << "a parked control stays out of sight";
    }
}

TEST_F(ResizeTest, AMinimisedOrEmptyWindowChangesNothing)
{
    resizeTo(1000, 600);
    resizeTo(1500, 900);
    const Geometry before = button;
    const int movesBefore = moves;
    // The controls stand at 150 % here, so acting on either call would show: the minimised one,
    // for example, would take the button's left from 150 back to 100.
    resizeTo(160, 0);
    resizeTo(1000, 600, true);
    EXPECT_EQ(button, before);
    EXPECT_EQ(moves, movesBefore);
    // The same size without the minimised flag does take effect, and the exact first values show
    // that the ignored calls left the record alone.
    resizeTo(1000, 600);
    EXPECT_EQ(button, Geometry({100, 40, 201, 30}));
}

TEST_F(ResizeTest, AResizeRaisedWhileMovingTheControlsIsIgnored)
{
    resizeTo(1000, 600);
    ResizableWindow grown = window(2000, 1200);
    // Replaces the plain counter with one that also asks for 50 % from inside the move. Were that
    // nested call carried out, its own window would raise the count to 3 and the button would not
    // keep its 200 % values.
    grown.moved = [this] {
        ++moves;
        resizeTo(500, 300);
    };
    resize.ResizeControls(grown);
    EXPECT_EQ(button, Geometry({200, 80, 402, 60}));
    EXPECT_EQ(moves, 2) << "one for the first resize, one for the second; none for the nested one";
    resizeTo(500, 300);
    EXPECT_EQ(button, Geometry({50, 20, 100, 15})) << "the flag is cleared after the resize";
}

TEST_F(ResizeTest, AControlAddedAfterTheRecordStaysWhereItIs)
{
    resizeTo(1000, 600);
    Geometry late{300, 300, 50, 50};
    ResizableWindow w = window(2000, 1200);
    // This control was absent from the first call, so it has no recorded size to scale from, while
    // the button beside it doubles.
    w.controls.push_back({"Check1", 0, &late});
    resize.ResizeControls(w);
    EXPECT_EQ(late, Geometry({300, 300, 50, 50}));
    EXPECT_EQ(button, Geometry({200, 80, 402, 60}));
}

} // namespace
} // namespace ui
} // namespace morvane
