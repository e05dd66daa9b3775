/*
 * Calls the main window's key and menu handlers directly and checks what they leave in the app's
 * state: which timers still run and whether the program is ending.
 */
#include "flows/main_window.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(MainWindowKeys, F9StopsThePositionPoll)
{
    testing::TestApp t;
    ASSERT_TRUE(t.app.frmActivity.Timer1.enabled);
    frmActivity_KeyDown(t.app, 'A');
    EXPECT_TRUE(t.app.frmActivity.Timer1.enabled);
    frmActivity_KeyDown(t.app, kKeyF9);
    EXPECT_FALSE(t.app.frmActivity.Timer1.enabled);
    EXPECT_TRUE(t.app.frmActivity.Timer2.enabled);
}

TEST(ExitMenu, AsksBeforeEndingTheProgram)
{
    // Each answer gets a fresh app, since a Yes leaves the ending flag set and Timer1 stopped,
    // which would spoil a case that followed.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        testing::TestApp t;
        t.dialogs.expect("Close Program? Y/N", answer);
        mnuExit_Click(t.app);
        const bool yes = answer == Answer::Yes;
        EXPECT_EQ(t.app.ending, yes);
        EXPECT_EQ(t.app.frmActivity.Timer1.enabled, !yes);
        ASSERT_EQ(t.dialogs.shown.size(), 1u);
        EXPECT_EQ(t.dialogs.shown[0].text, "Do you really want to quit? Y/N");
        EXPECT_EQ(t.dialogs.shown[0].buttons, Buttons::YesNo);
    }
}

} // namespace
} // namespace morvane
