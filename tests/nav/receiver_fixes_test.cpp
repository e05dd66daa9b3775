// What the receivers sold today send: any talker, any hemisphere, sentences
// without a fix, fix cycles across midnight.
#include "nav_app.h"
#include "nmea_text.h"

namespace morvane {
namespace {

using testing::NavApp;
using testing::Record;
using testing::Sentence;

// The position is four fields in one string: latitude, N or S, longitude, E or W. The default
// quality 1 counts as a fix, 0 does not.
std::string Gga(const std::string& talker, const std::string& time, const std::string& position,
                const std::string& quality = "1")
{
    return Sentence(talker + "GGA," + time + "," + position + "," + quality + ",08,1.0,5.0,M,,,,");
}

// The date is ddmmyy, so 231226 is 23-Dec-2026; status A passes as a fix, V does not.
std::string Rmc(const std::string& talker, const std::string& time, const std::string& date,
                const std::string& status = "A", const std::string& position = "3252.1234,N,11714.5678,W")
{
    return Sentence(talker + "RMC," + time + "," + status + "," + position + ",0.0,0.0," + date + ",,,A");
}

const std::string kNorthWest = "3252.1234,N,11714.5678,W";

TEST(ReceiverFixes, ASentenceTypeMatchesWithAnyTalker)
{
    struct Case {
        const char* primary;
        const char* secondary;
        std::string file;
    };
    // Only the letters after the talker decide, in the file and in the configuration alike: $GNGGA
    // takes a GP sentence, and the two sentences of a pair may differ in talker. The last case
    // needs no secondary, since an RMC carries its own date.
    const Case cases[] = {
        {"$GPGGA", "$GPRMC", Record(Gga("GN", "183001.00", kNorthWest)) + Record(Rmc("GN", "183001.00", "231226"))},
        {"$GPGGA", "$GPRMC", Record(Gga("GP", "183001.00", kNorthWest)) + Record(Rmc("GN", "183001.00", "231226"))},
        {"$GNGGA", "$GNRMC", Record(Gga("GP", "183001.00", kNorthWest)) + Record(Rmc("GP", "183001.00", "231226"))},
        {"$GPGGA", "$GPRMC", Record(Gga("GL", "183001.00", kNorthWest)) + Record(Rmc("GA", "183001.00", "231226"))},
        {"$GPGGA", "$GPRMC", Record(Gga("GB", "183001.00", kNorthWest)) + Record(Rmc("BD", "183001.00", "231226"))},
        {"$GPGGA", "$GPZDA",
         Record(Gga("GQ", "183001.00", kNorthWest)) + Record(Sentence("GNZDA,183001.00,23,12,2026,00,00"))},
        {"$GPRMC", "", Record(Rmc("GN", "183001.00", "231226"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        NavApp t(c.primary, c.secondary);
        t.position(c.file);
        t.read();
        EXPECT_EQ(t.parts.latMinutes, "52.1234");
        EXPECT_EQ(t.parts.lonDegrees, "117");
        EXPECT_EQ(t.nav.UtcDate, "23-Dec-2026");
        EXPECT_EQ(t.nav.UtcTime, "18:30:01");
        EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
        EXPECT_TRUE(t.waits.waits.empty());
    }
}

TEST(ReceiverFixes, ASentenceWithoutALiveFixGivesNoPositionAndSaysWhyAtOnce)
{
    struct Case {
        const char* name;
        const char* primary;
        std::string file;
        const char* why;
        bool ownTime; // the cycle gives a valid date and time of its own
    };
    // An RMC of status V overrules a good GGA, whichever of the two is the primary. The minutes
    // with 90 added zeros still equal 52.1234 and are refused for their length alone. A GGA has a
    // time but no date, so without its RMC neither is reported.
    const Case cases[] = {
        {"GGA quality 0 with the last known position", "$GPGGA",
         Record(Gga("GP", "183001.00", kNorthWest, "0")) + Record(Rmc("GP", "183001.00", "231226")),
         "GGA fix quality 0", true},
        {"a good GGA beside an RMC of status V", "$GPGGA",
         Record(Gga("GN", "183001.00", kNorthWest)) + Record(Rmc("GN", "183001.00", "231226", "V")), "RMC status V",
         true},
        {"RMC status V", "$GPRMC", Record(Rmc("GN", "183001.00", "231226", "V")), "RMC status V", true},
        {"RMC status V beside a good GGA", "$GPRMC",
         Record(Rmc("GN", "183001.00", "231226", "V")) + Record(Gga("GN", "183001.00", kNorthWest)), "RMC status V",
         true},
        {"an empty RMC", "$GPRMC", Record(Sentence("GPRMC,,V,,,,,,,,,,N")), "RMC status V", false},
        {"a latitude of 92 degrees", "$GPGGA",
         Record(Gga("GP", "183001.00", "9252.1234,N,11714.5678,W")) + Record(Rmc("GP", "183001.00", "231226")),
         "no valid position", true},
        {"a longitude of 50 digits", "$GPGGA",
         Record(Gga("GP", "183001.00", "3252.1234,N," + std::string(50, '7') + ",W")) +
             Record(Rmc("GP", "183001.00", "231226")),
         "no valid position", true},
        // No sentence is that long: such minutes are no receiver's.
        {"minutes longer than a sentence", "$GPGGA",
         Record(Gga("GP", "183001.00", "3252.1234" + std::string(90, '0') + ",N,11714.5678,W")) +
             Record(Rmc("GP", "183001.00", "231226")),
         "no valid position", true},
        {"RMC with a short latitude", "$GPRMC", Record(Rmc("GP", "183001.00", "231226", "A", "3,N,11714.5678,W")),
         "no valid position", true},
        {"GGA without its RMC", "$GPGGA", Record(Gga("GP", "183001.00", kNorthWest)) + "\"\"\r\n",
         "no date: no RMC sentence with a date", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The secondary is $GPRMC in every case, even beside an RMC primary; the reason shown for
        // a missing date names that type.
        NavApp t(c.primary, "$GPRMC");
        // An earlier fix, whose time no event without a fix may carry.
        t.nav.UtcDate = "22-Dec-2026";
        t.nav.UtcTime = "07:00:00";
        t.position(c.file);
        // Called directly because the result, NoPosition, is under test too.
        EXPECT_EQ(ReadPositionFile(PositionReadingOf(t.app), t.app.config.PositionFilePath, t.parts, t.nav.UtcDate,
                                   t.nav.UtcTime),
                  PositionRead::NoPosition);
        EXPECT_EQ(t.panel(2), "GPS Status: NO FIX");
        EXPECT_EQ(t.panel(3), "GPS Status: NO FIX");
        EXPECT_EQ(t.panel(1), std::string("No GPS fix in Q:\\Events\\CurrPos.txt: ") + c.why);
        // Empty even where the sentence still carries a last known position.
        EXPECT_EQ(t.parts.latDegrees, "");
        // The cycle's own date and time or nothing: the 07:00:00 set above must be gone either
        // way.
        EXPECT_EQ(t.nav.UtcDate, c.ownTime ? "23-Dec-2026" : "");
        EXPECT_EQ(t.nav.UtcTime, c.ownTime ? "18:30:01" : "");
        // A sentence without a fix is an answer, not a failure: one read, no wait and no question,
        // while an undecodable file is tried seven times.
        EXPECT_EQ(t.files.readsOf(t.path()), 1);
        EXPECT_TRUE(t.waits.waits.empty());
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

TEST(ReceiverFixes, NoPrimarySentenceIsNamedInTheStatusBar)
{
    NavApp t;
    // A well-formed sentence of another type; the message names the wanted type without its
    // talker, GGA for $GPGGA.
    t.position(Record(Sentence("GPGSV,3,1,11,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45")));
    t.read();
    EXPECT_EQ(t.panel(3), "GPS Status: BAD!");
    EXPECT_EQ(t.panel(1), "No GGA sentence in Q:\\Events\\CurrPos.txt");
}

TEST(ReceiverFixes, TheSecondaryOfTheSameFixCycleGivesTheDateAcrossMidnight)
{
    struct Case {
        const char* name;
        const char* secondary;
        std::string file;
        const char* date;
        const char* time;
    };
    // A GGA has only a time of day, so its date is the secondary's, moved by a day if midnight
    // lies between: 23:59:59 is one second before the RMC of 1 January and falls on 31 December.
    // From 23:59:58 on 28 February 2028 to 00:00:01 is three seconds and leads to the 29th. In the
    // last case the RMC of 23:59:58 is two seconds away and wins over that of 12:00:00, twelve
    // hours away, though the latter follows the GGA in the file.
    const Case cases[] = {
        {"GGA before midnight, RMC just after", "$GPRMC",
         Record(Gga("GP", "235959.00", kNorthWest)) + Record(Rmc("GP", "000000.00", "010127")), "31-Dec-2026",
         "23:59:59"},
        {"GGA at midnight, ZDA of the second before", "$GPZDA",
         Record(Gga("GP", "000000.00", kNorthWest)) + Record(Sentence("GPZDA,235959.00,31,12,2026,00,00")),
         "01-Jan-2027", "00:00:00"},
        {"the end of a month", "$GPRMC",
         Record(Rmc("GN", "000000.50", "010227")) + Record(Gga("GN", "235959.50", kNorthWest)), "31-Jan-2027",
         "23:59:59"},
        {"a leap day", "$GPRMC", Record(Gga("GP", "000001.00", kNorthWest)) + Record(Rmc("GP", "235958.00", "280228")),
         "29-Feb-2028", "00:00:01"},
        {"of several RMC, the one nearest in time", "$GPRMC",
         Record(Rmc("GP", "235958.00", "311226")) + Record(Gga("GP", "000000.00", kNorthWest)) +
             Record(Rmc("GP", "120000.00", "311226")),
         "01-Jan-2027", "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavApp t("$GPGGA", c.secondary);
        t.position(c.file);
        // The PST clock 8 hours behind the fix, so that it reads live.
        LocalTime fix;
        // ASSERT rather than EXPECT, as the clock below is set from this time and means nothing if
        // the text did not parse.
        ASSERT_TRUE(SentenceTime(c.date, c.time, fix));
        // For 00:00:00 on 1 January 2027 the clock becomes 16:00 on 31 December 2026, an age of
        // zero; a clock far ahead of the fix would make it stale and bring up a question.
        t.clock.set(ToCivil(fix - std::chrono::hours(8)));
        t.read();
        EXPECT_EQ(t.nav.UtcDate, c.date);
        EXPECT_EQ(t.nav.UtcTime, c.time);
        EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

} // namespace
} // namespace morvane
