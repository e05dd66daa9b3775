/*
 * Checks the GeoJSON, KML and summary exports from the file dialog to the written file. SetUp puts
 * the four sample events into the shared log; an export reads that log, asks for a file name, adds
 * its extension where needed, writes the file and returns a sentence about it. The tests queue the
 * dialog answers beforehand, then look at the drives, the messages and the recorded dialogs.
 * ExportFolder is handed to the exports and carries the last folder from one to the next.
 */
#include "exports/event_exports.h"

#include "exports_test.h"
#include "logger.h"

#include <gtest/gtest.h>

namespace morvane::testing {
namespace {

const char* kSharedLog = "Q:\\Events\\2612SHEvents.csv";

using Exporter = std::optional<std::string> (*)(Logger&);
// Together with Kml and Summary, this gives the exports one signature, so that a table of cases
// can call them through Exporter. The summary needs the track as well.
std::optional<std::string> GeoJson(Logger& l)
{
    return ExportGeoJson(l.files, l.dialogs, l.app.config, "2612SH", l.app.ExportFolder);
}
std::optional<std::string> Kml(Logger& l)
{
    return ExportKml(l.files, l.dialogs, l.app.config, "2612SH", l.app.ExportFolder);
}
std::optional<std::string> Summary(Logger& l)
{
    return ExportCruiseSummary(l.files, l.dialogs, l.app.config, "2612SH", l.app.ExportFolder, l.app.track);
}

struct ExportTest : ::testing::Test {
    Logger logger;
    std::string log;
    // log keeps the exact text of the file, so that a test can tell whether an export has changed
    // it.
    void SetUp() override
    {
        for (const Event& e : SampleEvents())
            log += EventCsvRow(e, FixForm::Shown) + "\r\n";
        logger.drives.write(kSharedLog, log);
    }
};

TEST_F(ExportTest, EachExportWritesItsFileWithItsExtensionAndSaysSo)
{
    struct Case {
        Exporter handler;
        const char* chosen;
        const char* written;
        const char* beginning;
        const char* said;
    };
    for (const Case c : {
             // "cruise" gets the extension added, while "cruise.KML" has it already in another
             // letter case and stays. GeoJSON and KML leave out the sighting at -99, which makes 3
             // events; the summary counts 4.
             Case{GeoJson, "C:\\Exports\\cruise", "C:\\Exports\\cruise.geojson", "{\"type\":\"FeatureCollection\"",
                  "Exported 3 events to C:\\Exports\\cruise.geojson (1 without a position left out)"},
             Case{Kml, "C:\\Exports\\cruise.KML", "C:\\Exports\\cruise.KML", "<?xml",
                  "Exported 3 events to C:\\Exports\\cruise.KML (1 without a position left out)"},
             Case{Summary, "C:\\Exports\\summary", "C:\\Exports\\summary.html", "<!DOCTYPE html>",
                  "Exported 4 events to C:\\Exports\\summary.html and C:\\Exports\\summary.pdf"},
         }) {
        std::filesystem::create_directories(logger.drives.native("C:\\Exports\\"));
        logger.dialogs.fileAnswers.push_back(c.chosen);
        EXPECT_EQ(c.handler(logger), std::optional<std::string>(c.said));
        ASSERT_TRUE(logger.drives.exists(c.written)) << c.written;
        // With a start of 0, rfind can match only at the very beginning, so the result 0 means
        // that the file starts with the expected text.
        EXPECT_EQ(logger.drives.read(c.written).rfind(c.beginning, 0), 0u) << c.written;
    }
    EXPECT_EQ(logger.drives.read(kSharedLog), log) << "the log is only read";
    const std::string page = logger.drives.read("C:\\Exports\\summary.html");
    EXPECT_EQ(logger.dialogs.printedPages, std::vector<std::string>{page}) << "the PDF is of the same page";
    EXPECT_EQ(logger.drives.read("C:\\Exports\\summary.pdf"),
              "%PDF of " + std::to_string(page.size()) + " bytes of HTML");
    ASSERT_EQ(logger.dialogs.charts.size(), 1u);
    // The sighting has the same order number as the bongo event, so the four events make two
    // stations.
    EXPECT_EQ(logger.dialogs.charts[0].stations.size(), 2u) << "the two stations occupied";
}

TEST_F(ExportTest, EachDialogOffersItsFileTypeAndNameAndOpensWhereTheLastExportWent)
{
    struct Case {
        Exporter handler;
        const char* name;
        const char* filter;
    };
    std::filesystem::create_directories(logger.drives.native("C:\\Exports\\"));
    // The answers are used in the order of the calls: GeoJSON is cancelled and remembers nothing,
    // KML is saved in C:\Exports\, and the summary is then the first to open there.
    logger.dialogs.fileAnswers = {std::nullopt, "C:\\Exports\\cruise", std::nullopt};
    for (const Case c :
         {Case{GeoJson, "2612SHEvents.geojson", "GeoJSON (*.geojson)"}, Case{Kml, "2612SHEvents.kml", "KML (*.kml)"},
          Case{Summary, "2612SHSummary.html", "HTML page (*.html)"}})
        c.handler(logger);
    ASSERT_EQ(logger.dialogs.saveDialogs.size(), 3u);
    EXPECT_EQ(logger.dialogs.saveDialogs[0].folder, "") << "at first, the user's documents folder";
    EXPECT_EQ(logger.dialogs.saveDialogs[0].name, "2612SHEvents.geojson");
    EXPECT_EQ(logger.dialogs.saveDialogs[0].filter, "GeoJSON (*.geojson)");
    EXPECT_EQ(logger.dialogs.saveDialogs[1].name, "2612SHEvents.kml");
    EXPECT_EQ(logger.dialogs.saveDialogs[1].filter, "KML (*.kml)");
    EXPECT_EQ(logger.dialogs.saveDialogs[2].folder, "C:\\Exports\\") << "where the last export was saved";
    EXPECT_EQ(logger.dialogs.saveDialogs[2].name, "2612SHSummary.html");
    EXPECT_EQ(logger.dialogs.saveDialogs[2].filter, "HTML page (*.html)");
}

TEST_F(ExportTest, AnExportNeverLandsOnALog)
{
    // ".csv" is not the export's extension, so ".geojson" is added behind it and the file gets a
    // name of its own beside the log.
    logger.dialogs.fileAnswers.push_back(std::string(kSharedLog));
    GeoJson(logger);
    EXPECT_EQ(logger.drives.read(kSharedLog), log);
    EXPECT_TRUE(logger.drives.exists("Q:\\Events\\2612SHEvents.csv.geojson"));
    EXPECT_EQ(ExportPath("C:\\Morvane\\2612SHEvents.htm", ".html"), "C:\\Morvane\\2612SHEvents.htm.html");
}

TEST_F(ExportTest, CancelWritesNothingAndAFailedWriteLeavesNoPartOfTheFile)
{
    logger.dialogs.fileAnswers.push_back(std::nullopt);
    Kml(logger);
    EXPECT_EQ(logger.app.ExportFolder, "") << "a cancel remembers no folder";
    EXPECT_TRUE(logger.dialogs.shown.empty());

    logger.files.failWrites("C:\\Morvane\\cruise.kml");
    logger.dialogs.fileAnswers.push_back("C:\\Morvane\\cruise.kml");
    Kml(logger);
    EXPECT_EQ(logger.dialogs.texts(),
              std::vector<std::string>{"Unable to write C:\\Morvane\\cruise.kml; nothing was exported."});
    EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\cruise.kml"));
}

TEST_F(ExportTest, NoEventsOrAnUnreadableLogAreSaidAndAskForNoFile)
{
    logger.files.failReads(kSharedLog);
    Summary(logger);
    // With the shared folder hidden, the log is looked for in C:\Morvane\, where none was written,
    // so the second message names the local path.
    logger.files.hide("Q:\\Events\\");
    GeoJson(logger);
    EXPECT_EQ(
        logger.dialogs.texts(),
        (std::vector<std::string>{"Unable to read Q:\\Events\\2612SHEvents.csv; nothing was exported.",
                                  "No events are logged in C:\\Morvane\\2612SHEvents.csv yet; nothing was exported."}));
    EXPECT_TRUE(logger.dialogs.fileDialogFolders.empty());
}

} // namespace
} // namespace morvane::testing
