// The shared cruise log (Q:\Events\2612SHEvents.csv) read into the
// displayed-events grid at start-up and then in every display mode.
#include "fuzz_logger.h"
#include "flows/displayed_events_load.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    t.drives.write("Q:\\Events\\2612SHEvents.csv", fuzzing::Bytes(data, size));
    t.load();
    for (const char* mode : {"LASTEVENT", "LASTSTA", "CURRENTSTA", "ALLEVENTS", "NONE"}) {
        t.app.review.DisplayMode = mode;
        LoadDisplayedEvents(t.app);
    }
    return 0;
}
