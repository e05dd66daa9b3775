#pragma once

#include <QHostAddress>
#include <QSerialPort>
#include <QUdpSocket>

#include <string>

namespace gps_sim {

// The sentences written to a serial device (or pseudo-terminal) at
// 4800,n,8,1, as a GPS receiver sends them.
class SerialOutput {
public:
    // False with the reason in error.
    bool open(const std::string& device, std::string& error);
    bool write(const std::string& text, std::string& error);

private:
    QSerialPort port_;
};

// Each sentence sent as a UDP datagram, as ships' networks distribute NMEA.
class UdpOutput {
public:
    // The host is an address (a broadcast address too) or a name. False
    // with the reason in error.
    bool open(const std::string& host, int port, std::string& error);
    bool send(const std::string& datagram, std::string& error);

private:
    QUdpSocket socket_;
    QHostAddress address_;
    quint16 port_ = 0;
    std::string target_;
};

} // namespace gps_sim
