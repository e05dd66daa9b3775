#pragma once

#include "platform/address_range.h"
#include "platform/drive_map.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace morvane {

// The port that ships' networks commonly send NMEA 0183 sentences to.
constexpr int kDefaultUdpPort = 10110;

struct CommandLine {
    DriveMap drives;
    std::map<int, std::string> comPorts; // COM number -> device
    int udpPort = kDefaultUdpPort;       // where NMEA datagrams arrive
    std::vector<AddressRange> udpFrom;   // the senders taken; none: every sender
    std::string editor;                  // empty: the desktop's default editor
    std::string screenshot;              // save the main window there and end
    bool openMap = false;                // show the cruise map once started
    bool help = false;
    bool version = false;
};

struct CommandLineResult {
    CommandLine options;
    std::string error; // one line; empty when the command line is good
};

// args without the program name. Drive C falls back to defaultDriveC, but
// on Windows, where an unmapped drive letter is the drive itself.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& defaultDriveC);

std::string UsageText(const std::filesystem::path& defaultDriveC);

// "morvane 0.1": the program and the version it was built as.
std::string VersionText();

} // namespace morvane
