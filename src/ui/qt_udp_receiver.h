#pragma once

#include "ground/platform/udp.h"

#include <QUdpSocket>

#include <string>
#include <vector>

namespace morvane::ui {

// NMEA datagrams on QUdpSocket: any IPv4 address of this computer,
// broadcast included, shared with other programs that listen on the port.
class QtUdpReceiver : public UdpReceiver {
public:
    // The most datagrams one read takes, so that a flood cannot hold the window.
    static constexpr int kMostPerRead = 1000;

    // Port 0 lets the system choose a free one when opening.
    explicit QtUdpReceiver(int port) : port_(port) {}

    bool open() override;
    void close() override;
    bool isOpen() const override;
    int port() const override;
    std::vector<std::string> datagrams() override;

private:
    int port_;
    QUdpSocket socket_;
};

} // namespace morvane::ui
