#pragma once

#include <map>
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

// The device of COM<port> on this computer: the one given with --com, else
// COM<port> on Windows and /dev/ttyS<port - 1> elsewhere.
std::string SerialDevice(const std::map<int, std::string>& comPorts, int port);

} // namespace morvane
