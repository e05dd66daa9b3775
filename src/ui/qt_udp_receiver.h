#pragma once

#include "platform/address_range.h"
#include "platform/udp.h"

#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace morvane::ui {

// NMEA datagrams on a QUdpSocket: any IPv4 address of this computer,
// broadcast included, shared with other programs that listen on the port.
// A thread of its own takes the datagrams off the socket as they arrive,
// so that neither the time between two collections nor a window held by a
// slow drive lets the system's receive buffer overflow.
class QtUdpReceiver : public UdpReceiver {
public:
    // The most datagrams kept between two collections: ten seconds of a
    // feed of 10,000 datagrams a second, twice the collection's period, so
    // that a late tick loses nothing. More are lost, and counted.
    static constexpr std::size_t kMostKept = 100000;
    // What the socket asks of the system for its receive buffer.
    static constexpr int kReceiveBufferBytes = 8 << 20;

    // Port 0 lets the system choose a free one when opening. With ranges,
    // only datagrams from their senders are taken.
    explicit QtUdpReceiver(int port, std::vector<AddressRange> from = {});
    ~QtUdpReceiver() override;

    bool open() override;
    void close() override;
    bool isOpen() const override;
    int port() const override;
    std::vector<Datagram> datagrams() override;
    long lost() const override;
    std::map<std::string, long> refused() const override;

private:
    // The receiving thread: binds, says how that went, then takes
    // datagrams until it is told to stop.
    void receive(std::promise<bool>& bound);
    // The system's count of datagrams dropped on the socket; 0 where the
    // system does not say.
    long systemDrops() const;

    const int port_;
    const std::vector<AddressRange> from_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> open_{false};
    std::atomic<int> boundPort_{0};
    std::atomic<long long> descriptor_{-1};
    long systemDropsAtOpen_ = 0;

    mutable std::mutex mutex_; // guards what follows
    std::deque<Datagram> kept_;
    long overflow_ = 0;
    std::map<std::string, long> refused_;
};

} // namespace morvane::ui
