// morvane-gps-sim: a GPS feed for trying the Morvane logger without a
// receiver. Writes the current-position file once a second.
#include "options.h"
#include "position_writer.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

std::atomic<bool> stopping{false};

extern "C" void Stop(int) { stopping = true; }

// The fixed time of --stale: far behind any live clock.
constexpr std::chrono::sys_seconds kStaleTime =
    std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{12};

std::string FileText(const gps_sim::Options& options, std::chrono::steady_clock::duration underway,
                     std::uint32_t tick)
{
    using namespace std::chrono;
    if (options.broken)
        return gps_sim::BrokenText(tick);
    const auto utc = options.stale ? kStaleTime : floor<seconds>(system_clock::now());
    const gps_sim::Fix fix = options.track.at(duration<double>(underway).count(), utc);
    return gps_sim::PositionFileText(gps_sim::GgaSentence(fix), gps_sim::RmcSentence(fix));
}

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
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);

    const auto start = std::chrono::steady_clock::now();
    bool failing = false;
    for (std::uint32_t tick = 0; !stopping; ++tick) {
        const auto now = std::chrono::steady_clock::now();
        const bool written = gps_sim::WriteAtomically(options->file, FileText(*options, now - start, tick), error);
        if (options->once) {
            if (!written)
                std::cerr << "morvane-gps-sim: " << error << "\n";
            return written ? 0 : 1;
        }
        // Say it once when writing starts failing and once when it works again.
        if (written == failing)
            std::cerr << "morvane-gps-sim: " << (written ? "writing " + options->file + " again" : error) << "\n";
        failing = !written;
        const auto next = start + std::chrono::seconds(tick + 1);
        while (!stopping && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
