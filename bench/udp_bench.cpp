// morvane-udp-bench: floods the logger's UDP input on loopback with NMEA
// datagrams at a steady rate and shows what was taken, what was lost and
// how long the window's event loop was held at worst. The receiver is the
// logger's own, collected every 5 seconds as the GPS window collects.
//   morvane-udp-bench [RATE [SECONDS]]   (default 10000 datagrams a second for 10 s)
#include "nav/nmea_filter.h"
#include "ui/qt_udp_receiver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int kCollectMillis = 5000;
constexpr int kHeartbeatMillis = 10;

const std::string kSentences[] = {
    "$GNGGA,183001.00,3252.1234,N,11714.5678,W,1,14,0.8,5.0,M,-35.6,M,,*42\r\n",
    "$GNRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A*53\r\n",
};

// Sends `rate` datagrams a second for `seconds`, in 1 ms slices.
void Flood(quint16 port, long rate, int seconds, std::atomic<long>& sent)
{
    QUdpSocket socket;
    const auto start = std::chrono::steady_clock::now();
    const long total = rate * seconds;
    for (long k = 0; k < total; ++k) {
        const auto due = start + std::chrono::microseconds(k * 1000000 / rate);
        if (k % 10 == 0)
            std::this_thread::sleep_until(due);
        const std::string& s = kSentences[k % 2];
        if (socket.writeDatagram(s.data(), static_cast<qint64>(s.size()), QHostAddress::LocalHost, port) > 0)
            ++sent;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const long rate = argc > 1 ? std::atol(argv[1]) : 10000;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    if (rate <= 0 || seconds <= 0) {
        std::fprintf(stderr, "usage: morvane-udp-bench [RATE [SECONDS]]\n");
        return 2;
    }
    morvane::ui::QtUdpReceiver receiver(0);
    if (!receiver.open()) {
        std::fprintf(stderr, "morvane-udp-bench: no UDP port to listen on\n");
        return 1;
    }
    long taken = 0, sentences = 0;
    auto collect = [&] {
        for (const morvane::Datagram& d : receiver.datagrams()) {
            ++taken;
            sentences += static_cast<long>(morvane::SentencesOfDatagram(d.payload).sentences.size());
        }
    };
    QTimer collection;
    QObject::connect(&collection, &QTimer::timeout, collect);
    collection.start(kCollectMillis);

    // The longest gap between two heartbeats is how long the window would
    // not have answered the operator.
    QElapsedTimer beat;
    beat.start();
    qint64 worst = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { worst = std::max(worst, beat.restart()); });
    heartbeat.start(kHeartbeatMillis);

    std::atomic<long> sent{0};
    std::atomic<bool> done{false};
    std::thread sender([&] {
        Flood(static_cast<quint16>(receiver.port()), rate, seconds, sent);
        done = true;
    });
    QTimer finish;
    QObject::connect(&finish, &QTimer::timeout, [&] {
        if (done)
            QTimer::singleShot(500, &application, &QCoreApplication::quit); // the last datagrams in flight
    });
    finish.start(100);
    application.exec();
    sender.join();
    collect();

    const long lost = receiver.lost();
    std::printf("sent %ld datagrams in %d s (%ld a second)\n", sent.load(), seconds, rate);
    std::printf("taken %ld (%ld NMEA sentences), lost %ld, not accounted %ld\n", taken, sentences, lost,
                sent.load() - taken - lost);
    std::printf("longest the event loop was held: %lld ms (heartbeat every %d ms)\n", static_cast<long long>(worst),
                kHeartbeatMillis);
    return lost == 0 && taken == sent.load() ? 0 : 1;
}
