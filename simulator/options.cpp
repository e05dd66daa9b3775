#include "options.h"

#include <cstdlib>
#include <utility>

namespace gps_sim {

const char* const kUsage =
    "usage: morvane-gps-sim --file PATH [--lat DEG] [--lon DEG] [--course DEG] [--knots KN]\n"
    "                       [--stale] [--broken] [--once] [--help]\n"
    "Writes the current-position file of the Morvane logger once a second, as its serial GPS\n"
    "window does: a GGA and an RMC sentence of a ship sailing a straight course, with UTC from\n"
    "this computer's clock.\n"
    "  --file PATH    the current-position file (a path of this computer)\n"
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
        if (!range && arg != "--file") {
            error = "unknown option " + arg + " (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (!range) {
            options.file = value;
        } else if (!Number(value, range->low, range->high, *range->target)) {
            error = arg + " wants a number from " + std::to_string(static_cast<int>(range->low)) + " to " +
                    std::to_string(static_cast<int>(range->high)) + ", not " + value;
            return std::nullopt;
        }
    }
    if (!options.help && options.file.empty()) {
        error = "--file PATH is required (see --help)";
        return std::nullopt;
    }
    return options;
}

} // namespace gps_sim
