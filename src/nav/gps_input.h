#pragma once

#include "ground/config.h"
#include "ground/nav_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "platform/udp.h"

#include <string>

namespace morvane {

// The text the display keeps: its last characters.
constexpr std::size_t kDisplayChars = 1500;

// Opens the serial GPS port with settings such as "4800,n,8,1" unless it is
// open; false, with the operator told, when it cannot be opened.
bool OpenGpsSerial(SerialPort& serial, Dialogs& dialogs, int port, const std::string& settings);

// Opens the UDP port unless it is open; false, with the operator told, when
// it cannot be opened.
bool OpenGpsUdp(UdpReceiver& udp, Dialogs& dialogs);

// GO: a collection from nothing; the position file it replaces gets the
// grace of kFeedGrace from now.
void StartCollection(Nav& nav, LocalTime now);

// While collecting: the characters received on the serial port, or the
// NMEA sentences of the UDP datagrams (each ended by CR LF), appended to
// SerialBuffer. Whatever is no NMEA on UDP is dropped and counted.
void FetchInput(GpsInput& input, SerialPort& serial, UdpReceiver& udp);

enum class Written { Nothing, Done, Failed };

// The whole lines of SerialBuffer into the display, which keeps its last
// kDisplayChars characters; every sentence in them is checked (a bad
// checksum is dropped and counted), and the latest primary and secondary
// sentences of all that arrived, of any talker, go into the current-position
// file.
Written CollectSentences(GpsInput& input, const Config& config, Files& files);

// The message when the current-position file cannot be written.
Message PositionFileUnwritable(const Config& config);

// Closes whichever GPS port is open.
void CloseGpsPorts(SerialPort& serial, UdpReceiver& udp);

// The open GPS input and what arrived on it; for UDP, the senders and their
// datagrams.
struct InputStatus {
    std::string input;
    std::string senders;
};
InputStatus InputStatusOf(const GpsInput& input, const SerialPort& serial, const UdpReceiver& udp);

} // namespace morvane
