#include "ui/qt_udp_receiver.h"

#include <algorithm>

namespace morvane::ui {

bool QtUdpReceiver::open()
{
    if (isOpen())
        return true;
    return socket_.bind(QHostAddress::AnyIPv4, static_cast<quint16>(port_),
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

void QtUdpReceiver::close() { socket_.close(); }

bool QtUdpReceiver::isOpen() const { return socket_.state() == QAbstractSocket::BoundState; }

int QtUdpReceiver::port() const { return isOpen() ? socket_.localPort() : port_; }

std::vector<std::string> QtUdpReceiver::datagrams()
{
    std::vector<std::string> received;
    while (isOpen() && socket_.hasPendingDatagrams() && static_cast<int>(received.size()) < kMostPerRead) {
        const qint64 size = socket_.pendingDatagramSize();
        // One byte at least, so that an empty datagram is taken too.
        std::string datagram(static_cast<std::size_t>(std::max<qint64>(size, 1)), '\0');
        const qint64 read = socket_.readDatagram(datagram.data(), static_cast<qint64>(datagram.size()));
        if (read < 0)
            break;
        datagram.resize(static_cast<std::size_t>(read));
        received.push_back(std::move(datagram));
    }
    return received;
}

} // namespace morvane::ui
