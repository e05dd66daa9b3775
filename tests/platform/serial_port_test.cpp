/*
 * Checks that a text of baud, parity, data bits and stop bits is read into settings or refused,
 * and that a port number leads to the right device name. Both tests feed literal values to one
 * function and share no state.
 */
#include "ground/serial_settings.h"
#include "platform/serial.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(SerialSettings, ReadsTheSettingsText)
{
    // Blanks round a field and a capital parity letter are accepted, so " 9600 , E , 7 , 2 " gives
    // 9600, 'e', 7, 2. The refused texts leave settings empty because the loop goes no further
    // than has_value for them.
    const struct {
        const char* text;
        bool good;
        SerialSettings settings;
    } cases[] = {
        {"4800,n,8,1", true, {4800, 'n', 8, 1}},
        {" 9600 , E , 7 , 2 ", true, {9600, 'e', 7, 2}},
        {"19200,o,5,1", true, {19200, 'o', 5, 1}},
        {"4800,n,8", false, {}},
        {"4800,n,8,1,x", false, {}},
        {"4800x,n,8,1", false, {}},
        {"0,n,8,1", false, {}},
        {"4800,x,8,1", false, {}},
        {"4800,ne,8,1", false, {}},
        {"4800,n,9,1", false, {}},
        {"4800,n,8,3", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseSerialSettings(c.text);
        ASSERT_EQ(parsed.has_value(), c.good) << c.text;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->baud, c.settings.baud);
        EXPECT_EQ(parsed->parity, c.settings.parity);
        EXPECT_EQ(parsed->dataBits, c.settings.dataBits);
        EXPECT_EQ(parsed->stopBits, c.settings.stopBits);
    }
}

TEST(SerialDevice, AMappedPortIsItsDeviceAnyOtherTheSystemsName)
{
    const std::map<int, std::string> map = {{3, "/dev/ttyUSB0"}, {7, "/tmp/gps"}};
    EXPECT_EQ(SerialDevice(map, 3), "/dev/ttyUSB0");
    EXPECT_EQ(SerialDevice(map, 7), "/tmp/gps");
#ifdef _WIN32
    EXPECT_EQ(SerialDevice(map, 1), "COM1");
#else
    // Ports count from 1 but ttyS devices from 0, so port 12 is ttyS11.
    EXPECT_EQ(SerialDevice(map, 1), "/dev/ttyS0");
    EXPECT_EQ(SerialDevice(map, 12), "/dev/ttyS11");
#endif
}

} // namespace
} // namespace morvane
