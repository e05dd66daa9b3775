/*
 * Sends text to a serial port or as UDP datagrams. Each class is opened first, which fixes the
 * device or the target address, and is then written to as often as needed. Failures come back as
 * false with a message that names the device or target, so the caller decides whether to go on.
 */
#include "feed_outputs.h"

#include <QHostInfo>

namespace gps_sim {

namespace {

// Long enough for a GPS line at 4800 baud, short enough to notice a stall.
constexpr int kWriteMillis = 2000;

} // namespace

bool SerialOutput::open(const std::string& device, std::string& error)
{
    port_.setPortName(QString::fromLocal8Bit(device));
    if (!port_.open(QIODevice::WriteOnly)) {
        error = "cannot open " + device + ": " + port_.errorString().toStdString();
        return false;
    }
    // The settings are tried in turn once the port is open, up to the first refusal; the port is
    // then closed rather than left half set.
    if (!port_.setBaudRate(QSerialPort::Baud4800) || !port_.setDataBits(QSerialPort::Data8) ||
        !port_.setParity(QSerialPort::NoParity) || !port_.setStopBits(QSerialPort::OneStop)) {
        error = "cannot set 4800,n,8,1 on " + device + ": " + port_.errorString().toStdString();
        port_.close();
        return false;
    }
    return true;
}

bool SerialOutput::write(const std::string& text, std::string& error)
{
    const qint64 size = static_cast<qint64>(text.size());
    // write() only queues the bytes; without a running event loop, the wait is what pushes them
    // out.
    if (port_.write(text.data(), size) != size || !port_.waitForBytesWritten(kWriteMillis)) {
        error = "cannot write to " + port_.portName().toStdString() + ": " + port_.errorString().toStdString();
        port_.clearError();
        return false;
    }
    return true;
}

bool UdpOutput::open(const std::string& host, int port, std::string& error)
{
    target_ = host + ":" + std::to_string(port);
    const QString name = QString::fromStdString(host);
    if (!address_.setAddress(name)) {
        const QHostInfo found = QHostInfo::fromName(name);
        if (found.addresses().isEmpty()) {
            error = "cannot find the host " + host + ": " + found.errorString().toStdString();
            return false;
        }
        address_ = found.addresses().front();
    }
    port_ = static_cast<quint16>(port);
    return true;
}

bool UdpOutput::send(const std::string& datagram, std::string& error)
{
    const qint64 size = static_cast<qint64>(datagram.size());
    if (socket_.writeDatagram(datagram.data(), size, address_, port_) != size) {
        error = "cannot send to " + target_ + ": " + socket_.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace gps_sim
