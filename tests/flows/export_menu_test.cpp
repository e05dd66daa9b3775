#include "flows/export_menu.h"

#include "logger.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// The menu exports the cruise of the Cruise box, as the recorder names its
// logs, and panel 1 says what was written; a cancel says nothing.
TEST(ExportMenu, TheCruiseBoxsEventsAreExportedAndPanelOneSaysSo)
{
    testing::Logger logger;
    logger.start();
    logger.w.Text1[0].text = " 2612SH ";
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    std::filesystem::create_directories(logger.drives.native("C:\\Exports\\"));
    struct Case {
        void (*handler)(App&);
        const char* name;
        const char* said;
    };
    for (const Case c :
         {Case{mnuExportGeoJson_Click, "2612SHEvents.geojson", "Exported 1 events to C:\\Exports\\a.geojson"},
          Case{mnuExportKml_Click, "2612SHEvents.kml", "Exported 1 events to C:\\Exports\\a.kml"},
          Case{mnuCruiseSummary_Click, "2612SHSummary.html",
               "Exported 1 events to C:\\Exports\\a.html and C:\\Exports\\a.pdf"}}) {
        logger.w.StatusBar1.setText(1, "before");
        logger.dialogs.fileAnswers = {std::nullopt, "C:\\Exports\\a"};
        c.handler(logger.app);
        EXPECT_EQ(logger.w.StatusBar1.text(1), "before") << "a cancel";
        c.handler(logger.app);
        EXPECT_EQ(logger.w.StatusBar1.text(1), c.said);
        EXPECT_EQ(logger.dialogs.saveDialogs.back().name, c.name);
    }
}

} // namespace
} // namespace morvane
