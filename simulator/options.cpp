/*
 * Turns the command-line arguments into one Options value, or into nothing with a message in
 * error. ParseOptions walks the arguments once and sorts each into a flag, a number with fixed
 * bounds, or an option with a check of its own, handing the harder values to small helpers that
 * validate and convert. The walk stops at the first bad argument. Checks that concern several
 * options together wait until it is over, so they do not depend on the order of the arguments.
 */
#include "options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace gps_sim {

// The extern declaration in options.h gives this constant external linkage; a const at namespace
// scope is otherwise private to its file. The defaults in the text repeat those of Track and
// Receiver, and its ranges those in ParseOptions, so they have to change together.
const char* const kUsage =
    "usage: morvane-gps-sim [--file PATH] [--serial DEVICE] [--udp HOST:PORT] [--nmea PATH]\n"
    "                       [--expected PATH] [--lat DEG] [--lon DEG] [--course DEG] [--knots KN]\n"
    "                       [--talker TT[,TT]] [--rate HZ] [--chatter] [--no-fix] [--rmc-first]\n"
    "                       [--precision DECIMALS]\n"
    "                       [--start YYYY-MM-DDTHH:MM:SS] [--cycles N] [--stale] [--broken] [--once]\n"
    "                       [--help]\n"
    "Once a second, a GGA and an RMC sentence of a ship sailing a straight course, with UTC from\n"
    "this computer's clock, to one or more outputs:\n"
    "  --file PATH       the current-position file of the Morvane logger (a path of this\n"
    "                    computer), written as its serial GPS window writes it\n"
    "  --serial DEVICE   a serial device or pseudo-terminal, at 4800,n,8,1, each sentence\n"
    "                    ended by CR LF, as a GPS receiver sends them\n"
    "  --udp HOST:PORT   each sentence, ended by CR LF, as a UDP datagram to HOST (an address,\n"
    "                    a broadcast address or a name), e.g. --udp 127.0.0.1:10110\n"
    "  --nmea PATH       the sentences as a receiver log, each ended by CR LF\n"
    "  --expected PATH   with --nmea: per cycle, its lines of the log and the UTC date, time,\n"
    "                    latitude and longitude a reader must decode from them, or NO FIX\n"
    "  --lat DEG      start latitude, decimal degrees, north positive (default 32.9558)\n"
    "  --lon DEG      start longitude, decimal degrees, east positive (default -117.3053)\n"
    "  --course DEG   course over ground, degrees true (default 270)\n"
    "  --knots KN     speed over ground, knots (default 10)\n"
    "  --talker TT[,TT]  the talker of the GGA and of the RMC sentences: GP (the default), GN,\n"
    "                 GL, GA, GB, BD or GQ; a second one for the RMC mixes them\n"
    "  --rate HZ      fix cycles a second, 1 to 10 (default 1)\n"
    "  --chatter      satellite sentences (GSV, GSA, GST, VTG, GLL) in every cycle, about\n"
    "                 1.6 KB, as a multi-constellation receiver sends them\n"
    "  --no-fix       no fix: GGA quality 0 and RMC status V with the last known position\n"
    "  --rmc-first    RMC before GGA in each cycle, as some receivers send them\n"
    "  --precision DECIMALS  decimals of the minutes, 4 (the default) to 8; above 4, as an RTK\n"
    "                 receiver sends them: an RTK fix, a differential age and station, GGA and\n"
    "                 RMC sentences longer than 82 characters\n"
    "  --start TIME   the UTC of the first cycle, e.g. 2026-12-31T23:59:50; the time then runs on\n"
    "  --cycles N     end after N cycles; with --start and only --nmea and --expected as outputs\n"
    "                 the cycles are written at once, not in real time\n"
    "  --stale        every fix carries the same old time, 01-Jun-2024 12:00:00\n"
    "  --broken       write garbage lines instead of sentences\n"
    "  --once         write one fix and end\n"
    "  --help         this text\n";

