/*
 * Checks the help pages from two sides: F1 in a running demo session hands one page's path to the
 * recording launcher without showing a dialog, and the demo's program folder holds the pages that
 * HelpPageFor names. The index page is checked for its links as well.
 */
#include "demo_session.h"
#include "tools/help_pages.h"

#include <QTest>

namespace morvane::testing {
namespace {

TEST(HelpPages, F1OpensThePageOfTheListInUseFromTheProgramFolder)
{
    DemoSession demo;
    demo.window().activateWindow();
    QTest::keyClick(&demo.window(), Qt::Key_F1);
    EXPECT_EQ(demo.t.launcher.documents, std::vector<std::string>({"C:\\Morvane\\help\\html\\lab.html"}));
    EXPECT_TRUE(demo.t.dialogs.shown.empty());
}

TEST(HelpPages, TheDemoProgramFolderHasAPageForEveryListItOffers)
{
    DemoSession demo;
    for (const char* list : {"CruiseEvents.txt", "BridgeEvents.txt", "CUFESEvents.txt", "MMammalEvents.txt"}) {
        const std::string page = HelpPageFor("C:\\Morvane\\", std::string("C:\\Morvane\\") + list);
        // Stops the test before a missing page is read, and names the path that was worked out for
        // the list.
        ASSERT_TRUE(demo.t.drives.exists(page)) << page;
        const std::string html = demo.t.drives.read(page);
        EXPECT_NE(html.find("<title>Morvane help"), std::string::npos) << page;
    }
    const std::string index = demo.t.drives.read("C:\\Morvane\\help\\index.html");
    for (const char* link : {"html/lab.html", "html/cufes.html", "html/bridge.html"})
        EXPECT_NE(index.find(std::string("href=\"") + link + "\""), std::string::npos) << link;
}

} // namespace
} // namespace morvane::testing
