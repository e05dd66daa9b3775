// The current-position file, read for each pair of primary and secondary
// sentences the configuration may name.
#include "fuzz_logger.h"
#include "flows/position_poll.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const pairs[][2] = {
        {"$GPGGA", "$GPRMC"}, {"$GPGGA", "$GPZDA"}, {"$GPRMC", "$GPGGA"}, {"$GPWPL", "$GPZDA"}, {"$GPWPL", "$GPRMC"}};
    fuzzing::FuzzLogger t;
    t.configure();
    Config& c = t.app.config;
    t.drives.write(c.PositionFilePath, fuzzing::Bytes(data, size));
    for (const auto& pair : pairs) {
        c.Settings[14] = pair[0];
        c.Settings[15] = pair[1];
        PositionParts parts;
        ReadPositionFile(PositionReadingOf(t.app), c.PositionFilePath, parts, t.app.nav.UtcDate, t.app.nav.UtcTime);
    }
    return 0;
}
