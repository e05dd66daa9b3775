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
// kDisplayChars characters; then the latest primary and secondary
// sentences of the display into the current-position file.
void ParseInput(App& app);

// Closes whichever GPS port is open.
void CloseGpsPorts(App& app);

// The UDP port and, while it is open, what arrived on it, in lblUdp.
void ShowUdpStatus(App& app);

} // namespace morvane
