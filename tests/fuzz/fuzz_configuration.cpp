// The configuration file: its settings, the values derived from them and
// the GPS window's port choice from lines 11 to 13; then Save Settings and
// a second read, which must give back every setting.
#include "flows/configuration_load.h"
#include "ground/configuration.h"
#include "fuzz_logger.h"
#include "flows/gps_settings.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    Config& c = t.app.config;
    t.drives.write(c.ConfigurationPath(), fuzzing::Bytes(data, size));
    LoadConfiguration(t.app);
    frmCommCheck_Load(t.app);
    const auto read = c.Settings;
    WriteConfiguration(t.app);
    LoadConfiguration(t.app);
    // Line 22 is read only and never written back.
    for (int n = 1; n < Config::kSlots - 1; ++n)
        if (c.Settings[static_cast<std::size_t>(n)] != read[static_cast<std::size_t>(n)])
            std::abort();
    return 0;
}
