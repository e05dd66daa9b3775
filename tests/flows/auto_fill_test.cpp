#include "flows/auto_fill.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::TestApp;

TEST(AutoFill, OffEmptiesTheNavigationBoxesAndStopsThePoll)
{
    TestApp t;
    App& app = t.app;
    FrmActivity& w = app.frmActivity;
    for (int i = 0; i <= 6; ++i)
        w.Text1[i].text = "box " + std::to_string(i);
    ASSERT_TRUE(w.mnuAuto.checked);

    t.dialogs.expect("Turn Off Auto Log? Y/N", Answer::No);
    mnuAuto_Click(app);
    EXPECT_TRUE(w.mnuAuto.checked);
    EXPECT_EQ(w.Text1[3].text, "box 3");
    EXPECT_TRUE(w.Timer1.enabled);

    t.dialogs.expect("Turn Off Auto Log? Y/N", Answer::Yes);
    mnuAuto_Click(app);
    EXPECT_FALSE(w.mnuAuto.checked);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(w.Text1[i].text, "") << i;
    EXPECT_EQ(w.Text1[0].text, "box 0");
    EXPECT_EQ(w.Text1[5].text, "box 5");
    EXPECT_EQ(w.Text1[6].text, "box 6");
    EXPECT_FALSE(w.Timer1.enabled);

    t.dialogs.expect("Turn On Auto Log? Y/N", Answer::No);
    mnuAuto_Click(app);
    EXPECT_FALSE(w.mnuAuto.checked);
    EXPECT_FALSE(w.Timer1.enabled);

    t.dialogs.expect("Turn On Auto Log? Y/N", Answer::Yes);
    mnuAuto_Click(app);
    EXPECT_TRUE(w.mnuAuto.checked);
    EXPECT_TRUE(w.Timer1.enabled);

    const auto shown = t.dialogs.shown;
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].text, "Turn off Auto-Fill and manually enter all fields? Y/N");
    EXPECT_EQ(shown[3].text, "Turn Auto-Fill on for automatic entry of navigational fields? Y/N");
    for (const Message& m : shown)
        EXPECT_EQ(m.icon, Icon::Exclamation);
}

} // namespace
} // namespace morvane
