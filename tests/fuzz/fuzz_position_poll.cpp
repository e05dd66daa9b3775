// The position poll after Start on the current-position file, read as NMEA
// sentences and as the MET system's item list: the position, the clocks,
// the grid line and station and the snapped standard station from it.
#include "fuzz_logger.h"
#include "flows/main_buttons.h"
#include "flows/position_poll.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    t.load();
    Command1_Click(t.app, 0);
    t.drives.write(t.app.config.PositionFilePath, fuzzing::Bytes(data, size));
    for (const char* source : {"NETWORK", "MET"}) {
        t.app.nav.PositionSource = source;
        PollPosition(t.app);
    }
    return 0;
}
