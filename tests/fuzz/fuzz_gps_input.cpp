// The GPS window's collection: pieces of input arriving on the serial
// port or as UDP datagrams, each followed by a tick that writes the
// current-position file, which the position poll then reads.
#include "fuzz_logger.h"
#include "flows/gps_settings.h"
#include "flows/gps_window.h"
#include "nav/gps_input.h"
#include "nav/nmea_filter.h"
#include "flows/position_poll.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    fuzzing::FuzzLogger t;
    t.configure();
    const bool udp = input.ConsumeBool();
    frmCommCheck_Load(t.app);
    frmCommCheck_Option1_Click(t.app, udp ? FrmCommCheck::kUdp : 0);
    frmCommCheck_btnGo_Click(t.app);
    while (input.remaining_bytes() > 0) {
        const std::string piece = input.ConsumeRandomLengthString(2 * kMaxNmeaDatagram);
        if (udp)
            t.udp.arrive(piece);
        else
            t.serial.arrive(piece);
        frmCommCheck_Timer1_Timer(t.app);
    }
    PositionParts parts;
    ReadPositionFile(PositionReadingOf(t.app), t.app.config.PositionFilePath, parts, t.app.nav.UtcDate,
                     t.app.nav.UtcTime);
    return 0;
}
