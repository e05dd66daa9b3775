#pragma once

#include <string>
#include <vector>

namespace morvane {

// Receives the UDP datagrams sent to one port of this computer, broadcast
// or addressed to it.
class UdpReceiver {
public:
    virtual ~UdpReceiver() = default;
    // Starts listening. False when the port cannot be had; it then stays closed.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The port listened on, or to be listened on.
    virtual int port() const = 0;
    // The datagrams received since the last call, oldest first, each whole;
    // none when closed.
    virtual std::vector<std::string> datagrams() = 0;
};

} // namespace morvane
