/*
 * Checks the menu item of the display mode, then has the review filled from the cruise log.
 */
#include "flows/displayed_events_load.h"

#include "flows/displayed_events_menu.h"
#include "ground/cruise_files.h"
#include "review/displayed_events.h"

namespace morvane {

void LoadDisplayedEvents(App& app)
{
    const FrmActivity& w = app.frmActivity;
    ShowDisplayMode(app);
    LoadDisplayedEvents(app.review, app.ports.files, app.config, CruiseName(w.Text1[0].text),
                        {w.Combo3.text, w.Combo4.text});
}

} // namespace morvane
