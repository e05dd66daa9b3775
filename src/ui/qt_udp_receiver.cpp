#include "ui/qt_udp_receiver.h"

#include <QNetworkDatagram>
#include <QVariant>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace morvane::ui {

QtUdpReceiver::QtUdpReceiver(int port, std::vector<AddressRange> from) : port_(port), from_(std::move(from))
{
    QObject::connect(&socket_, &QUdpSocket::readyRead, &socket_, [this] { take(); });
}

bool QtUdpReceiver::open()
{
    if (isOpen())
        return true;
    if (!socket_.bind(QHostAddress::AnyIPv4, static_cast<quint16>(port_),
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return false;
    socket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, QVariant(int{kReceiveBufferBytes}));
    kept_.clear();
    overflow_ = 0;
    refused_.clear();
    systemDropsAtOpen_ = systemDrops();
    return true;
}

void QtUdpReceiver::close()
{
    socket_.close();
    kept_.clear();
}

bool QtUdpReceiver::isOpen() const { return socket_.state() == QAbstractSocket::BoundState; }

int QtUdpReceiver::port() const { return isOpen() ? socket_.localPort() : port_; }

std::vector<Datagram> QtUdpReceiver::datagrams()
{
    take();
    std::vector<Datagram> taken(std::make_move_iterator(kept_.begin()), std::make_move_iterator(kept_.end()));
    kept_.clear();
    return taken;
}

long QtUdpReceiver::lost() const
{
    return overflow_ + (isOpen() ? std::max(0L, systemDrops() - systemDropsAtOpen_) : 0);
}

std::map<std::string, long> QtUdpReceiver::refused() const { return refused_; }

void QtUdpReceiver::take()
{
    while (isOpen() && socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram();
        if (!datagram.isValid())
            break;
        std::string sender = datagram.senderAddress().toString().toStdString();
        if (!SenderAllowed(from_, sender)) {
            ++refused_[sender];
            continue;
        }
        if (kept_.size() == kMostKept) {
            ++overflow_;
            continue;
        }
        const QByteArray payload = datagram.data();
        kept_.push_back({std::move(sender), std::string(payload.constData(), static_cast<std::size_t>(payload.size()))});
    }
}

long QtUdpReceiver::systemDrops() const
{
#ifdef __linux__
    // /proc/net/udp lists every UDP socket with its inode and its drops.
    if (!isOpen())
        return 0;
    std::error_code error;
    const std::string link =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(socket_.socketDescriptor()), error).string();
    if (error || link.rfind("socket:[", 0) != 0)
        return 0;
    const std::string inode = link.substr(8, link.size() - 9);
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line); // the header
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
        if (field.size() >= 13 && field[9] == inode)
            return std::stol(field[12]);
    }
#endif
    return 0;
}

} // namespace morvane::ui
