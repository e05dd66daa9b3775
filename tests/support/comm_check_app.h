#pragma once

#include "flows/gps_settings.h"
#include "flows/gps_window.h"
#include "nav/gps_input.h"
#include "nav_app.h"

#include <string>

namespace morvane::testing {

// Sentences with their true checksums: a fix at 18:30:01 UTC on
// 23 December 2026 and the GGA of 5 seconds later.
inline const std::string kGga = "$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26";
inline const std::string kRmc = "$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A*4D";
inline const std::string kLaterGga = "$GPGGA,183006.00,3252.1300,N,11714.5700,W,1,08,1.0,5.0,M,,,,*29";
inline const std::string kLaterRmc = "$GPRMC,183006.00,A,3252.1300,N,11714.5700,W,0.0,0.0,231226,,,A*42";

// What the operator picks in the window: the port option (and its box),
// the rate option (and its box), the parity, data-bits and stop-bits options.
struct PortChoice {
    int port;
    const char* portBox;
    int rate;
    const char* rateBox;
    int parity, dataBits, stopBits;
};

// The serial GPS window loaded on a logger that reads Q:\Events\CurrPos.txt,
// configured for COM1 at 4800,n,8,1 with primary "$GPGGA" and secondary
// "$GPRMC".
struct CommCheckApp : NavApp {
    FrmCommCheck& f = app.frmCommCheck;
    GpsInput& in = app.nav.input;

    explicit CommCheckApp(const std::string& line12 = "1", const std::string& line13 = "4800,n,8,1",
                          const std::string& line11 = "GPS")
    {
        auto& s = app.config.Settings;
        s[8] = "CurrPos.txt";
        s[11] = line11;
        s[12] = line12;
        s[13] = line13;
        frmCommCheck_Load(app);
    }
    void choose(const PortChoice& c)
    {
        frmCommCheck_Option1_Click(app, c.port);
        f.Text1.text = c.portBox;
        frmCommCheck_Option2_Click(app, c.rate);
        f.Text3.text = c.rateBox;
        frmCommCheck_Option3_Click(app, c.parity);
        frmCommCheck_Option4_Click(app, c.dataBits);
        frmCommCheck_Option5_Click(app, c.stopBits);
    }
    void go() { frmCommCheck_btnGo_Click(app); }
    void tick() { frmCommCheck_Timer1_Timer(app); }
    std::string file() const { return drives.read(path()); }
};

} // namespace morvane::testing