namespace {

// Both bounds are included. strtod stops at the first character it cannot use, so end must reach
// the end of the text: "10kn" stops after 10 and fails. Empty text would pass that test, hence its
// own check. NaN fails the comparisons. value is overwritten even when the result is false.
bool Number(const std::string& text, double low, double high, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && value >= low && value <= high;
}

// "HOST:PORT", split at the last colon.
bool HostAndPort(const std::string& text, std::string& host, int& port)
{
    // Splitting at the last colon leaves earlier ones in the host: "::1:10110" gives the host
    // "::1" and port 10110.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    double value = 0;
    // The cast drops a fraction, so 80.5 becomes 80, differs and is refused, while 80.0 passes.
    // The range check runs first and keeps the cast within int. On failure host and port stay
    // untouched.
    if (!Number(text.substr(colon + 1), 1, 65535, value) || value != static_cast<int>(value))
        return false;
    host = text.substr(0, colon);
    port = static_cast<int>(value);
    return true;
}

// "2026-12-31T23:59:50".
std::optional<std::chrono::sys_seconds> UtcTime(const std::string& text)
{
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, se = 0;
    char tail = 0;
    // The last %c catches anything after the seconds: "2026-12-31T23:59:50Z" converts seven items
    // instead of six and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{mo}, std::chrono::day{d}};
    // ok() knows the month lengths and leap years, so 2026-02-29 is refused. So is a leap second
    // written as 60.
    if (!date.ok() || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    return std::chrono::sys_days{date} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{se};
}

// "GN" or "GP,GN": the GGA's talker and the RMC's.
bool Talkers(const std::string& text, Receiver& receiver)
{
    const char* known[] = {"GP", "GN", "GL", "GA", "GB", "BD", "GQ"};
    auto valid = [&](const std::string& t) {
        for (const char* k : known)
            if (t == k)
                return true;
        return false;
    };
    const auto comma = text.find(',');
    // Without a comma, find gives npos and substr takes the whole text, which then serves both
    // sentences. "GP,GN,GL" leaves "GN,GL" as the second part, which matches no talker, so a third
    // one is refused.
    const std::string gga = text.substr(0, comma);
    const std::string rmc = comma == std::string::npos ? gga : text.substr(comma + 1);
    if (!valid(gga) || !valid(rmc))
        return false;
    // Stored only after both parts have passed, so a refused value leaves the receiver as it was.
    receiver.ggaTalker = gga;
    receiver.rmcTalker = rmc;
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
    // The targets point into the local options, so a number lands in its field directly. The
    // bounds must be whole numbers, because the error message below casts them to int.
    const Range ranges[] = {
        {"--lat", -90, 90, &options.track.latitude},
        {"--lon", -180, 180, &options.track.longitude},
        {"--course", 0, 360, &options.track.course},
        {"--knots", 0, 100, &options.track.knots},
    };
    const std::pair<const char*, bool*> flags[] = {
        {"--stale", &options.stale},
        {"--broken", &options.broken},
        {"--once", &options.once},
        {"--chatter", &options.receiver.chatter},
        {"--no-fix", &options.receiver.noFix},
        {"--rmc-first", &options.receiver.rmcFirst},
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
        // Each name here needs its own branch in the chain below. Without one it would fall
        // through to the last branch, which dereferences range, and range is null for these names.
        const bool text = arg == "--file" || arg == "--serial" || arg == "--udp" || arg == "--nmea" ||
                          arg == "--expected" || arg == "--talker" || arg == "--rate" || arg == "--start" ||
                          arg == "--cycles" || arg == "--precision";
        if (!range && !text) {
            error = "unknown option " + arg + " (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Steps over the value so that the loop does not read it as an option. It is taken as it
        // stands even with a leading dash, which "--lon -117.3" relies on.
        const std::string& value = args[++i];
        double number = 0;
        if (arg == "--file") {
            options.file = value;
        } else if (arg == "--nmea") {
            options.nmea = value;
        } else if (arg == "--expected") {
            options.expected = value;
        } else if (arg == "--talker") {
            if (!Talkers(value, options.receiver)) {
                error = "--talker wants GP, GN, GL, GA, GB, BD or GQ, or two of them as GP,GN, not " + value;
                return std::nullopt;
            }
        } else if (arg == "--rate") {
            if (!Number(value, 1, 10, number) || number != static_cast<int>(number)) {
                error = "--rate wants a whole number of cycles a second from 1 to 10, not " + value;
                return std::nullopt;
            }
            options.receiver.rate = static_cast<int>(number);
        } else if (arg == "--precision") {
            if (!Number(value, 4, 8, number) || number != static_cast<int>(number)) {
                error = "--precision wants a whole number of decimals from 4 to 8, not " + value;
                return std::nullopt;
            }
            options.receiver.precision = static_cast<int>(number);
        } else if (arg == "--start") {
            options.start = UtcTime(value);
            if (!options.start) {
                error = "--start wants a UTC time as YYYY-MM-DDTHH:MM:SS, not " + value;
                return std::nullopt;
            }
        } else if (arg == "--cycles") {
            // The limit of 1e9 keeps the cast in range even where long has 32 bits and ends at
            // 2147483647. strtod reads exponents, so 1e3 is accepted as 1000; 2.5 is refused.
            if (!Number(value, 1, 1e9, number) || number != std::trunc(number)) {
                error = "--cycles wants a whole number above 0, not " + value;
                return std::nullopt;
            }
            options.cycles = static_cast<long>(number);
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
    // --help alone is enough, with no output named. udpHost stands for the UDP output because
    // HostAndPort refuses an empty host. --expected does not count as an output here, since its
    // table describes the lines of the --nmea log.
    if (!options.help && options.file.empty() && options.serial.empty() && options.udpHost.empty() &&
        options.nmea.empty()) {
        error = "--file PATH, --serial DEVICE, --udp HOST:PORT or --nmea PATH is required (see --help)";
        return std::nullopt;
    }
    if (!options.expected.empty() && options.nmea.empty()) {
        error = "--expected needs --nmea";
        return std::nullopt;
    }
    return options;
}

} // namespace gps_sim
