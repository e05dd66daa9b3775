/*
 * These tests drive the order-occupied count through a whole logger on temporary drives, mostly by
 * recording events and reading back the last field of the event log. The count lives in
 * OrderOcc.txt, which loggers share, so an arrival reads the file, adds one and writes it back,
 * while other events log the number as it stands. When the file is missing, unreadable or garbled,
 * an arrival logs -99 instead. The last test lets two loggers advance one file from two threads.
 */
#include "logger.h"
#include "flows/order_occupied_shown.h"

#include <gtest/gtest.h>

#include <thread>

namespace morvane {
namespace {

using testing::Logger;

struct OrderOccupiedTest : ::testing::Test {
    Logger logger;
    // Bound to a member of logger, so it has to be declared after it.
    FrmActivity& w = logger.w;
    void recordEvent(const std::string& event, const std::string& time)
    {
        logger.fix(time, "18:00:00");
        w.Combo1.text = event;
        logger.record();
    }
    std::string lastOrder() const
    {
        // The order is the last field and the log ends in CRLF, so the search for the comma starts
        // at size - 3, the last character before the line end. For "a,5\r\n" the size is 5 and the
        // comma is at 1, which gives substr(2, 1), "5". A log shorter than three characters would
        // break the subtraction.
        const std::string log = logger.file("Q:\\Events\\2612SHEvents.csv");
        const auto lastLine = log.rfind(',', log.size() - 3);
        return log.substr(lastLine + 1, log.size() - lastLine - 3);
    }
};

TEST_F(OrderOccupiedTest, StartUpCreatesAMissingFileWithOne)
{
    EXPECT_EQ(logger.file("Q:\\Events\\OrderOcc.txt"), "1\r\n");
    EXPECT_EQ(logger.app.recording.OrderOccupied, "1");
    EXPECT_EQ(w.mnuOrderOccFile.caption, "Q:\\Events\\OrderOcc.txt");
    EXPECT_EQ(w.StatusBar1.text(6), "OrderOcc:");
}

TEST_F(OrderOccupiedTest, EachArrivalAdvancesTheSharedCount)
{
    // Written before start(), so that the logger opens with 4: the CTD event logs 4 and the
    // arrivals then give 5 and 6.
    logger.drives.write("Q:\\Events\\OrderOcc.txt", "4\r\n");
    logger.start();
    recordEvent("CTD DEPLOYED", "10:00:00");
    EXPECT_EQ(lastOrder(), "4");
    EXPECT_EQ(w.StatusBar1.text(6), "OrderOcc: 4");
    recordEvent("STATION ARRIVAL", "10:10:00");
    EXPECT_EQ(lastOrder(), "5");
    EXPECT_EQ(logger.file("Q:\\Events\\OrderOcc.txt"), "5\r\n");
    EXPECT_EQ(w.StatusBar1.text(6), "Order_Occ: 5");
    // The computer's own recordings do not change what it last saw logged.
    recordEvent("station arrival", "10:20:00");
    EXPECT_EQ(lastOrder(), "6");
    // An arrival right after another computer's arrival is the same station.
    logger.app.review.LastEventLine = "2612SH,70,...,STATION ARRIVAL,...";
    recordEvent("STATION ARRIVAL", "10:30:00");
    EXPECT_EQ(lastOrder(), "6");
}

TEST_F(OrderOccupiedTest, ADeletedFileGivesMinus99ThenStartsAgainAtOne)
{
    logger.start();
    // Removed only after start(), which would create it anew. The arrival then logs -99 without
    // making the file; the next event, no arrival, makes it with 1.
    std::filesystem::remove(logger.drives.native("Q:\\Events\\OrderOcc.txt"));
    recordEvent("STATION ARRIVAL", "10:00:00");
    EXPECT_EQ(lastOrder(), "-99");
    EXPECT_FALSE(logger.drives.exists("Q:\\Events\\OrderOcc.txt"));
    recordEvent("CTD DEPLOYED", "10:10:00");
    EXPECT_EQ(lastOrder(), "1");
    EXPECT_EQ(logger.file("Q:\\Events\\OrderOcc.txt"), "1\r\n");
}

TEST_F(OrderOccupiedTest, AnAdvanceThatCannotBeSavedIsSaidAndStillLogged)
{
    logger.drives.write("Q:\\Events\\OrderOcc.txt", "4\r\n");
    logger.start();
    // Only writing fails here, so 4 is still read and 5 is logged while the file keeps 4. Once
    // reading fails too, there is no number to advance.
    logger.files.failWrites("Q:\\Events\\OrderOcc.txt");
    recordEvent("STATION ARRIVAL", "10:00:00");
    EXPECT_EQ(lastOrder(), "5");
    EXPECT_EQ(logger.dialogs.shown.back().title, "Order occupied not saved");
    EXPECT_EQ(logger.file("Q:\\Events\\OrderOcc.txt"), "4\r\n");
    logger.files.failReads("Q:\\Events\\OrderOcc.txt");
    recordEvent("STATION ARRIVAL", "10:10:00");
    EXPECT_EQ(lastOrder(), "-99");
}

TEST_F(OrderOccupiedTest, AGarbledCountGivesTheMarkOfAnUnknownOrderAndStaysAsItIs)
{
    // Two exponents, a number beyond 64 bits and a negative one: none may be taken for a count or
    // overwritten.
    for (const char* garbled : {"2E57", "1e300", "99999999999999999999", "-3"}) {
        logger.drives.write("Q:\\Events\\OrderOcc.txt", std::string(garbled) + "\r\n");
        // An arrival left here would stop the advance before the count mattered.
        logger.app.review.LastEventLine.clear();
        AdvanceOrderOccupied(logger.app);
        EXPECT_EQ(logger.app.recording.OrderOccupied, "-99") << garbled;
        EXPECT_EQ(logger.file("Q:\\Events\\OrderOcc.txt"), std::string(garbled) + "\r\n");
    }
}

TEST(OrderOccupiedTwoLoggers, ArrivalsAtTheSameMomentTakeTwoPlaces)
{
    Logger a;
    Logger b(a.drives.q(), true);
    // Written once both loggers have started, so that the sum begins at exactly 0.
    a.drives.write("Q:\\Events\\OrderOcc.txt", "0\r\n");
    a.waits.sleepsBelowASecond = b.waits.sleepsBelowASecond = true;
    constexpr int kEach = 100;
    auto arrive = [](Logger& logger) {
        for (int i = 0; i < kEach; ++i)
            AdvanceOrderOccupied(logger.app);
    };
    std::thread one(arrive, std::ref(a));
    std::thread two(arrive, std::ref(b));
    one.join();
    two.join();
    // 2 * 100 advances must give 200; two loggers reading the same number before either writes
    // would lose one and end lower.
    EXPECT_EQ(a.file("Q:\\Events\\OrderOcc.txt"), std::to_string(2 * kEach) + "\r\n");
}

} // namespace
} // namespace morvane
