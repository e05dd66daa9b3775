/*
 * Repeats a write step until it succeeds or its retries run out; an exception other than FileError
 * goes straight to the caller.
 */
#include "tools/retried_write.h"

namespace morvane {

bool WriteWithRetries(App& app, const std::function<void()>& step, const std::string& consequence)
{
    // Attempts 0 to 2 wait after failing and attempt 3 gives up, so step can run four times.
    for (int attempt = 0;; ++attempt) {
        try {
            step();
            return true;
        } catch (const FileError& error) {
            if (attempt < kWriteRetries) {
                app.ports.waits.wait(kWriteRetryWait);
                continue;
            }
            app.ports.dialogs.show({"Unable to save", "Unable to write " + error.path() + ". " + consequence,
                                    Buttons::Ok, Icon::Exclamation});
            return false;
        }
    }
}

} // namespace morvane
