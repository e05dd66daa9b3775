#include "options.h"

#include <cstdlib>
#include <utility>

namespace gps_sim {

const char* const kUsage =
    "usage: morvane-gps-sim [--file PATH] [--serial DEVICE] [--udp HOST:PORT] [--lat DEG] [--lon DEG]\n"
    "                       [--course DEG] [--knots KN] [--stale] [--broken] [--once] [--help]\n"
    "Once a second, a GGA and an RMC sentence of a ship sailing a straight course, with UTC from\n"
    "this computer's clock, to one or more outputs:\n"
    "  --file PATH       the current-position file of the Morvane logger (a path of this\n"
    "                    computer), written as its serial GPS window writes it\n"
    "  --serial DEVICE   a serial device or pseudo-terminal, at 4800,n,8,1, each sentence\n"
    "                    ended by CR LF, as a GPS receiver sends them\n"
    "  --udp HOST:PORT   each sentence, ended by CR LF, as a UDP datagram to HOST (an address,\n"
    "                    a broadcast address or a name), e.g. --udp 127.0.0.1:10110\n"
    "  --lat DEG      start latitude, decimal degrees, north positive (default 32.9558)\n"
    "  --lon DEG      start longitude, decimal degrees, east positive (default -117.3053)\n"
    "  --course DEG   course over ground, degrees true (default 270)\n"
    "  --knots KN     speed over ground, knots (default 10)\n"
    "  --stale        every fix carries the same old time, 01-Jun-2024 12:00:00\n"
    "  --broken       write garbage lines instead of sentences\n"
    "  --once         write one fix and end\n"
    "  --help         this text\n";

namespace {

bool Number(const std::string& text, double low, double high, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && value >= low && value <= high;
}

// "HOST:PORT", split at the last colon.
bool HostAndPort(const std::string& text, std::string& host, int& port)
{
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    double value = 0;
    if (!Number(text.substr(colon + 1), 1, 65535, value) || value != static_cast<int>(value))
        return false;
    host = text.substr(0, colon);
    port = static_cast<int>(value);
    return true;
}

} // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error)
{
    Options options;
    struct Range {
        const char* name;
        double low, high;
        double* target;
    };
    const Range ranges[] = {
        {"--lat", -90, 90, &options.track.latitude},   {"--lon", -180, 180, &options.track.longitude},
        {"--course", 0, 360, &options.track.course},   {"--knots", 0, 100, &options.track.knots},
    };
    const std::pair<const char*, bool*> flags[] = {
        {"--stale", &options.stale},
        {"--broken", &options.broken},
        {"--once", &options.once},
        {"--help", &options.help},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool flag = false;
        for (const auto& [name, target] : flags)
            if (arg == name)
                flag = *target = true;
        if (flag)
            continue;
        const Range* range = nullptr;
        for (const Range& r : ranges)
            if (arg == r.name)
                range = &r;
        const bool text = arg == "--file" || arg == "--serial" || arg == "--udp";
        if (!range && !text) {
            error = "unknown option " + arg + " (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--file") {
            options.file = value;
        } else if (arg == "--serial") {
            options.serial = value;
        } else if (arg == "--udp") {
            if (!HostAndPort(value, options.udpHost, options.udpPort)) {
                error = "--udp wants HOST:PORT with a port from 1 to 65535, not " + value;
                return std::nullopt;
            }
        } else if (!Number(value, range->low, range->high, *range->target)) {
            error = arg + " wants a number from " + std::to_string(static_cast<int>(range->low)) + " to " +
                    std::to_string(static_cast<int>(range->high)) + ", not " + value;
            return std::nullopt;
        }
    }
    if (!options.help && options.file.empty() && options.serial.empty() && options.udpHost.empty()) {
        error = "--file PATH, --serial DEVICE or --udp HOST:PORT is required (see --help)";
        return std::nullopt;
    }
    return options;
}

} // namespace gps_sim
