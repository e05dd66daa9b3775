#pragma once

#include "forms/app.h"

namespace morvane {

// GO: opens the chosen GPS port (a serial port with the chosen settings,
// or the UDP port) and starts the collection; while collecting it stops
// and closes the port.
void frmCommCheck_btnGo_Click(App& app);

// Hide GPS: this window hidden, the main window shown; the collection goes on.
void frmCommCheck_Command2_Click(App& app);

// The tick of Timer1: while collecting, FetchInput, then ParseInput.
void frmCommCheck_Timer1_Timer(App& app);

// While collecting: the input received since the last fetch into the
// collection (nav's FetchInput), the UDP counts shown.
void FetchInput(App& app);

// The collection's lines into the display and the current-position file
// (CollectSentences); a file that cannot be written is told.
void ParseInput(App& app);

// The collection while another handler waits or asks, so that a Retry
// reads fresh input: as a tick, except that a file that cannot be written
// is told at the next tick of the collection's own, not over the question.
void CollectWhileBusy(App& app);

// The open GPS input and what arrived on it in lblInput; for UDP, the
// senders and their datagrams in lblSenders.
void ShowInputStatus(App& app);

// Stops the serial GPS window's collection timer if it runs (manual
// selection needs no position). The port stays as it is.
void StopSerialCollection(App& app);

// Loads the serial GPS window if it is not loaded, then shows it (or
// brings it to the front when it is shown already).
void ShowCommCheck(App& app);

// Quit: the collection stops, the GPS port closes and the window unloads.
void UnloadCommCheck(App& app);

// "Com Port Settings/Input Display" of the main window's File menu.
void mnuComSet_Click(App& app);

} // namespace morvane
