/*
 * Checks the way of an event list into the picker: ReadEventList reads the file, PlaceEntries fits
 * its lines into the 30 options or 27 check boxes, and CheckBoxClicked turns a click into an event
 * entry or a comment. LastPickerEntry and EventListName cover the remembered entry and the short
 * name of a list. Reading goes through TestApp, where a test can order failures and afterwards
 * look at the waits and messages.
 */
#include "events/event_list.h"
#include "events/event_pickers.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

std::vector<std::string> Lines(int n)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("EVENT " + std::to_string(i));
    return lines;
}

TEST(PlaceEntries, BlankLinesTakeNoPlaceAndAFullPickerStops)
{
    const PickerEntries few = PlaceEntries({"CTD DEPLOYED", "  ", "", " NET ", "END"}, 30);
    // Lines that are not blank keep their spaces: " NET " is placed untrimmed.
    EXPECT_EQ(few.entries, std::vector<std::string>({"CTD DEPLOYED", " NET ", "END"}));
    EXPECT_FALSE(few.full);

    const PickerEntries exact = PlaceEntries(Lines(27), kEventCheckBoxes);
    EXPECT_EQ(exact.entries.size(), 27u);
    EXPECT_TRUE(exact.full) << "a list that fills the picker is told, as one longer is";

    const PickerEntries many = PlaceEntries(Lines(40), kEventOptions);
    EXPECT_EQ(many.entries.size(), 30u);
    EXPECT_EQ(many.entries.back(), "EVENT 30");
    EXPECT_TRUE(many.full);

    std::vector<std::string> spaced = Lines(40);
    // The blank lines go in front to show that they use up none of the 30 places: EVENT 1 to EVENT
    // 30 still get in.
    spaced.insert(spaced.begin(), 3, "");
    EXPECT_EQ(EditorEntries(spaced), PlaceEntries(Lines(30), kEventOptions).entries)
        << "the editor holds 30 entries whatever the picker shows";
}

TEST(CheckBoxClicked, TheFirstBoxIsTheEventAndTheOthersComments)
{
    std::vector<bool> checked(kEventCheckBoxes, false);
    checked[4] = true;
    // The vector already holds the state after the click. A single ticked box is the event, and
    // comments without a value means that the text stays as it is.
    CheckBoxChange change = CheckBoxClicked(checked, 4, "CTD", "Comments: ");
    EXPECT_EQ(change.entry, 4);
    EXPECT_EQ(change.comments, std::nullopt);

    checked[2] = true;
    change = CheckBoxClicked(checked, 2, "NET", "Comments: ");
    EXPECT_EQ(change.entry, std::nullopt);
    EXPECT_EQ(change.comments, "Comments: ;NET");

    checked[2] = false;
    // Unticking takes out ";NET" together with its semicolon, at both places. The two spaces that
    // stood around the first copy remain in "Comments:  x".
    change = CheckBoxClicked(checked, 2, "NET", "Comments: ;NET x;NET");
    EXPECT_EQ(change.entry, 4) << "one box left: it is the event";
    EXPECT_EQ(change.comments, "Comments:  x") << "every copy taken out";

    checked[4] = false;
    change = CheckBoxClicked(checked, 4, "CTD", "Comments: ");
    EXPECT_EQ(change.entry, std::nullopt);
    EXPECT_EQ(change.comments, "Comments: ");
}

TEST(LastPickerEntry, TheCheckBoxesHoldFewerEntries)
{
    Events events;
    events.LastEventIndex = 29;
    EXPECT_EQ(LastPickerEntry(events), 29);
    events.CheckBoxMode = true;
    // The 27 check boxes have the indexes 0 to 26, so 29 is cut to 26, while -1 passes through
    // unchanged.
    EXPECT_EQ(LastPickerEntry(events), 26);
    events.LastEventIndex = -1;
    EXPECT_EQ(LastPickerEntry(events), -1);
}

TEST(ReadEventList, AFailedReadIsTriedOnceMoreAfterASecondThenTold)
{
    testing::TestApp t;
    const std::string path = "C:\\Morvane\\LabEvents.txt";
    t.drives.write(path, JoinCrLf({"A", "B"}));
    // The number says how many reads fail: with 1 the second try succeeds, with 2 both tries fail
    // and the result has no value.
    t.files.failReads(path, 1);
    EXPECT_EQ(ReadEventList(t.files, t.waits, t.dialogs, path), std::vector<std::string>({"A", "B"}));
    EXPECT_EQ(t.waits.waits, std::vector<std::chrono::milliseconds>({std::chrono::seconds(1)}));
    EXPECT_TRUE(t.dialogs.shown.empty());

    t.files.failReads(path, 2);
    EXPECT_EQ(ReadEventList(t.files, t.waits, t.dialogs, path), std::nullopt);
    EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>({"Unable to read " + path +
                                                           ". The events shown are kept; try again in a moment."}));
}

TEST(EventListName, IsTheFileNameWithoutEventsTxt)
{
    EXPECT_EQ(EventListName(" CruiseEvents.txt "), "Cruise");
    EXPECT_EQ(EventListName("MMammalEvents.txt"), "MMammal");
    EXPECT_EQ(EventListName("Lab.txt"), "Lab.txt");
}

} // namespace
} // namespace morvane
