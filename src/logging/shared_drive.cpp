#include "logging/shared_drive.h"

namespace morvane {

bool SharedDriveIsAway(App& app)
{
    try {
        return !app.ports.files.exists(app.config.DataDirectory);
    } catch (const FileError&) {
        return true;
    }
}

bool SharedDriveAwayAWhile(App& app)
{
    const auto& since = app.numbering.SharedDriveAwaySince;
    return since && app.ports.clock.elapsed() - *since >= kAwayAWhile && SharedDriveIsAway(app);
}

std::string SharedDriveAwayText(const App& app)
{
    return "The shared drive " + app.config.DataDirectory +
           " is away: events are saved on this computer and forwarded when it is back.";
}

} // namespace morvane
