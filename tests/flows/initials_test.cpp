/*
 * Checks that an initials button puts its caption into the picker only when the picker's list
 * holds it, and otherwise explains the refusal in a dialog. The fixture captions four buttons with
 * the first four of five entries and starts the picker on "JRB", so a refused click must leave
 * that text.
 */
#include "flows/initials.h"
#include "events_test.h"

namespace morvane {
namespace {

using testing::EventsTest;

struct InitialsTest : EventsTest {
    InitialsTest()
    {
        app.config.InitialsPath = path("Watch.txt");
        w.Combo2.items = {"JRB", "AMK", "DLW", "SEC", "TP"};
        w.Combo2.text = "JRB";
        for (int i = 0; i < 4; ++i)
            w.cmdInitials[i].text = w.Combo2.items[static_cast<std::size_t>(i)];
    }
};

TEST_F(InitialsTest, AButtonPicksItsInitials)
{
    cmdInitials_Click(app, 2);
    EXPECT_EQ(w.Combo2.text, "DLW");
    cmdInitials_Click(app, 1);
    EXPECT_EQ(w.Combo2.text, "AMK");
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(InitialsTest, InitialsThatAreNotInTheListAreRefusedWithAReason)
{
    w.cmdInitials[3].text = "W4"; // no initials file: the design caption
    cmdInitials_Click(app, 3);
    EXPECT_EQ(w.Combo2.text, "JRB");
    // The count is asserted, not just expected, because the lines below index shown[0].
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(t.dialogs.shown[0].text, "W4 is not one of the initials read from C:\\Morvane\\Watch.txt, so the "
                                       "initials stay JRB. Pick the initials from the list.");
}

} // namespace
} // namespace morvane
