/*
 * Reads the program's arguments from left to right into one CommandLineResult and builds the texts
 * for --help and --version. ParseCommandLine handles the flags without a value first, then checks
 * that the argument is a known option with a value after it, and only then converts that value.
 * The first mistake ends the parse with a message in the error field. Nothing is printed or opened
 * here: help, version and the other choices are only recorded for the caller.
 */
#include "platform/command_line.h"

#include <cctype>
#include <charconv>

namespace morvane {

namespace {

// "X=VALUE" split at its first "=".
bool SplitAssignment(const std::string& text, std::string& key, std::string& value)
{
    const auto eq = text.find('=');
    // Both sides must hold something, so "=x" and "Q=" are refused. Only the first "=" splits:
    // "3=/dev/a=b" gives the key "3" and the value "/dev/a=b". On failure key and value stay as
    // they were.
    if (eq == std::string::npos || eq == 0 || eq + 1 == text.size())
        return false;
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

} // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args,
                                   [[maybe_unused]] const std::filesystem::path& defaultDriveC)
{
    CommandLineResult result;
    // Returns a copy of the result, in which the options read before the mistake are still set, so
    // a caller has to look at the error before using them.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    [[maybe_unused]] bool driveC = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.options.help = true;
            continue;
        }
        if (arg == "--version") {
            result.options.version = true;
            continue;
        }
        if (arg == "--map") {
            result.options.openMap = true;
            continue;
        }
        // Each option that takes a value has to be listed here and have a branch below. The last
        // else takes whatever is left, which is --com; a new option added only to this list would
        // be read as a serial port.
        if (arg != "--drive" && arg != "--com" && arg != "--udp-port" && arg != "--udp-from" && arg != "--editor" &&
            arg != "--screenshot")
            return fail("morvane: unknown option '" + arg + "' (see morvane --help)");
        if (i + 1 >= args.size())
            return fail("morvane: " + arg + " needs a value (see morvane --help)");
        // Steps past the value, so that the loop does not read it as an option. The value is taken
        // whatever it looks like: "--editor --map" makes "--map" the editor and opens no map.
        const std::string& value = args[++i];
        std::string key, target;
        if (arg == "--editor") {
            result.options.editor = value;
        } else if (arg == "--screenshot") {
            result.options.screenshot = value;
        } else if (arg == "--udp-port") {
            int port = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            // Comparing end with the end of the text refuses "80x", where from_chars stops at the
            // x without an error. A number too large for an int comes back in ec, and a negative
            // one is caught by the range.
            if (ec != std::errc() || end != value.data() + value.size() || port < 1 || port > 65535)
                return fail("morvane: --udp-port needs a port number from 1 to 65535, not '" + value + "'");
            result.options.udpPort = port;
        } else if (arg == "--udp-from") {
            const auto range = ParseAddressRange(value);
            if (!range)
                return fail("morvane: --udp-from needs ADDRESS or ADDRESS/BITS, for example --udp-from 192.168.1.20 or "
                            "--udp-from 192.168.1.0/24, not '" +
                            value + "'");
            // Repeated options add up, and a sender in any one of the ranges is enough for
            // SenderAllowed.
            result.options.udpFrom.push_back(*range);
        } else if (arg == "--drive") {
            if (!SplitAssignment(value, key, target))
                return fail("morvane: --drive needs LETTER=FOLDER, for example --drive Q=/mnt/ship, not '" + value +
                            "'");
            // The cast is needed because isalpha is undefined for a negative char, which a byte
            // beyond ASCII can be.
            if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])))
                return fail("morvane: --drive needs a single drive letter before '=', not '" + key + "'");
            // With an error code is_directory does not throw, so a folder that cannot be looked at
            // gets the same message as a missing one.
            std::error_code ec;
            if (!std::filesystem::is_directory(target, ec))
                return fail("morvane: the folder for drive " + key + ": does not exist: " + target);
            // A relative folder is resolved against the current directory now, so a later change
            // of directory does not move the drive.
            result.options.drives.map(key[0], std::filesystem::absolute(target));
            // Stays true once drive C was given in either letter case, and so keeps the default
            // after the loop from being mapped.
            driveC = driveC || std::toupper(static_cast<unsigned char>(key[0])) == 'C';
        } else {
            int number = 0;
            const bool split = SplitAssignment(value, key, target);
            // When the split failed, key is still empty and from_chars reports an error, so both
            // cases end in the message below.
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
            if (!split || ec != std::errc() || end != key.data() + key.size() || number < 1)
                return fail("morvane: --com needs NUMBER=DEVICE, for example --com 3=/dev/ttyUSB0, not '" + value +
                            "'");
            // A port number given twice keeps its last device. The device is not looked for here,
            // unlike the folder of a drive.
            result.options.comPorts[number] = target;
        }
    }
