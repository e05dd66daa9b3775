/*
 * Receives UDP datagrams on a thread that runs from open() to close(), and queues them until
 * datagrams() takes the lot. open() waits for the thread to report through a promise whether the
 * bind worked. The mutex guards the queue and the counts of refused and overflowed datagrams; the
 * flags, bound port and descriptor are atomics, read without it. lost() adds the queue's overflow
 * to what the system dropped since opening.
 */
#include "ui/qt_udp_receiver.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace morvane::ui {

namespace {

// How long the receiving thread waits for a datagram before it looks
// whether it is to stop.
constexpr int kWaitMillis = 50;

} // namespace

QtUdpReceiver::QtUdpReceiver(int port, std::vector<AddressRange> from) : port_(port), from_(std::move(from)) {}

QtUdpReceiver::~QtUdpReceiver() { close(); }

bool QtUdpReceiver::open()
{
    if (isOpen())
        return true;
    {
        const std::lock_guard lock(mutex_);
        kept_.clear();
        overflow_ = 0;
        refused_.clear();
    }
    std::promise<bool> bound;
    std::future<bool> result = bound.get_future();
    // Must be cleared before the thread starts, as close() leaves it set and receive() would end
    // at once.
    stop_ = false;
    thread_ = std::thread([this, promise = std::move(bound)]() mutable { receive(promise); });
    if (!result.get()) {
        // The thread is leaving receive() by itself, but it must be joined before thread_ can be
        // assigned or destroyed.
        thread_.join();
        return false;
    }
    systemDropsAtOpen_ = systemDrops();
    return true;
}

void QtUdpReceiver::close()
{
    // The thread may take up to kWaitMillis to notice. The counts of refused and overflowed
    // datagrams stay readable until the next open().
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    const std::lock_guard lock(mutex_);
    kept_.clear();
}

bool QtUdpReceiver::isOpen() const { return open_; }

int QtUdpReceiver::port() const { return isOpen() ? boundPort_.load() : port_; }

std::vector<Datagram> QtUdpReceiver::datagrams()
{
    const std::lock_guard lock(mutex_);
    std::vector<Datagram> taken(std::make_move_iterator(kept_.begin()), std::make_move_iterator(kept_.end()));
    kept_.clear();
    return taken;
}

long QtUdpReceiver::lost() const
{
    const long drops = isOpen() ? std::max(0L, systemDrops() - systemDropsAtOpen_) : 0;
    const std::lock_guard lock(mutex_);
    return overflow_ + drops;
}

std::map<std::string, long> QtUdpReceiver::refused() const
{
    const std::lock_guard lock(mutex_);
    return refused_;
}

void QtUdpReceiver::receive(std::promise<bool>& bound)
{
    // Made here because a QUdpSocket belongs to the thread that creates it.
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::AnyIPv4, static_cast<quint16>(port_),
                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        bound.set_value(false);
        return;
    }
    socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, QVariant(int{kReceiveBufferBytes}));
    boundPort_ = socket.localPort();
    descriptor_ = static_cast<long long>(socket.socketDescriptor());
    // Port and descriptor are stored first, so whoever sees open_ turn true finds them set.
    open_ = true;
    bound.set_value(true);
    while (!stop_) {
        if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(kWaitMillis))
            continue;
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (!datagram.isValid())
                break;
            std::string sender = datagram.senderAddress().toString().toStdString();
            const QByteArray payload = datagram.data();
            const std::lock_guard lock(mutex_);
            // Refused senders are sorted out first, so they neither take up room nor count as
            // overflow when the queue is full.
            if (!SenderAllowed(from_, sender))
                ++refused_[sender];
            else if (kept_.size() == kMostKept)
                ++overflow_;
            else
                kept_.push_back(
                    {std::move(sender), std::string(payload.constData(), static_cast<std::size_t>(payload.size()))});
        }
    }
    open_ = false;
    descriptor_ = -1;
}

long QtUdpReceiver::systemDrops() const
{
#ifdef __linux__
    // /proc/net/udp lists every UDP socket with its inode and its drops.
    const long long descriptor = descriptor_;
    if (descriptor < 0)
        return 0;
    std::error_code error;
    const std::string link =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
    if (error || link.rfind("socket:[", 0) != 0)
        return 0;
    // The link reads like socket:[12345], 14 characters: from position 8, 14 - 9 = 5 characters
    // give 12345.
    const std::string inode = link.substr(8, link.size() - 9);
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line); // the header
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        const std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
        // Counting from 0, column 9 is the inode and column 12 the drops; shorter lines are
        // skipped.
        if (field.size() >= 13 && field[9] == inode)
            return std::stol(field[12]);
    }
#endif
    return 0;
}

} // namespace morvane::ui
