#pragma once

#include <map>
#include <string>
#include <vector>

namespace morvane {

// One UDP datagram and the address that sent it.
struct Datagram {
    std::string sender;
    std::string payload;
};

// Receives the UDP datagrams sent to one port of this computer, broadcast
// or addressed to it, from the senders it is to take. Datagrams are taken
// from the network as they arrive and kept until they are asked for.
class UdpReceiver {
public:
    virtual ~UdpReceiver() = default;
    // Starts listening. False when the port cannot be had; it then stays closed.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The port listened on, or to be listened on.
    virtual int port() const = 0;
    // The datagrams taken since the last call, oldest first, each whole;
    // none when closed.
    virtual std::vector<Datagram> datagrams() = 0;
    // Since the port was opened: the datagrams lost because they came faster
    // than they were kept (the system's receive buffer included), and the
    // datagrams of each sender that is not to be taken.
    virtual long lost() const = 0;
    virtual std::map<std::string, long> refused() const = 0;
};

} // namespace morvane
