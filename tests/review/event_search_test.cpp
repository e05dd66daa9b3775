/*
 * Checks the search over the review grid: which rows the search boxes let through, what is said of
 * a box that cannot be read, when a search may be called narrower than the one before, and the row
 * list kept from keystroke to keystroke. The boxes are filled, SearchOfBoxes turns them into an
 * EventSearch, and EventRowShown judges a single grid row by it. ShownRows gives the same answer
 * for the whole grid while keeping its result between calls. The tests hold it against the plain
 * row by row check, so the two must agree.
 */
#include "review/event_search.h"

#include "flows/search_boxes.h"

#include "test_app.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvane {
namespace {

// grid and boxes refer into the app inside t, so a change made through them is what the click and
// change handlers see.
struct SearchTest : ::testing::Test {
    testing::TestApp t;
    CellTable& grid = t.app.review.rows;
    SearchBar& boxes = t.app.frmActivity.search;

    void SetUp() override
    {
        // Ten rows, of which row 0 is left alone, rows 1 to 4 get events and rows 5 to 9 stay
        // empty. The empty ones show whether a search asks for anything at all.
        grid.setRows(10);
        grid.setCols(10);
        // Station texts are written unevenly on purpose of the match by value: 93.30 and 28 in row
        // 3 have to equal 93.3 and 28.0. The operator in row 4 ends in a Latin-1 byte, which the
        // letter case test needs.
        const std::vector<std::vector<std::string>> rows = {
            {"57", "93.3", "26.7", "23-Dec-2026", "10:30:05", "CTD DEPLOYED", "32.9564", "-117.3054", "JRB", "calm"},
            {"58", "93.3", "26.7", "23-Dec-2026", "10:52:10", "BONGO DEPLOYED", "32.9561", "-117.3060", "JRB", ""},
            {"59", "93.30", "28", "24-Dec-2026", "01:00:00", "TM POLE", "32.9130", "-117.3944", "AMK", "kelp"},
            {"60", "90.0", "28.0", "02-Jan-2027", "12:00:00", "STATION ARRIVAL", "32.4", "-119.9", "Ren\xE9", ""},
        };
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
    }

