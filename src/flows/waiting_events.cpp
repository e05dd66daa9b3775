/*
 * Joins the journal functions to the main window: each call builds a fresh desk from the app and
 * passes on the event number box's text.
 */
#include "flows/waiting_events.h"

#include "flows/log_desk_of.h"
#include "logging/journal.h"

namespace morvane {

int CompleteJournal(App& app, bool shared, std::size_t batch)
{
    LogDesk desk = DeskOf(app);
    return CompleteJournal(desk, app.numbering, app.recording, app.frmActivity.Text1[5].text, shared, batch);
}

void ForwardWaitingEvents(App& app)
{
    LogDesk desk = DeskOf(app);
    const ForwardTick tick = ForwardWaitingEvents(desk, app.numbering, app.recording, app.frmActivity.Text1[5].text);
    app.frmActivity.StatusBar1.setText(4, tick.status);
    // The message is optional; only a tick that carries one opens a dialog, so other ticks do not
    // interrupt the operator.
    if (tick.allGone)
        app.ports.dialogs.show(*tick.allGone);
}

void ShowWaitingEvents(App& app) { app.frmActivity.StatusBar1.setText(4, WaitingEventsText(app.recording)); }

void mnuJournal_Click(App& app) { app.ports.dialogs.show(WaitingEventsReport(app.ports.files, app.config)); }

} // namespace morvane
