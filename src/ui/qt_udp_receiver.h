#pragma once

#include "ground/platform/address_range.h"
#include "ground/platform/udp.h"

#include <QUdpSocket>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace morvane::ui {

// NMEA datagrams on QUdpSocket: any IPv4 address of this computer,
// broadcast included, shared with other programs that listen on the port.
// Datagrams are taken off the socket as they arrive, so that the system's
// receive buffer does not overflow between two collections.
class QtUdpReceiver : public UdpReceiver {
public:
    // The most datagrams kept between two collections: five seconds of a
    // feed of 10,000 datagrams a second. More are lost, and counted.
    static constexpr std::size_t kMostKept = 50000;
    // What the socket asks of the system for its receive buffer.
    static constexpr int kReceiveBufferBytes = 8 << 20;

    // Port 0 lets the system choose a free one when opening. With ranges,
    // only datagrams from their senders are taken.
    explicit QtUdpReceiver(int port, std::vector<AddressRange> from = {});

    bool open() override;
    void close() override;
    bool isOpen() const override;
    int port() const override;
    std::vector<Datagram> datagrams() override;
    long lost() const override;
    std::map<std::string, long> refused() const override;

private:
    void take();
    // The system's count of datagrams dropped on this socket; 0 where the
    // system does not say.
    long systemDrops() const;

    int port_;
    std::vector<AddressRange> from_;
    QUdpSocket socket_;
    std::deque<Datagram> kept_;
    long overflow_ = 0;
    long systemDropsAtOpen_ = 0;
    std::map<std::string, long> refused_;
};

} // namespace morvane::ui
