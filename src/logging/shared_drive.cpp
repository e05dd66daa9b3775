/*
 * Tells a data directory that is gone or fails to answer from trouble with one file, and words the
 * status text.
 */
#include "logging/shared_drive.h"

namespace morvane {

bool SharedDriveIsAway(Files& files, const Config& config)
{
    try {
        return !files.exists(config.DataDirectory);
    } catch (const FileError&) {
        // No answer counts as away, so Acquire can ask this while handling a FileError.
        return true;
    }
}

bool SharedDriveAwayAWhile(Files& files, Clock& clock, const Config& config, const Numbering& numbering)
{
    const auto& since = numbering.SharedDriveAwaySince;
    // Cheapest tests first: at 4.9 s since the outage began this is false without asking the
    // drive.
    return since && clock.elapsed() - *since >= kAwayAWhile && SharedDriveIsAway(files, config);
}

std::string SharedDriveAwayText(const Config& config)
{
    return "The shared drive " + config.DataDirectory +
           " is away: events are saved on this computer and forwarded when it is back.";
}

} // namespace morvane
