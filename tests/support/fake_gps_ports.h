#pragma once

#include "platform/serial.h"
#include "platform/udp.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace morvane::testing {

// A serial port whose input the test feeds. Ports listed in `missing`
// fail to open.
class FakeSerialPort : public SerialPort {
public:
    bool open(int port, const std::string& settings) override
    {
        opens.push_back(std::to_string(port) + ":" + settings);
        if (missing.count(port))
            return false;
        opened = port;
        openNow = true;
        return true;
    }
    void close() override
    {
        openNow = false;
        received.clear();
    }
    bool isOpen() const override { return openNow; }
    std::string input() override { return std::exchange(received, ""); }

    // Characters that arrive on the open port.
    void arrive(const std::string& text)
    {
        if (openNow)
            received += text;
    }

    std::set<int> missing;
    std::vector<std::string> opens; // "port:settings" of each open asked for
    int opened = 0;

private:
    bool openNow = false;
    std::string received;
};

// A UDP port whose datagrams the test sends.
class FakeUdpReceiver : public UdpReceiver {
public:
    bool open() override
    {
        ++opens;
        openNow = available;
        return available;
    }
    void close() override
    {
        openNow = false;
        received.clear();
    }
    bool isOpen() const override { return openNow; }
    int port() const override { return 10110; }
    std::vector<Datagram> datagrams() override { return std::exchange(received, {}); }
    long lost() const override { return lostCount; }
    std::map<std::string, long> refused() const override { return refusedSenders; }

    void arrive(const std::string& payload, const std::string& sender = "192.168.1.20")
    {
        if (openNow)
            received.push_back({sender, payload});
    }

    bool available = true; // false: the port cannot be had
    int opens = 0;
    long lostCount = 0;
    std::map<std::string, long> refusedSenders;

private:
    bool openNow = false;
    std::vector<Datagram> received;
};

} // namespace morvane::testing
