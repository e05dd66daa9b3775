// morvane-gps-sim: a GPS feed for trying the Morvane logger without a
// receiver. Every fix cycle it writes the current-position file, a serial
// device, UDP datagrams and a receiver log, as asked, in the manner of the
// receiver profile chosen.
#include "feed_outputs.h"
#include "options.h"
#include "position_writer.h"
#include "receiver_cycle.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

namespace {

// Set by the signal handler and polled by main's loop, which then ends in the ordinary way.
std::atomic<bool> stopping{false};

extern "C" void Stop(int) { stopping = true; }

// The fixed time of --stale: far behind any live clock.
constexpr std::chrono::sys_seconds kStaleTime =
    std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{12};

// What one cycle sends: the sentences, or the garbage of --broken.
struct Tick {
    // In an ordinary tick these come from the receiver profile, while fileText is built separately
    // from one GGA and one RMC of the same fix.
    std::vector<std::string> sentences; // each ended by CR LF
    std::string fileText;
    gps_sim::Fix fix;
};

using Millis = std::chrono::milliseconds;

// Integer division: 5 fixes a second give 200 ms, 3 give 333 ms. The rate must lie between 1 and
// 1000, because 0 divides by zero and more than 1000 gives a period of 0, by which Make divides.
Millis Period(const gps_sim::Options& options) { return Millis(1000 / options.receiver.rate); }

Tick Make(const gps_sim::Options& options, std::uint32_t cycle)
{
    using namespace std::chrono;
    if (options.broken) {
        // The same text goes to the position file and the feed, and the fix keeps its default
        // values.
        const std::string junk = gps_sim::BrokenText(cycle);
        return {{junk}, junk, {}};
    }
    const Millis period = Period(options);
    // A stale run repeats one time in every cycle. A given start advances by whole periods, so
    // cycle 3 at 200 ms is start + 600 ms. Otherwise the live clock is rounded down to a period:
    // 12:00:00.730 becomes 12:00:00.600.
    const sys_time<Millis> utc =
        options.stale   ? sys_time<Millis>(kStaleTime)
        : options.start ? sys_time<Millis>(*options.start) + cycle * period
                        : sys_time<Millis>(floor<Millis>(system_clock::now()).time_since_epoch() / period * period);
    // The place on the track follows the cycle number and not the clock: cycle 10 at 200 ms is 2.0
    // s along, even if cycles ran late or the time is stale.
    gps_sim::Fix fix = options.track.at(duration<double>(cycle * period).count(), utc);
    fix.valid = !options.receiver.noFix;
    fix.precision = options.receiver.precision;
    // Built only after valid and precision are set, since both change the wording of the
    // sentences.
    Tick tick{{},
              gps_sim::PositionFileText(gps_sim::GgaSentence(fix, options.receiver.ggaTalker),
                                        gps_sim::RmcSentence(fix, options.receiver.rmcTalker)),
              fix};
    for (const std::string& sentence : gps_sim::CycleSentences(options.receiver, fix))
        tick.sentences.push_back(sentence + "\r\n");
    return tick;
}

// One output: how to send a tick, and whether it is failing, so that a
// failure is told once when it starts and once when it ends.
struct Output {
    std::string name;
    // Returns whether the tick went out; the string is for the reason when it did not.
    std::function<bool(const Tick&, std::string&)> send;
    bool failing = false;

    // Outside a single shot, sent == failing holds just when the state changes: a first failure
    // (false, false) prints the error, a second (false, true) prints nothing, and the next success
    // (true, true) prints that writing resumed. A single shot has no later cycle, so it reports
    // failures only.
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

// Exits with 2 for bad options and 1 when a serial or UDP output cannot be opened or a single shot
// fails; a loop that runs out or is stopped gives 0.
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
                               // The whole cycle is joined into one write, so the port waits once
                               // per cycle and not once per sentence.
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
        outputs.push_back(
            {options->udpHost + ":" + std::to_string(options->udpPort), [&](const Tick& tick, std::string& why) {
                 // The first failed datagram ends this cycle's sending; the next cycle starts
                 // again from its first sentence.
                 for (const std::string& sentence : tick.sentences)
                     if (!udp.send(sentence, why))
                         return false;
                 return true;
             }});
    }

    std::ofstream log;
    std::ofstream expected;
    if (!options->nmea.empty()) {
        // Binary mode keeps the CR LF already in the sentences unchanged. A failed open is not
        // tested here but shows up as a failed write in the first cycle.
        log.open(options->nmea, std::ios::binary | std::ios::trunc);
        outputs.push_back({options->nmea, [&](const Tick& tick, std::string& why) {
                               for (const std::string& sentence : tick.sentences)
                                   log << sentence;
                               log.flush();
                               // Filled in on success too, which does no harm because run() prints
                               // it only after a failure.
                               why = "cannot write " + options->nmea;
                               return static_cast<bool>(log);
                           }});
    }
    if (!options->expected.empty()) {
        expected.open(options->expected, std::ios::binary | std::ios::trunc);
        expected << gps_sim::kExpectedHeader << "\r\n";
        outputs.push_back({options->expected, [&](const Tick& tick, std::string& why) {
                               expected << gps_sim::ExpectedRow(tick.sentences.size(), tick.fix) << "\r\n";
                               expected.flush();
                               why = "cannot write " + options->expected;
                               return static_cast<bool>(expected);
                           }});
    }

    // A log of a given stretch of time is written at once; anything a
    // logger reads comes in real time.
    const bool realTime = !(options->start && options->cycles && options->file.empty() && options->serial.empty() &&
                            options->udpHost.empty());
    const auto start = std::chrono::steady_clock::now();
    // -1 stands for no limit; the loop tests for it before casting to unsigned.
    const long cycles = options->once ? 1 : options->cycles.value_or(-1);
    for (std::uint32_t cycle = 0; !stopping && (cycles < 0 || cycle < static_cast<std::uint32_t>(cycles)); ++cycle) {
        const Tick sent = Make(*options, cycle);
        bool all = true;
        // run() stands before && so that every output gets the tick even after an earlier one
        // failed.
        for (Output& output : outputs)
            all = output.run(sent, options->once) && all;
        if (options->once)
            return all ? 0 : 1;
        // Counted from the common start, so delays do not add up: at 200 ms, cycle 0 ends at 200
        // and cycle 1 at 400. A cycle that overruns is followed at once by the next.
        const auto next = start + (cycle + 1) * Period(*options);
        // Sleeps at most 100 ms at a time, so a stop signal is noticed soon even with a long
        // period.
        while (realTime && !stopping && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                next - std::chrono::steady_clock::now(), std::chrono::milliseconds(100)));
    }
    return 0;
}
