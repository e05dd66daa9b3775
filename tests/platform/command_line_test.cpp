/*
 * Turns lists of arguments into options through ParseCommandLine and checks what comes back: the
 * drive map, COM ports, editor, UDP port and sender ranges, or one line of error. The fixture
 * supplies temporary drive folders and a default folder for drive C to each test. Tests of good
 * input require an empty error before they look at the options. What an unmapped drive C means
 * depends on the platform, so one of two tests is built for it.
 */
#include "platform/command_line.h"
#include "temp_drives.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct CommandLineTest : ::testing::Test {
    // Real folders are needed, because --drive refuses a folder that does not exist.
    testing::TempDrives folders;
    const std::filesystem::path defaultC = "/home/operator/.local/share/morvane/C";
    CommandLineResult parse(const std::vector<std::string>& args) { return ParseCommandLine(args, defaultC); }
};

TEST_F(CommandLineTest, MapsDrivesAndPorts)
{
    // The drive letter is given as a small q and looked up as Q below: its case must not matter.
    const auto result = parse({"--drive", "C=" + folders.c().string(), "--drive", "q=" + folders.q().string(), "--com",
                               "3=/dev/ttyUSB0", "--editor", "mousepad"});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.drives.folderOf('C'), folders.c());
    EXPECT_EQ(result.options.drives.folderOf('Q'), folders.q());
    EXPECT_EQ(result.options.comPorts.at(3), "/dev/ttyUSB0");
    EXPECT_EQ(result.options.editor, "mousepad");
    // No --udp-port was given, so this is the default.
    EXPECT_EQ(result.options.udpPort, 10110);
    EXPECT_FALSE(result.options.help);
    EXPECT_EQ(parse({"--udp-port", "2947"}).options.udpPort, 2947);
    EXPECT_NE(UsageText(defaultC).find("--udp-port PORT"), std::string::npos);
}

TEST_F(CommandLineTest, UdpFromTakesOnlyTheShipsSenders)
{
    // The option may be repeated, and each use adds a range. A bare address counts as all 32 bits,
    // that is, one sender.
    const auto result = parse({"--udp-from", "192.168.1.20", "--udp-from", "10.4.0.0/16"});
    ASSERT_EQ(result.error, "");
    const auto& from = result.options.udpFrom;
    ASSERT_EQ(from.size(), 2u);
    EXPECT_EQ(from[0].bits, 32);
    EXPECT_EQ(from[1].bits, 16);
    const struct {
        const char* sender;
        bool taken;
    } senders[] = {
        {"192.168.1.20", true}, {"::ffff:192.168.1.20", true}, {"192.168.1.21", false},
        {"10.4.255.7", true},   {"10.5.0.1", false},           {"", false},
        {"fe80::1", false},
    };
    for (const auto& s : senders)
        EXPECT_EQ(SenderAllowed(from, s.sender), s.taken) << s.sender;
    EXPECT_TRUE(SenderAllowed({}, "10.5.0.1")) << "without --udp-from every sender is taken";
    // Zero bits is the edge of the range: nothing is compared, so an IPv4 sender from anywhere
    // matches.
    EXPECT_TRUE(SenderAllowed({*ParseAddressRange("0.0.0.0/0")}, "172.16.0.9"));
    EXPECT_EQ(ParseAddressRange("10.4.3.2/16")->network, ParseAddressRange("10.4.0.0/16")->network);
    EXPECT_NE(UsageText(defaultC).find("--udp-from ADDRESS[/BITS]"), std::string::npos);
}

#ifdef _WIN32
TEST_F(CommandLineTest, DriveCIsTheDriveItselfUnlessMapped)
{
    // Only Q is mapped, so C has no folder and its paths come back unchanged.
    const auto result = parse({"--drive", "Q=" + folders.q().string()});
    ASSERT_EQ(result.error, "");
    EXPECT_FALSE(result.options.drives.folderOf('C').has_value());
    EXPECT_EQ(result.options.drives.toNative("C:\\Morvane\\Morvane.cfg"), "C:\\Morvane\\Morvane.cfg");
    EXPECT_EQ(parse({"--drive", "C=" + folders.c().string()}).options.drives.folderOf('C'), folders.c());
    EXPECT_NE(UsageText(defaultC).find("unmapped, COM<N> is the port COM<N>"), std::string::npos);
}
#else
TEST_F(CommandLineTest, DriveCDefaultsToTheUsersDataFolder)
{
    // With C left out, the default folder passed to the parser takes its place.
    const auto result = parse({"--drive", "Q=" + folders.q().string()});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.drives.folderOf('C'), defaultC);
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_NE(UsageText(defaultC).find(defaultC.string()), std::string::npos);
}
#endif

TEST_F(CommandLineTest, VersionNamesTheProgramAndItsVersion)
{
    const auto result = parse({"--version"});
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.version);
    EXPECT_FALSE(result.options.help);
    // The literals are joined by the compiler, so MORVANE_VERSION has to be a string literal.
    EXPECT_EQ(VersionText(), "morvane " MORVANE_VERSION "\n");
    EXPECT_NE(UsageText(defaultC).find("--version"), std::string::npos);
}

TEST_F(CommandLineTest, BadInputGetsOneClearLine)
{
    // says is a part of the message, not the whole. The cases sit on the edges: 0 and 65536 on
    // either side of the valid ports, 256 just past a byte, 33 just past the bits of an address,
    // and "Q=" with a folder that is empty.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"Q=/tmp"}, "unknown option 'Q=/tmp'"},
        {{"--drive", "Q"}, "--drive needs LETTER=FOLDER"},
        {{"--drive", "Q="}, "--drive needs LETTER=FOLDER"},
        {{"--drive"}, "--drive needs a value"},
        {{"--drive", "QQ=/tmp"}, "single drive letter"},
        {{"--drive", "Q=/no/such/folder/anywhere"}, "does not exist: /no/such/folder/anywhere"},
        {{"--com", "x=/dev/ttyS0"}, "--com needs NUMBER=DEVICE"},
        {{"--com", "0=/dev/ttyS0"}, "--com needs NUMBER=DEVICE"},
        {{"--editor"}, "--editor needs a value"},
        {{"--udp-port"}, "--udp-port needs a value"},
        {{"--udp-port", "0"}, "--udp-port needs a port number from 1 to 65535, not '0'"},
        {{"--udp-port", "65536"}, "not '65536'"},
        {{"--udp-port", "101x"}, "not '101x'"},
        {{"--udp-from", "192.168.1"}, "--udp-from needs ADDRESS or ADDRESS/BITS"},
        {{"--udp-from", "192.168.1.256"}, "not '192.168.1.256'"},
        {{"--udp-from", "10.0.0.0/33"}, "not '10.0.0.0/33'"},
        {{"--udp-from", "ship-nav"}, "not 'ship-nav'"},
    };
    for (const auto& c : cases) {
        const auto result = parse(c.args);
        EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
        // The error must carry no line end of its own.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

} // namespace
} // namespace morvane
