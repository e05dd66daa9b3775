/*
 * Pins down how position files are split, decoded and judged, and what the operator sees of it.
 * SplitSentence cuts one line into fields; ReadPositionFile finds the configured primary and
 * secondary sentences, hands position, date and time to the caller and compares the time with the
 * Pacific clock. A stale fix sends it to the alternate path without a wait, a failed or
 * undecodable read is tried again after two seconds, and both loops lead to a question. Files must
 * be placed and answers scripted before the read.
 */
#include "nav_app.h"

namespace morvane {
namespace {

using testing::Fix;
using testing::NavApp;
using testing::NavFixture;

TEST(SplitSentence, CutsAtCommasAndDropsTheTextAfterTheLast)
{
    SentenceFields fields;
    // The opening quote and the blanks round x stay in their fields: splitting trims nothing.
    SplitSentence("\"$GPGGA,183001.00,,N, x ,*26", fields);
    EXPECT_EQ(fields[0], "\"$GPGGA");
    EXPECT_EQ(fields[1], "183001.00");
    EXPECT_EQ(fields[2], "");
    EXPECT_EQ(fields[3], "N");
    EXPECT_EQ(fields[4], " x ");
    EXPECT_EQ(fields[5], "") << "the checksum after the last comma is dropped";

    SentenceFields many;
    std::string line;
    // Thirty fields, each holding its own index, against room for 21: 0 to 20 stay, the rest are
    // dropped, and an index past the end reads as empty.
    for (int k = 0; k < 30; ++k)
        line += std::to_string(k) + ",";
    SplitSentence(line, many);
    EXPECT_EQ(many[20], "20");
    EXPECT_EQ(many.size(), 21u);
    EXPECT_EQ(many[21], "") << "no more fields than it holds";

    // Cut short at a count, and split again: nothing of the longer split stays.
    SplitSentence(line, many, 3);
    EXPECT_EQ(many[2], "2");
    EXPECT_EQ(many[3], "");
    EXPECT_EQ(many.size(), 3u);
}

TEST(ReadPositionFile, DecodesTheConfiguredSentences)
{
    struct Case {
        const char* fixture;
        const char* primary;
        const char* secondary;
        // Four values leave both hemispheres at the defaults of PositionParts; only the last case
        // sets its letters.
        PositionParts parts;
        const char* date;
    };
    const Case cases[] = {
        {"gga_rmc.txt", "$GPGGA", "$GPRMC", {"32", "52.1234", "117", "14.5678"}, "23-Dec-2026"},
        {"gga_zda.txt", "$GPGGA", "$GPZDA", {"32", "52.1234", "117", "14.5678"}, "23-Dec-2026"},
        {"rmc_only.txt", "$GPRMC", "$GPGGA", {"32", "52.1234", "117", "14.5678"}, "23-Dec-2026"},
        // The first GGA gives the position; the last RMC after it the date.
        {"two_gga.txt", "$GPGGA", "$GPRMC", {"32", "52.1234", "117", "14.5678"}, "23-Dec-2026"},
        // S and E with their letters; lone CRs end the lines.
        {"hemispheres.txt", "$GPGGA", "$GPRMC", {"32", "52.1234", "117", "14.5678", "S", "E"}, "23-Dec-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        NavApp t(c.primary, c.secondary);
        t.position(NavFixture(c.fixture));
        t.read();
        EXPECT_EQ(t.parts.latDegrees, c.parts.latDegrees);
        EXPECT_EQ(t.parts.latMinutes, c.parts.latMinutes);
        EXPECT_EQ(t.parts.lonDegrees, c.parts.lonDegrees);
        EXPECT_EQ(t.parts.lonMinutes, c.parts.lonMinutes);
        EXPECT_EQ(t.parts.latHemisphere, c.parts.latHemisphere);
        EXPECT_EQ(t.parts.lonHemisphere, c.parts.lonHemisphere);
        EXPECT_EQ(t.nav.UtcDate, c.date);
        EXPECT_EQ(t.nav.UtcTime, "18:30:01");
        // Panel 3 tells that the primary was found, panel 2 how its time compares with the clock.
        EXPECT_EQ(t.panel(3), "GPS Status: Good");
        EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
        EXPECT_TRUE(t.dialogs.shown.empty());
        EXPECT_TRUE(t.waits.waits.empty());
    }
}

TEST(ReadPositionFile, WithoutThePrimarySentenceThereIsNoPositionAndNoTime)
{
    NavApp t("$GPRMC", "$GPGGA");
    // An earlier date and time must go when the primary is missing, while a file that never
    // decodes leaves them alone.
    t.nav.UtcDate = "22-Dec-2026";
    t.nav.UtcTime = "07:00:00";
    t.position(NavFixture("gga_zda.txt"));
    t.read();
    EXPECT_EQ(t.panel(3), "GPS Status: BAD!");
    EXPECT_EQ(t.panel(2), "GPS status: ");
    EXPECT_EQ(t.nav.UtcDate, "") << "not the date of an earlier fix";
    EXPECT_EQ(t.nav.UtcTime, "");
    EXPECT_EQ(t.parts.latDegrees, "");
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(ReadPositionFile, JudgesTheSentenceTimeAgainstThePacificClock)
{
    struct Case {
        CivilTime clock;
        int option; // optPST index
        const char* status;
    };
    // The fix is of 18:30:01 UTC, and the span is its UTC time less the PST clock, in minutes:
    // 18:30 - 11:00 = 450, where 480 would mean no age at all. At 80 minutes old 400 still passes,
    // at 90 minutes 390 does not, so the bound lies between them. A fix a day ahead spans far more
    // than 480 and is not stale.
    const Case cases[] = {
        {{2026, 12, 23, 11, 0, 0}, 0, "GPS Status: GOOD"},  // 30 minutes old: span 450
        {{2026, 12, 23, 11, 50, 0}, 0, "GPS Status: GOOD"}, // span 400
        {{2026, 12, 23, 12, 0, 0}, 0, "GPS Status: BAD"},   // 90 minutes old: span 390
        {{2026, 12, 23, 11, 30, 0}, 1, "GPS Status: GOOD"}, // PDT: 10:30 PST
        {{2026, 12, 23, 18, 30, 0}, 2, "GPS Status: GOOD"}, // UTC: 10:30 PST
        {{2026, 12, 23, 20, 0, 0}, 2, "GPS Status: BAD"},   // UTC, 90 minutes old
        {{2026, 12, 22, 10, 30, 0}, 0, "GPS Status: GOOD"}, // a day ahead
    };
    for (const Case& c : cases) {
        NavApp t;
        t.clock.set(c.clock);
        for (int k = 0; k < 3; ++k)
            t.w.optPST[k].value = k == c.option;
        t.position(NavFixture("gga_rmc.txt"));
        const bool stale = std::string(c.status) == "GPS Status: BAD";
        // Only the stale cases may ask; Cancel ends the rereading.
        if (stale)
            t.dialogs.expect("GPS is not Updating!", Answer::Cancel);
        t.read();
        EXPECT_EQ(t.panel(2), c.status) << c.clock.hour << ":" << c.clock.minute << " option " << c.option;
    }
}

TEST(ReadPositionFile, AStaleFileIsReadAgainThenTheOperatorIsAsked)
{
    NavApp t;
    t.clock.set({2026, 12, 23, 12, 0, 0});
    t.position(NavFixture("gga_rmc.txt"));
    // Two answers are needed, because the read after Retry is stale as well and asks at once.
    t.dialogs.expect("GPS is not Updating!", Answer::Retry);
    t.dialogs.expect("GPS is not Updating!", Answer::Cancel);
    t.read();
    // A .txt path is its own alternate: it is read until the bound, and once
    // more after Retry, as the stale count keeps counting.
    EXPECT_EQ(t.files.readsOf(t.path()), kStaleSwitches + 1);
    const Message& question = t.dialogs.shown.at(0);
    EXPECT_EQ(question.text, "GPS is not updating properly, check the connection and/or reset the GPS then Retry; "
                             "Cancel for preset lat-lon");
    EXPECT_EQ(question.buttons, Buttons::RetryCancel);
    EXPECT_EQ(question.icon, Icon::Critical);
    // A stale file is read again with no pause, unlike one that cannot be read.
    EXPECT_TRUE(t.waits.waits.empty());
}

TEST(ReadPositionFile, CancelAsksForManualSelectionWithThePositionOfTheStaleSentence)
{
    NavApp t;
    t.clock.set({2026, 12, 23, 12, 0, 0});
    t.nav.PositionSource = "GPS";
    t.position(NavFixture("gga_rmc.txt"));
    t.dialogs.expect("GPS is not Updating!", Answer::Cancel);
    // Called directly, since the result itself is under test: ManualSelection leaves the change of
    // source to the caller, though the stale position has already been handed over.
    EXPECT_EQ(ReadPositionFile(PositionReadingOf(t.app), t.app.config.PositionFilePath, t.parts, t.nav.UtcDate,
                               t.nav.UtcTime),
              PositionRead::ManualSelection);
    // The switch is the caller's.
    EXPECT_EQ(t.nav.PositionSource, "GPS");
    EXPECT_EQ(t.parts.latDegrees, "32");
    EXPECT_EQ(t.parts.lonMinutes, "14.5678");
}

TEST(ReadPositionFile, AStaleCsvFileGivesWayToItsAlternate)
{
    NavApp t;
    t.clock.set({2026, 12, 23, 12, 0, 0});
    t.app.config.PositionFilePath = "Q:\\Events\\CurrPos.csv";
    t.position(NavFixture("gga_rmc.txt"));
    // 19:55 UTC is 11:55 PST, five minutes before the clock, so the alternate is live.
    t.position(Fix("231226", "195500"), "Q:\\Events\\CurrPos1.csv");
    t.read();
    EXPECT_EQ(t.path(), "Q:\\Events\\CurrPos1.csv") << "later reads go to the alternate";
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
    EXPECT_EQ(t.nav.UtcTime, "19:55:00");
    // Starts at the alternate, for the configured path itself was changed: one read of the first
    // file, two of the other.
    t.read();
    EXPECT_EQ(t.files.readsOf("Q:\\Events\\CurrPos.csv"), 1);
    EXPECT_EQ(t.files.readsOf("Q:\\Events\\CurrPos1.csv"), 2);
}

TEST(ReadPositionFile, AnAlternateWithoutSentencesLeavesTheAlternateShown)
{
    NavApp t;
    t.clock.set({2026, 12, 23, 12, 0, 0});
    t.app.config.PositionFilePath = "Q:\\Events\\CurrPos1.csv";
    t.position(NavFixture("gga_rmc.txt"));
    // One blank line holds no sentence, so no time is judged and panel 2 keeps what the switch
    // wrote. No answer is scripted, as a missing sentence ends the read without a question.
    t.position("\r\n", "Q:\\Events\\CurrPos.csv");
    t.read();
    EXPECT_EQ(t.path(), "Q:\\Events\\CurrPos.csv");
    EXPECT_EQ(t.panel(2), "GPS Status: ALT!");
    EXPECT_EQ(t.panel(3), "GPS Status: BAD!");
}

TEST(ReadPositionFile, TwoStaleFilesAreExchangedUntilTheBound)
{
    NavApp t;
    t.clock.set({2026, 12, 23, 12, 0, 0});
    t.app.config.PositionFilePath = "Q:\\Events\\CurrPos.csv";
    t.position(NavFixture("gga_rmc.txt"));
    t.position(NavFixture("gga_rmc.txt"), "Q:\\Events\\CurrPos1.csv");
    t.dialogs.expect("GPS is not Updating!", Answer::Cancel);
    t.read();
    // CurrPos, CurrPos1, then CurrPos again: three stale reads reach the bound, and Cancel leaves
    // the path at the file read last.
    EXPECT_EQ(t.files.readsOf("Q:\\Events\\CurrPos.csv"), 2);
    EXPECT_EQ(t.files.readsOf("Q:\\Events\\CurrPos1.csv"), 1);
    EXPECT_EQ(t.path(), "Q:\\Events\\CurrPos.csv");
}

TEST(ReadPositionFile, AlternatePaths)
{
    // A lower-case .csv gains or loses the 1 before its extension; the other two paths are their
    // own alternates, so a switch merely reads them again.
    EXPECT_EQ(AlternatePositionPath("Q:\\Nav\\CurrPos.csv"), "Q:\\Nav\\CurrPos1.csv");
    EXPECT_EQ(AlternatePositionPath("Q:\\Nav\\CurrPos1.csv"), "Q:\\Nav\\CurrPos.csv");
    EXPECT_EQ(AlternatePositionPath("Q:\\Nav\\CurrPos.CSV"), "Q:\\Nav\\CurrPos.CSV");
    EXPECT_EQ(AlternatePositionPath("Q:\\Nav\\CurrPos.txt"), "Q:\\Nav\\CurrPos.txt");
}

TEST(ReadPositionFile, ReadFailuresAreRetriedEveryTwoSecondsThenTheOperatorIsAsked)
{
    NavApp t;
    t.nav.UtcDate = "22-Dec-2026";
    t.nav.UtcTime = "07:00:00";
    t.position(NavFixture("gga_rmc.txt"));
    // Seven failures bring up the question; after Yes two more fail and the tenth read succeeds.
    // Each failure costs one wait, hence nine.
    t.files.failReads(t.path(), 9);
    t.dialogs.expect("Unable to READ from the server!", Answer::Yes);
    t.read();
    EXPECT_EQ(t.waits.waits, std::vector<std::chrono::milliseconds>(9, std::chrono::seconds(2)));
    const Message& question = t.dialogs.shown.at(0);
    EXPECT_EQ(question.text,
              "Having trouble reading Q:\\Events\\CurrPos.txt Y to retry after checking Q is available.");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_EQ(question.icon, Icon::Critical);
    EXPECT_EQ(t.files.readsOf(t.path()), 10);
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
    EXPECT_EQ(t.nav.UtcTime, "18:30:01");
}

TEST(ReadPositionFile, FilesThatNeverDecodeEndInTheQuestionAndChangeNothing)
{
    struct Case {
        const char* name;
        const char* primary;
        const char* secondary;
        std::string content;
    };
    // The files can be read but not decoded: too many lines, a time of four digits instead of six,
    // a day that does not exist. That counts as a failed read, with the same waits and the same
    // seven tries.
    const Case cases[] = {
        {"21 lines", "$GPGGA", "$GPRMC", NavFixture("lines21.txt")},
        {"no time", "$GPGGA", "$GPZDA",
         "$GPGGA,1830,3252.1234,N,11714.5678,W,1,08\r\n$GPZDA,1830,23,12,2026,0,0*1\r\n"},
        {"day 32", "$GPRMC", "", "$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,321226,,,A*4D\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavApp t(c.primary, c.secondary);
        t.nav.UtcDate = "22-Dec-2026";
        t.nav.UtcTime = "07:00:00";
        t.position(c.content);
        t.dialogs.expect("Unable to READ from the server!", Answer::No);
        t.read();
        EXPECT_EQ(t.files.readsOf(t.path()), 7);
        EXPECT_EQ(t.waits.waits.size(), 7u);
        EXPECT_EQ(t.nav.UtcDate, "22-Dec-2026");
        EXPECT_EQ(t.nav.UtcTime, "07:00:00");
        // The GGA of the second case holds a well-formed position, yet a file that does not decode
        // hands over nothing.
        EXPECT_EQ(t.parts.latDegrees, "");
    }
}

TEST(ReadPositionFile, AWaypointGivesItsPositionWithTheSecondarysTime)
{
    // A waypoint sentence has no time of its own; date and time both come from the RMC.
    NavApp t("$GPWPL", "$GPRMC");
    t.position("$GPWPL,3252.1234,N,11714.5678,W,STN93*5C\r\n" + NavFixture("rmc_only.txt"));
    t.read();
    EXPECT_EQ(t.parts.latDegrees, "32");
    EXPECT_EQ(t.parts.latMinutes, "52.1234");
    EXPECT_EQ(t.parts.lonDegrees, "117");
    EXPECT_EQ(t.parts.lonMinutes, "14.5678");
    EXPECT_EQ(t.nav.UtcDate, "23-Dec-2026");
    EXPECT_EQ(t.nav.UtcTime, "18:30:01");
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
}

TEST(ReadPositionFile, AnUnknownPrimaryKeepsTheResultsAndJudgesTheirTime)
{
    NavApp t("$GPGLL", "$GPRMC");
    // GLL is found but not decoded: neither its position nor its 18:30:01 is taken. The time
    // judged is the one already held, 18:29:00, which is still fresh by the clock.
    t.nav.UtcDate = "23-Dec-2026";
    t.nav.UtcTime = "18:29:00";
    t.position("$GPGLL,3252.1234,N,11714.5678,W,183001,A*3C\r\n");
    t.read();
    EXPECT_EQ(t.panel(3), "GPS Status: Good");
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
    EXPECT_EQ(t.parts.latDegrees, "");
    EXPECT_EQ(t.nav.UtcTime, "18:29:00");
}

} // namespace
} // namespace morvane
