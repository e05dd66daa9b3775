#pragma once

#include <map>
#include <optional>
#include <string>

namespace morvane {

// The serial port of the GPS receiver: a port number, a settings text such
// as 4800,n,8,1, open and close, and the characters received since the
// last read.
class SerialPort {
public:
    virtual ~SerialPort() = default;
    // Opens COM<port> with the settings. False when the port is missing or
    // busy, or the settings do not suit it; the port then stays closed.
    virtual bool open(int port, const std::string& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Every character received since the last call; empty when closed.
    virtual std::string input() = 0;
};

// The parts of a settings text.
struct SerialSettings {
    int baud = 0;
    char parity = 'n'; // n, e, o, m or s
    int dataBits = 8;  // 5 to 8
    int stopBits = 1;  // 1 or 2
};

// "4800,n,8,1" -> its parts; nothing when the text is not a settings text
// (parts may carry spaces, the parity either case).
std::optional<SerialSettings> ParseSerialSettings(const std::string& text);

// The device of COM<port> on this computer: the one given with --com, else
// COM<port> on Windows and /dev/ttyS<port - 1> elsewhere.
std::string SerialDevice(const std::map<int, std::string>& comPorts, int port);

} // namespace morvane
