/*
 * Ties four menu items to the keywords of the display mode. A click stores its item's keyword in
 * the review and in the configuration in memory, and the check marks are then derived from the
 * stored mode.
 */
#include "flows/displayed_events_menu.h"

namespace morvane {

namespace {

struct ModeItem {
    // A pointer to member: the table names the item, and the App passed in supplies the window.
    MenuItem FrmActivity::*item;
    const char* keyword;
};

constexpr ModeItem kLastEvent{&FrmActivity::mnuLastEvent, "LASTEVENT"};
constexpr ModeItem kCurrSta{&FrmActivity::mnuCurrSta, "CURRENTSTA"};
constexpr ModeItem kLastSta{&FrmActivity::mnuLastSta, "LASTSTA"};
constexpr ModeItem kAllEvents{&FrmActivity::mnuAllEvents, "ALLEVENTS"};
constexpr ModeItem kModes[] = {kLastEvent, kCurrSta, kLastSta, kAllEvents};

constexpr int kDisplayModeLine = 17;

void Choose(App& app, const ModeItem& chosen)
{
    if ((app.frmActivity.*chosen.item).checked)
        return;
    // Stored before ShowDisplayMode reads it: after LASTSTA, mnuLastSta is checked and the other
    // three are not.
    app.review.DisplayMode = chosen.keyword;
    app.config.Settings[kDisplayModeLine] = chosen.keyword;
    ShowDisplayMode(app);
}

} // namespace

void ShowDisplayMode(App& app)
{
    for (const ModeItem& mode : kModes)
        (app.frmActivity.*mode.item).checked = app.review.DisplayMode == mode.keyword;
}

void mnuLastEvent_Click(App& app) { Choose(app, kLastEvent); }
void mnuCurrSta_Click(App& app) { Choose(app, kCurrSta); }
void mnuLastSta_Click(App& app) { Choose(app, kLastSta); }
void mnuAllEvents_Click(App& app) { Choose(app, kAllEvents); }

} // namespace morvane
