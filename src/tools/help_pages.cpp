/*
 * Chooses a help page by words found in the path of the event list and opens it through the
 * launcher port. The click handler tests that the file exists first, so a missing page and a
 * missing viewer get different messages.
 */
#include "tools/help_pages.h"

#include "ground/text.h"

namespace morvane {

std::string HelpPageFor(const std::string& programFolder, const std::string& eventListPath)
{
    const std::string pages = programFolder + "help\\";
    if (Contains(eventListPath, "Lab") || Contains(eventListPath, "Cruise"))
        return pages + "html\\lab.html";
    if (Contains(eventListPath, "CUFES"))
        return pages + "html\\cufes.html";
    if (Contains(eventListPath, "Aft") || Contains(eventListPath, "Bridge"))
        return pages + "html\\bridge.html";
    return pages + "index.html";
}

void mnuNetwork_Click(App& app)
{
    const std::string page = HelpPageFor(app.config.ProgramFolder, app.config.EventListPath);
    if (!app.ports.files.exists(page)) {
        app.ports.dialogs.show({"",
                                "Unable to find " + page + "\r\n\r\nThe help pages belong in the help folder of " +
                                    app.config.ProgramFolder + ".",
                                Buttons::Ok, Icon::Exclamation});
        return;
    }
    if (!app.ports.launcher.openDocument(page))
        app.ports.dialogs.show({"", "Unable to show the help page " + page + ": no program to view it was found.",
                                Buttons::Ok, Icon::Exclamation});
}

} // namespace morvane
