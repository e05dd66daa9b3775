#include "flows/initials.h"

#include <algorithm>

namespace morvane {

void cmdInitials_Click(App& app, int k)
{
    FrmActivity& w = app.frmActivity;
    const std::string& initials = w.cmdInitials[k].text;
    const auto& items = w.Combo2.items;
    // The initials box is a drop-down list: it can show only its own items.
    if (std::find(items.begin(), items.end(), initials) != items.end()) {
        w.Combo2.text = initials;
        return;
    }
    app.ports.dialogs.show({"Initials not in the list",
                            initials + " is not one of the initials read from " + app.config.InitialsPath +
                                ", so the initials stay " + (w.Combo2.text.empty() ? "empty" : w.Combo2.text) +
                                ". Pick the initials from the list.",
                            Buttons::Ok, Icon::Information});
}

} // namespace morvane
