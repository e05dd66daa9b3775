/*
 * Resizes the main window to one and a half times its client area and back, and compares where the
 * controls lie at each stage. Shown takes a map of names to rectangles, so whole layouts can be
 * compared at once.
 */
#include "demo_window.h"

#include <QTableView>
#include <QTest>

#include <map>

namespace morvane::testing {
namespace {

// Where every control of the main window is shown, by its name.
std::map<std::string, QRect> Shown(DemoWindow& demo)
{
    std::map<std::string, QRect> shown;
    for (Control* control : demo.core().controls())
        if (QWidget* widget = Find<QWidget>(demo.window(), control->objectName()))
            shown[control->objectName()] = widget->geometry();
    // The grid is looked up by name, apart from the list of controls.
    shown["EventLog"] = Find<QTableView>(demo.window(), "EventLog")->geometry();
    return shown;
}

TEST(MainWindowResize, TheControlsFollowTheWindowAndComeBackExactly)
{
    DemoWindow demo;
    QMainWindow& w = demo.window();
    const std::map<std::string, QRect> before = Shown(demo);
    const QSize designSize = w.size();
    const QSize inner = w.centralWidget()->size();

    // Grow the client area to 150 % of its width and height.
    const QSize growth((inner.width() + 1) / 2, (inner.height() + 1) / 2);
    // The growth is rounded up so that the whole percentage reaches 150. An inner width of 1009
    // grows by 505 to 1514, which gives 150; 504 would give 149.
    w.resize(designSize + growth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.centralWidget()->size() == inner + growth; }, 2000));
    const int widthFactor = w.centralWidget()->width() * 100 / inner.width();
    const int heightFactor = w.centralWidget()->height() * 100 / inner.height();
    ASSERT_EQ(widthFactor, 150);
    ASSERT_EQ(heightFactor, 150);
    const std::map<std::string, QRect> grown = Shown(demo);
    for (const auto& [name, rect] : before) {
        const QRect expected(rect.x() * 150 / 100, rect.y() * 150 / 100, rect.width() * 150 / 100,
                             rect.height() * 150 / 100);
        EXPECT_EQ(grown.at(name), expected) << name;
    }

    // Coming back has to be exact, so rounding must not add up: an x of 15 grows to 22, and 22
    // scaled back would give 14.
    w.resize(designSize);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.centralWidget()->size() == inner; }, 2000));
    EXPECT_EQ(Shown(demo), before);
    for (Control* control : demo.core().controls()) {
        // The core's geometry still holds the design numbers after both resizes.
        const Geometry& g = control->geometry;
        EXPECT_EQ(before.at(control->objectName()), QRect(g.left, g.top, g.width, g.height)) << control->objectName();
    }
}

} // namespace
} // namespace morvane::testing
