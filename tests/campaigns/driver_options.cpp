/*
 * Turns the recorder's arguments into options, reading them as pairs of an option and its value.
 * Parsing stops at the first bad pair with a one-line error; the options may then be partly
 * filled, so callers check the error first. Drive pairs are gathered on the way and handed to
 * ParseCommandLine together at the end.
 */
#include "driver_options.h"

#include "platform/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace morvane::campaigns {

const char* const kDriverUsage =
    "Usage: morvane-campaign-recorder --drive C=DIR --drive Q=DIR [--computer NAME] [--events N] [--first K]\n"
    "                                 [--wait-scale F] [--find-retries N] [--patience N] [--drain SECONDS]\n";

namespace {

// The whole text must be one number: "12x" fails because end stops at the x, and a number too
// large for int fails through ec. A number below low is refused, but value already holds it by
// then.
bool ParseInt(const std::string& text, int low, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= low;
}

// stod throws on text without a number or out of range, and used catches a tail: "1.5s" uses 3 of
// its 4 characters and fails.
bool ParseNonNegative(const std::string& text, double& value)
{
    std::size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size() && value >= 0;
}

bool IsComputerName(const std::string& name)
{
    // The characters go in as unsigned char, since isalnum is undefined for other negative values.
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

DriverOptionsResult ParseDriverOptions(const std::vector<std::string>& args)
{
    DriverOptionsResult result;
    DriverOptions& o = result.options;
    std::vector<std::string> driveArgs;
    bool driveC = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Every option takes a value, so a lone last word ends here, even an unknown one.
        if (i + 1 >= args.size()) {
            result.error = "morvane-campaign-recorder: " + arg + " needs a value";
            return result;
        }
        const std::string& value = args[++i];
        bool good = true;
        if (arg == "--drive") {
            driveArgs.insert(driveArgs.end(), {arg, value});
            // Drive C is the one drive that must be named, with a capital or small letter.
            driveC = driveC || value.rfind("C=", 0) == 0 || value.rfind("c=", 0) == 0;
        } else if (arg == "--computer") {
            o.computer = value;
            good = IsComputerName(value);
        } else if (arg == "--events") {
            good = ParseInt(value, 0, o.events);
        } else if (arg == "--first") {
            good = ParseInt(value, 1, o.first);
        } else if (arg == "--wait-scale") {
            good = ParseNonNegative(value, o.waitScale);
        } else if (arg == "--find-retries") {
            good = ParseInt(value, 0, o.findRetries);
        } else if (arg == "--patience") {
            good = ParseInt(value, 0, o.patience);
        } else if (arg == "--drain") {
            good = ParseNonNegative(value, o.drain);
        } else {
            result.error = "morvane-campaign-recorder: unknown option '" + arg + "'";
            return result;
        }
        if (!good) {
            result.error = "morvane-campaign-recorder: bad value for " + arg + ": '" + value + "'";
            return result;
        }
    }
    if (!driveC) {
        result.error = "morvane-campaign-recorder: --drive C=DIR is needed";
        return result;
    }
    CommandLineResult drives = ParseCommandLine(driveArgs, {});
    result.error = drives.error;
    o.drives = drives.options.drives;
    return result;
}

} // namespace morvane::campaigns
