#pragma once

#include "platform/launcher.h"
#include "platform/serial.h"
#include "platform/udp.h"

#include <map>
#include <string>
#include <vector>

namespace morvane::campaigns {

// A logging computer without a GPS receiver, network feed or editor: the
// campaign fills the navigation boxes itself.
class NoSerialPort : public SerialPort {
public:
    bool open(int, const std::string&) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    std::string input() override { return {}; }
};

// Port 0, no datagrams and zero losses go with a receiver that never opens.
class NoUdpReceiver : public UdpReceiver {
public:
    bool open() override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    int port() const override { return 0; }
    std::vector<Datagram> datagrams() override { return {}; }
    long lost() const override { return 0; }
    std::map<std::string, long> refused() const override { return {}; }
};

// Both calls report failure, so the caller learns that no program was started.
class NoLauncher : public Launcher {
public:
    bool startEditor(const std::string&) override { return false; }
    bool openDocument(const std::string&) override { return false; }
};

} // namespace morvane::campaigns
