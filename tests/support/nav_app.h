#pragma once

#include "flows/position_poll.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace morvane::testing {

inline std::string NavFixture(const std::string& name)
{
    std::ifstream in(std::string(MORVANE_FIXTURES) + "/nav/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A logger reading its position from Q:\Events\CurrPos.txt, primary "$GPGGA"
// and secondary "$GPRMC", its clock on PST at 2026-12-23 10:30:00.
struct NavApp : TestApp {
    FrmActivity& w = app.frmActivity;
    Nav& nav = app.nav;
    PositionParts parts;

    NavApp(const std::string& primary = "$GPGGA", const std::string& secondary = "$GPRMC")
    {
        app.config.Settings[14] = primary;
        app.config.Settings[15] = secondary;
        app.config.NavDirectory = "Q:\\Events\\";
        app.config.PositionFilePath = "Q:\\Events\\CurrPos.txt";
        std::filesystem::create_directories(drives.native("Q:\\Events\\"));
    }
    const std::string& path() const { return app.config.PositionFilePath; }
    void position(const std::string& bytes, const std::string& at = "")
    {
        drives.write(at.empty() ? path() : at, bytes);
    }
    void read()
    {
        ReadPositionFile(PositionReadingOf(app), app.config.PositionFilePath, parts, nav.UtcDate, nav.UtcTime);
    }
    std::string panel(int n) const { return w.StatusBar1.text(n); }
};

// A record of the position file as the serial GPS window writes it.
inline std::string Record(const std::string& sentence) { return "\"" + sentence + "\r\"\r\n"; }

// GGA and RMC records of one fix at the given UTC date (ddmmyy) and time.
inline std::string Fix(const std::string& ddmmyy, const std::string& hhmmss)
{
    return Record("$GPGGA," + hhmmss + ".00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26") +
           Record("$GPRMC," + hhmmss + ".00,A,3252.1234,N,11714.5678,W,0.0,0.0," + ddmmyy + ",,,A*4D");
}

} // namespace morvane::testing
