#pragma once

#include "platform/serial.h"

#include <QSerialPort>

#include <cstddef>
#include <map>
#include <string>

namespace morvane::ui {

// The GPS serial port on QSerialPort. COM<n> is the device given with
// --com n=DEVICE, else the system's own name for it.
class QtSerialPort : public SerialPort {
public:
    // What the port keeps of the input between two reads: the latest
    // characters, so that a collection that pauses neither fills the memory
    // nor hands back old sentences first.
    static constexpr std::size_t kKeep = 8192;

    explicit QtSerialPort(std::map<int, std::string> comPorts);

    bool open(int port, const std::string& settings) override;
    void close() override;
    bool isOpen() const override;
    std::string input() override;

private:
    void take();

    std::map<int, std::string> comPorts_;
    QSerialPort port_;
    std::string received_;
};

} // namespace morvane::ui