    // Judges the rows from 1 on one at a time with no memory of an earlier search, which makes it
    // the yardstick for ShownRows below.
    std::vector<int> shown()
    {
        const EventSearch search = SearchOfBoxes(boxes);
        std::vector<int> rows;
        for (int r = 1; r < grid.rows(); ++r)
            if (EventRowShown(grid, r, search, "LabEvents.txt"))
                rows.push_back(r);
        return rows;
    }
};

TEST_F(SearchTest, EachBoxAndTheirCombinations)
{
    struct Case {
        const char* text;
        const char* activity;
        const char* lineSta;
        const char* from;
        const char* to;
        std::vector<int> rows;
    };
    // The filled boxes must all match: in the combined case the text leaves rows 1 and 2, and
    // BONGO leaves row 2. Both date limits include their own day, so from 24-Dec-2026 still shows
    // row 3 and to 23-dec-2026 still shows rows 1 and 2.
    const Case cases[] = {
        {"deployed", "", "", "", "", {1, 2}}, // any letter case
        {"JRB", "", "", "", "", {1, 2}},      // the initials column
        {"KELP", "", "", "", "", {3}},        // the comments column
        {"ren\xC9", "", "", "", "", {4}},     // Latin-1 letters too
        {"117.30", "", "", "", "", {1, 2}},   // a position
        {"", "ctd", "", "", "", {1}},
        {"", "TM", "", "", "", {3}}, // the start of an activity name
        {"", "STATION", "", "", "", {4}},
        {"", "", "93.3 26.7", "", "", {1, 2}},
        {"", "", "93.3/28.0", "", "", {3}},  // 93.30 and 28 are 93.3 and 28.0
        {"", "", "93.3", "", "", {1, 2, 3}}, // a whole line
        {"", "", "", "24-Dec-2026", "", {3, 4}},
        {"", "", "", "", "23-dec-2026", {1, 2}},
        {"", "", "", "24-Dec-2026", "31-Dec-2026", {3}},
        {"deployed", "BONGO", "93.3 26.7", "23-Dec-2026", "23-Dec-2026", {2}},
        {"nothing like it", "", "", "", "", {}},
    };
    for (const Case& c : cases) {
        // All five boxes are set for each case, empty ones too, so that nothing is left over from
        // the case before.
        boxes.txtFind.text = c.text;
        boxes.txtFindAct.text = c.activity;
        boxes.txtFindSta.text = c.lineSta;
        boxes.txtFindFrom.text = c.from;
        boxes.txtFindTo.text = c.to;
        EXPECT_EQ(shown(), c.rows) << c.text << "|" << c.activity << "|" << c.lineSta << "|" << c.from << "|" << c.to;
    }
}

TEST_F(SearchTest, NothingAskedShowsEveryRowAndShowAllClearsTheBoxes)
{
    // Rows 1 to 9, of which five are empty. As soon as a box asks for something, the empty rows
    // go.
    EXPECT_EQ(shown().size(), 9u) << "the empty rows too, as without a search";
    boxes.txtFind.text = "CTD";
    boxes.txtFindTo.text = "01-Jan-2027";
    // The revision is taken after the boxes are filled and before the search runs, so it covers
    // the search alone.
    const auto before = grid.revision();
    EXPECT_EQ(shown(), std::vector<int>{1});
    EXPECT_EQ(grid.revision(), before) << "the search never writes to the grid";
    cmdFindClear_Click(t.app);
    EXPECT_EQ(boxes.txtFind.text, "");
    EXPECT_EQ(boxes.txtFindTo.text, "");
    EXPECT_EQ(shown().size(), 9u);
}

TEST_F(SearchTest, ABoxThatCannotBeReadIsNamedAndAsksNothing)
{
    struct Case {
        // A pointer to member picks the box, so one loop can put the text into a different box for
        // each case.
        Control SearchBar::*box;
        const char* text;
        const char* said;
    };
    // 31-Feb-2026 has the right form but names no day of the calendar, so the date check has to
    // look beyond the form.
    for (const Case c : {Case{&SearchBar::txtFindFrom, "24/12/2026",
                              "Search: \"24/12/2026\" is no date (DD-MMM-YYYY, e.g. 05-Apr-2026)."},
                         Case{&SearchBar::txtFindTo, "31-Feb-2026",
                              "Search: \"31-Feb-2026\" is no date (DD-MMM-YYYY, e.g. 05-Apr-2026)."},
                         Case{&SearchBar::txtFindSta, "line 93",
                              "Search: \"line 93\" is no Line.Sta (e.g. 93.3 26.7, or 93.3 for a line)."}}) {
        cmdFindClear_Click(t.app);
        (boxes.*c.box).text = c.text;
        // Emptied first, so that the message of the case before cannot pass for this one.
        t.app.frmActivity.StatusBar1.setText(1, "");
        SearchBox_Change(t.app);
        EXPECT_EQ(t.app.frmActivity.StatusBar1.text(1), c.said);
        // The unreadable box counts as empty. With the others cleared nothing is asked, and all
        // nine rows show.
        EXPECT_EQ(shown().size(), 9u);
    }
    // Days are counted from 01-Jan-1970 as day 0. In the leap year 2028 the 29th of February
    // exists and is the day after the 28th.
    EXPECT_EQ(DayOfDate("01-Jan-1970"), 0);
    EXPECT_EQ(DayOfDate("29-Feb-2028").value() - DayOfDate("28-Feb-2028").value(), 1);
}

// A keystroke that narrows the search looks only at the rows still shown:
// it must never be said of one that could show a row hidden before.
TEST_F(SearchTest, ASearchNarrowsOnlyWhenItCanShowNoRowHiddenBefore)
{
    struct Boxes {
        const char* text;
        const char* activity;
        const char* lineSta;
        const char* from;
    };
    struct Case {
        Boxes before;
        Boxes now;
        bool narrows;
    };
    // A longer text narrows when it contains the old one: a row with "dep" also has "de" and "ep".
    // An activity is matched from its start, so going from "ct" to "t" does not narrow. An earlier
    // From date lets in more days and so does not narrow either.
    const Case cases[] = {
        {{"de", "", "", ""}, {"dep", "", "", ""}, true},   // a letter typed
        {{"ep", "", "", ""}, {"dep", "", "", ""}, true},   // before it too
        {{"dep", "", "", ""}, {"de", "", "", ""}, false},  // a letter taken back
        {{"dep", "", "", ""}, {"bon", "", "", ""}, false}, // another word
        {{"", "", "", ""}, {"d", "", "", ""}, false},      // nothing asked showed empty rows too
        {{"d", "", "", ""}, {"", "", "", ""}, false},
        {{"", "c", "", ""}, {"", "ct", "", ""}, true}, // the start of an activity
        {{"", "ct", "", ""}, {"", "t", "", ""}, false},
        {{"d", "", "", ""}, {"d", "", "93.3", ""}, true}, // a box filled in
        {{"d", "", "93.3", ""}, {"d", "", "93.3 26.7", ""}, true},
        {{"d", "", "93.3 26.7", ""}, {"d", "", "93.3 28", ""}, false}, // another station
        {{"d", "", "", "24-Dec-2026"}, {"d", "", "", "23-Dec-2026"}, false},
        {{"d", "", "", ""}, {"d", "", "", "23-Dec-2026"}, true},
    };
    // Changes the shared boxes as well as returning the search, and shown() reads those same
    // boxes.
    const auto fill = [&](const Boxes& b) {
        boxes.txtFind.text = b.text;
        boxes.txtFindAct.text = b.activity;
        boxes.txtFindSta.text = b.lineSta;
        boxes.txtFindFrom.text = b.from;
        return SearchOfBoxes(boxes);
    };
    for (const Case& c : cases) {
        const EventSearch before = fill(c.before);
        // Must be taken before the next fill, which overwrites the boxes that shown() reads.
        const std::vector<int> shownBefore = shown();
        const EventSearch now = fill(c.now);
        EXPECT_EQ(Narrows(now, before), c.narrows) << c.before.text << c.before.activity << c.before.lineSta << " -> "
                                                   << c.now.text << c.now.activity << c.now.lineSta;
        if (Narrows(now, before)) {
            // Checks the promise itself and not just the flag: a row shown now must have been
            // among the rows shown before.
            for (const int row : shown())
                EXPECT_NE(std::find(shownBefore.begin(), shownBefore.end(), row), shownBefore.end()) << row;
        }
    }
}

// The rows shown keystroke after keystroke, as the window asks for them:
// whether a keystroke narrows, widens or clears the search, or the grid
// changes under it, they are the rows a search of every row would show.
TEST_F(SearchTest, TheRowsShownFollowEveryKeystrokeAndEveryRowAdded)
{
    // One object serves all the steps, so each result is built with the previous one in memory. A
    // new object per step would leave the narrowing untested.
    ShownRows found;
    const auto check = [&](const std::vector<int>& expected, const char* what) {
        found.find(grid, 1, SearchOfBoxes(boxes), "LabEvents.txt");
        EXPECT_EQ(found.rows(), expected) << what;
        EXPECT_EQ(found.rows(), shown()) << what;
        // Starts at row 0, which no expected list holds, so shows must answer false there as well
        // as for the rows filtered out.
        for (int r = 0; r < grid.rows(); ++r)
            EXPECT_EQ(found.shows(r), std::find(expected.begin(), expected.end(), r) != expected.end())
                << what << ", row " << r;
    };
    const std::vector<int> everyRow = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    check(everyRow, "nothing asked");
    struct Step {
        const char* text;
        const char* activity;
        std::vector<int> rows;
    };
    // The order matters, as each step starts from the rows the last one left. "dep" drops row 3,
    // which had matched "de" through 24-Dec-2026, and going back to "de" has to bring it in again.
    const Step steps[] = {
        {"d", "", {1, 2, 3}}, // DEPLOYED, DEPLOYED, Dec
        {"de", "", {1, 2, 3}},      {"dep", "", {1, 2}},
        {"depl", "", {1, 2}},       {"de", "", {1, 2, 3}}, // letters taken back
        {"dep", "bon", {2}},                               // another box
        {"dep", "", {1, 2}},                               // ... emptied again
        {"ec-2026", "", {1, 2, 3}},                        // another word
        {"", "", everyRow},                                // the box emptied: the empty rows too
        {"kel", "", {3}},
    };
    for (const Step& step : steps) {
        boxes.txtFind.text = step.text;
        boxes.txtFindAct.text = step.activity;
        check(step.rows, step.text);
    }
    // An event recorded while the search shows: a keystroke that narrows
    // the text still finds it.
    grid.setRows(11);
    grid.setRowCells(10, std::vector<std::string_view>{"61", "93.3", "30", "03-Jan-2027", "08:00:00", "CTD DEPLOYED",
                                                       "32.1", "-118.2", "JRB", "kelp bed"});
    boxes.txtFind.text = "kelp";
    check({3, 10}, "a row added");
    // The search text stays the same and just the grid changes: row 3 loses its "kelp" and must
    // leave the list.
    grid.setCell(3, 9, "");
    check({10}, "a row corrected");
    cmdFindClear_Click(t.app);
    check({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Show All");
}

} // namespace
} // namespace morvane
