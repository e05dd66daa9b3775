#pragma once

#include "ground/app.h"

namespace morvane {

// The text the display keeps: its last characters.
constexpr std::size_t kDisplayChars = 1500;

// GO: opens the chosen GPS port (a serial port with the chosen settings,
// or the UDP port) and starts the collection; while collecting it stops
// and closes the port.
void frmCommCheck_btnGo_Click(App& app);

// Hide GPS: this window hidden, the main window shown; the collection goes on.
void frmCommCheck_Command2_Click(App& app);

// The tick of Timer1: while collecting, FetchInput, then ParseInput.
void frmCommCheck_Timer1_Timer(App& app);

// While collecting: the characters received on the serial port, or the
// NMEA sentences of the UDP datagrams (each ended by CR LF), appended to
// SerialBuffer. Whatever is no NMEA on UDP is dropped and counted.
void FetchInput(App& app);

// The whole lines of SerialBuffer into the display, which keeps its last
// kDisplayChars characters; every sentence in them is checked (a bad
// checksum is dropped and counted), and the latest primary and secondary
// sentences of all that arrived, of any talker, go into the current-position
// file.
void ParseInput(App& app);

// The collection while another handler waits or asks, so that a Retry
// reads fresh input: as a tick, except that a file that cannot be written
// is told at the next tick of the collection's own, not over the question.
void CollectWhileBusy(App& app);

// Closes whichever GPS port is open.
void CloseGpsPorts(App& app);

// The open GPS input and what arrived on it in lblInput; for UDP, the
// senders and their datagrams in lblSenders.
void ShowInputStatus(App& app);

} // namespace morvane
