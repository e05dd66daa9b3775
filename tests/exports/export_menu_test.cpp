#include "exports/export_menu.h"

#include "exports_test.h"
#include "logger.h"

#include <gtest/gtest.h>

namespace morvane::testing {
namespace {

const char* kSharedLog = "Q:\\Events\\2612SHEvents.csv";

struct ExportTest : ::testing::Test {
    Logger logger;
    std::string log;
    void SetUp() override
    {
        for (const EventRecord& e : SampleEvents())
            log += CsvRow(e) + "\r\n";
        logger.drives.write(kSharedLog, log);
    }
};

TEST_F(ExportTest, EachExportWritesItsFileWithItsExtensionAndSaysSo)
{
    struct Case {
        void (*handler)(App&);
        const char* chosen;
        const char* written;
        const char* beginning;
        const char* said;
    };
    for (const Case c : {
             Case{mnuExportGeoJson_Click, "C:\\Exports\\cruise", "C:\\Exports\\cruise.geojson",
                  "{\"type\":\"FeatureCollection\"", "Exported 3 events to C:\\Exports\\cruise.geojson (1 without a position left out)"},
             Case{mnuExportKml_Click, "C:\\Exports\\cruise.KML", "C:\\Exports\\cruise.KML", "<?xml",
                  "Exported 3 events to C:\\Exports\\cruise.KML (1 without a position left out)"},
             Case{mnuCruiseSummary_Click, "C:\\Exports\\summary", "C:\\Exports\\summary.html", "<!DOCTYPE html>",
                  "Exported 4 events to C:\\Exports\\summary.html"},
         }) {
        std::filesystem::create_directories(logger.drives.native("C:\\Exports\\"));
        logger.dialogs.fileAnswers.push_back(c.chosen);
        c.handler(logger.app);
        ASSERT_TRUE(logger.drives.exists(c.written)) << c.written;
        EXPECT_EQ(logger.drives.read(c.written).rfind(c.beginning, 0), 0u) << c.written;
        EXPECT_EQ(logger.w.StatusBar1.text(1), c.said);
        EXPECT_EQ(logger.dialogs.fileDialogFolders.back(), "C:\\Morvane\\");
    }
    EXPECT_EQ(logger.drives.read(kSharedLog), log) << "the log is only read";
}

TEST_F(ExportTest, AnExportNeverLandsOnALog)
{
    logger.dialogs.fileAnswers.push_back(std::string(kSharedLog));
    mnuExportGeoJson_Click(logger.app);
    EXPECT_EQ(logger.drives.read(kSharedLog), log);
    EXPECT_TRUE(logger.drives.exists("Q:\\Events\\2612SHEvents.csv.geojson"));
    EXPECT_EQ(ExportPath("C:\\Morvane\\2612SHEvents.htm", ".html"), "C:\\Morvane\\2612SHEvents.htm.html");
}

TEST_F(ExportTest, CancelWritesNothingAndAFailedWriteLeavesNoPartOfTheFile)
{
    logger.dialogs.fileAnswers.push_back(std::nullopt);
    mnuExportKml_Click(logger.app);
    EXPECT_TRUE(logger.dialogs.shown.empty());

    logger.files.failWrites("C:\\Morvane\\cruise.kml");
    logger.dialogs.fileAnswers.push_back("C:\\Morvane\\cruise.kml");
    mnuExportKml_Click(logger.app);
    EXPECT_EQ(logger.dialogs.texts(), std::vector<std::string>{"Unable to write C:\\Morvane\\cruise.kml; nothing was exported."});
    EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\cruise.kml"));
}

TEST_F(ExportTest, NoEventsOrAnUnreadableLogAreSaidAndAskForNoFile)
{
    logger.files.failReads(kSharedLog);
    mnuCruiseSummary_Click(logger.app);
    logger.files.hide("Q:\\Events\\");
    mnuExportGeoJson_Click(logger.app);
    EXPECT_EQ(logger.dialogs.texts(),
              (std::vector<std::string>{"Unable to read Q:\\Events\\2612SHEvents.csv; nothing was exported.",
                                        "No events are logged in C:\\Morvane\\2612SHEvents.csv yet; nothing was exported."}));
    EXPECT_TRUE(logger.dialogs.fileDialogFolders.empty());
}

} // namespace
} // namespace morvane::testing