#ifdef _WIN32
    // On Windows drive C is the drive itself unless it is mapped.
#else
    if (!driveC)
        result.options.drives.map('C', defaultDriveC);
#endif
    // Reached only when the whole line was good: --help does not end the loop, so a wrong option
    // after it still gives an error.
    return result;
}

std::string UsageText([[maybe_unused]] const std::filesystem::path& defaultDriveC)
{
#ifdef _WIN32
    const std::string drives = "the ship's drives (C:\\Morvane\\Morvane.cfg, Q:\\...\\Events\\); each drive\n"
                               "letter is that drive unless it is given a folder:\n"
                               "\n"
                               "  --drive LETTER=FOLDER  the folder that stands for a drive, e.g. --drive Q=D:\\Copy\n"
                               "                         (repeatable)\n"
                               "  --com N=DEVICE         the device of serial port COM<N>, e.g. --com 3=COM7;\n"
                               "                         unmapped, COM<N> is the port COM<N>\n";
#else
    // The default folder is put in at run time, so the text names the same folder that
    // ParseCommandLine maps when both are given the same path.
    const std::string drives = "the ship's Windows paths (C:\\Morvane\\Morvane.cfg, Q:\\...\\Events\\); on this\n"
                               "machine each drive letter is a folder:\n"
                               "\n"
                               "  --drive LETTER=FOLDER  the folder that stands for a drive, e.g. --drive Q=/mnt/ship\n"
                               "                         (repeatable). Without --drive C=..., drive C is\n"
                               "                         " +
                               defaultDriveC.string() +
                               "\n"
                               "  --com N=DEVICE         the device of serial port COM<N>, e.g. --com 3=/dev/ttyUSB0;\n"
                               "                         unmapped, COM<N> is /dev/ttyS<N-1>\n";
#endif
    // One usage line, however long: the manual page's synopsis is made of
    // it, and a second line would open its description.
    return "Usage: morvane [--drive LETTER=FOLDER ...] [--com N=DEVICE ...] [--udp-port PORT] "
           "[--udp-from ADDRESS[/BITS] ...] [--editor PROGRAM] [--screenshot FILE] [--map] [--help] [--version]\n"
           "\n"
           "Morvane logs the events of a survey cruise. Its configuration and messages keep\n" +
           drives +
           "  --udp-port PORT        the UDP port on which the GPS window's \"UDP\" input takes\n"
           "                         NMEA sentences, broadcast or sent to this computer\n"
           "                         (default " +
           std::to_string(kDefaultUdpPort) +
           ")\n"
           "  --udp-from ADDRESS[/BITS]  take UDP sentences only from this sender or network,\n"
           "                         e.g. the ship's navigation system (repeatable); without\n"
           "                         it, from any sender on the network\n"
           "  --editor PROGRAM       the text editor for the list and comment files\n"
           "                         (default: the desktop's editor for text files)\n"
           "  --screenshot FILE      save a picture of the main window to FILE once it is\n"
           "                         shown, then end\n"
           "  --map                  show the cruise map once the logger has started\n"
           "  --help                 show this text\n"
           "  --version              show the program's version\n";
}

// Starting from a std::string makes each + join text, which two plain literals would not do.
std::string VersionText() { return std::string("morvane ") + MORVANE_VERSION + "\n"; }

} // namespace morvane
