/*
 * Checks how a station list file fills the survey's station table, and what the user is told when
 * it can't be loaded whole. Each test puts a file on the test drives, or leaves it out, calls
 * ReadStationTable and then looks at the returned flag, the dialogs shown and the rows through
 * Row. A fault gives false and one message, while the stations read before it stay in the table.
 */
#include "grid/station_list.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::TestApp;

const char* kPath = "C:\\Morvane\\StationList113.csv";

// Copies one table row into a vector, so that a whole row can be compared and printed at once.
// Stations are counted from 1: the first one in the file is in row 1. An unused row compares equal
// to seven empty texts.
std::vector<std::string> Row(const App& app, int row)
{
    const auto& cells = app.survey.StationTable[static_cast<std::size_t>(row)];
    return {cells.begin(), cells.end()};
}

TEST(StationList, FillsTheTable)
{
    TestApp t;
    t.drives.copyFixture("grid", "C:\\Morvane\\");
    EXPECT_TRUE(ReadStationTable(t.app.survey, t.files, t.dialogs, kPath));
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(Row(t.app, 1), (std::vector<std::string>{"93.3", "26.7", "32.9564", "117.3054", "STD", "230", ""}));
    EXPECT_EQ(Row(t.app, 3), (std::vector<std::string>{" 80.0 ", "60.0", "34.15", "121.15", "STD", "4000", ""}))
        << "the short line 1,2 leaves no gap; the text after the sixth comma is not kept";
    EXPECT_EQ(Row(t.app, 4), (std::vector<std::string>{"80.0", "70.0", "33.8167", "121.8434", "STD", "", ""}))
        << "with five commas the depth is not kept";
    EXPECT_EQ(Row(t.app, 6), std::vector<std::string>(7));
}

TEST(StationList, AFaultyFileKeepsTheStationsBeforeTheFaultAndSaysWhy)
{
    // Row stationsKept must hold lastStation, and the message must be the single one shown.
    struct Case {
        std::string content;
        int stationsKept;
        std::string lastStation;
        std::string message;
    };
    std::string many = "header\r\n";
    // One station more than the table takes, numbered 1.0 to 116.0, so the last one kept must be
    // 115.0.
    for (int k = 1; k <= 116; ++k)
        many += "80.0," + std::to_string(k) + ".0,34.1,121.1,STD,4000,\r\n";
    const Case cases[] = {
        {"header\r\n93.3,26.7,32.9,117.3,STD,230,\r\n93.3,28.0,32.9,117.4,STD,830,,x\r\n", 1, "26.7",
         "C:\\Morvane\\StationList113.csv line 3 has more than six commas; the stations after it are not loaded."},
        {many, 115, "115.0",
         "C:\\Morvane\\StationList113.csv holds more than 115 stations; the stations after the 115th are not "
         "loaded."},
    };
    // A new TestApp for each case starts with an empty table, so rows of the case before can't
    // pass for loaded ones.
    for (const Case& c : cases) {
        TestApp t;
        t.drives.write(kPath, c.content);
        EXPECT_FALSE(ReadStationTable(t.app.survey, t.files, t.dialogs, kPath));
        EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Row(t.app, c.stationsKept)[1], c.lastStation);
        // The row after the last kept station must be blank, which shows that nothing of the
        // faulty line was stored. A full table has no such row to look at.
        if (c.stationsKept < 115) {
            EXPECT_EQ(Row(t.app, c.stationsKept + 1)[1], "");
        }
    }
}

TEST(StationList, AMissingOrUnreadableFileIsNamed)
{
    TestApp missing;
    EXPECT_FALSE(ReadStationTable(missing.app.survey, missing.files, missing.dialogs, kPath));
    EXPECT_EQ(missing.dialogs.texts(), std::vector<std::string>{"Unable to find C:\\Morvane\\StationList113.csv"});
    EXPECT_EQ(Row(missing.app, 1), std::vector<std::string>(7));

    TestApp unreadable;
    unreadable.drives.write(kPath, "header\r\n93.3,26.7,32.9,117.3,STD,230,\r\n");
    // The file exists here and only its reading fails, so the message must say read where the
    // missing file's says find.
    unreadable.files.failReads(kPath);
    EXPECT_FALSE(ReadStationTable(unreadable.app.survey, unreadable.files, unreadable.dialogs, kPath));
    EXPECT_EQ(unreadable.dialogs.texts(), std::vector<std::string>{"Unable to read C:\\Morvane\\StationList113.csv"});
}

} // namespace
} // namespace morvane
