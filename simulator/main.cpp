// morvane-gps-sim: a GPS feed for trying the Morvane logger without a
// receiver. Once a second it writes the current-position file, a serial
// device and UDP datagrams, as asked.
#include "feed_outputs.h"
#include "options.h"
#include "position_writer.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> stopping{false};

extern "C" void Stop(int) { stopping = true; }

// The fixed time of --stale: far behind any live clock.
constexpr std::chrono::sys_seconds kStaleTime =
    std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{12};

// What one tick sends: the sentences, or the garbage of --broken.
struct Tick {
    std::vector<std::string> sentences; // each ended by CR LF
    std::string fileText;
};

Tick Make(const gps_sim::Options& options, std::chrono::steady_clock::duration underway, std::uint32_t tick)
{
    using namespace std::chrono;
    if (options.broken) {
        const std::string junk = gps_sim::BrokenText(tick);
        return {{junk}, junk};
    }
    const auto utc = options.stale ? kStaleTime : floor<seconds>(system_clock::now());
    const gps_sim::Fix fix = options.track.at(duration<double>(underway).count(), utc);
    const std::string gga = gps_sim::GgaSentence(fix);
    const std::string rmc = gps_sim::RmcSentence(fix);
    return {{gga + "\r\n", rmc + "\r\n"}, gps_sim::PositionFileText(gga, rmc)};
}

// One output: how to send a tick, and whether it is failing, so that a
// failure is told once when it starts and once when it ends.
struct Output {
    std::string name;
    std::function<bool(const Tick&, std::string&)> send;
    bool failing = false;

    bool run(const Tick& tick, bool once)
    {
        std::string error;
        const bool sent = send(tick, error);
        if (once ? !sent : sent == failing)
            std::cerr << "morvane-gps-sim: " << (sent ? "writing " + name + " again" : error) << "\n";
        failing = !sent;
        return sent;
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = gps_sim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "morvane-gps-sim: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << gps_sim::kUsage;
        return 0;
    }
    QCoreApplication application(argc, argv);
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);

    gps_sim::SerialOutput serial;
    gps_sim::UdpOutput udp;
    std::vector<Output> outputs;
    if (!options->file.empty())
        outputs.push_back({options->file, [&](const Tick& tick, std::string& why) {
                               return gps_sim::WriteAtomically(options->file, tick.fileText, why);
                           }});
    if (!options->serial.empty()) {
        if (!serial.open(options->serial, error)) {
            std::cerr << "morvane-gps-sim: " << error << "\n";
            return 1;
        }
        outputs.push_back({options->serial, [&](const Tick& tick, std::string& why) {
                               std::string text;
                               for (const std::string& sentence : tick.sentences)
                                   text += sentence;
                               return serial.write(text, why);
                           }});
    }
    if (!options->udpHost.empty()) {
        if (!udp.open(options->udpHost, options->udpPort, error)) {
            std::cerr << "morvane-gps-sim: " << error << "\n";
            return 1;
        }
        outputs.push_back({options->udpHost + ":" + std::to_string(options->udpPort),
                           [&](const Tick& tick, std::string& why) {
                               for (const std::string& sentence : tick.sentences)
                                   if (!udp.send(sentence, why))
                                       return false;
                               return true;
                           }});
    }

    const auto start = std::chrono::steady_clock::now();
    for (std::uint32_t tick = 0; !stopping; ++tick) {
        const Tick sent = Make(*options, std::chrono::steady_clock::now() - start, tick);
        bool all = true;
        for (Output& output : outputs)
            all = output.run(sent, options->once) && all;
        if (options->once)
            return all ? 0 : 1;
        const auto next = start + std::chrono::seconds(tick + 1);
        while (!stopping && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
