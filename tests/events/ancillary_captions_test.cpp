/*
 * Checks which captions AncillaryCaptions gives the 14 buttons: the names in AncillaryEvents.txt,
 * or a built-in set when that file is missing or can't be read. The tests write the file on a
 * temporary drive, then compare the captions and the messages shown.
 */
#include "events/ancillary_picker.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct AncillaryCaptionsTest : ::testing::Test {
    testing::TestApp t;
    const std::string folder = "C:\\Morvane\\";
    const std::string path = folder + "AncillaryEvents.txt";

    std::vector<std::string> captions() { return AncillaryCaptions(t.files, t.dialogs, folder); }
};

TEST_F(AncillaryCaptionsTest, TheFileNamesTheButtonsElseTheBuiltInSetDoes)
{
    // There is no file yet, and falling back to the built-in set must be silent: the check for no
    // messages further down covers this call too.
    const std::vector<std::string> builtIn = captions();
    ASSERT_EQ(builtIn.size(), 14u);
    EXPECT_EQ(builtIn.front(), "UW pH SAMPLE");
    EXPECT_EQ(builtIn.back(), "MISC - ADD COMMENT");

    t.drives.write(path, JoinCrLf({"HEADER", "  WAVE GLIDER  ", "AB", "", "KITE"}));
    EXPECT_EQ(captions(), std::vector<std::string>({"WAVE GLIDER", "KITE"})) << "the header and short names skipped";
    EXPECT_TRUE(t.dialogs.shown.empty());

    t.files.failReads(path);
    EXPECT_EQ(captions(), builtIn);
    EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>(
                                     {"Unable to read " + path + ". The buttons show the built-in ancillary events."}));
}

TEST_F(AncillaryCaptionsTest, EveryLinePastTheFourteenthNameIsTold)
{
    std::vector<std::string> lines = {"HEADER"};
    for (int i = 1; i <= 16; ++i)
        lines.push_back("EVENT " + std::to_string(i));
    // EVENT 1 to EVENT 14 fill the buttons. EVENT 15, EVENT 16 and this blank line then bring one
    // message each, although a blank line among the first names is skipped silently.
    lines.push_back("");
    t.drives.write(path, JoinCrLf(lines));
    const std::vector<std::string> shown = captions();
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown.back(), "EVENT 14");
    EXPECT_EQ(t.dialogs.shown.size(), 3u) << "two names and a blank line past the fourteenth";
}

} // namespace
} // namespace morvane
