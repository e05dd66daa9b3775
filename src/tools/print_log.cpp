/*
 * Answers the menu click with a notice and prints nothing.
 */
#include "tools/print_log.h"

namespace morvane {

void mnuPrintLog_Click(App& app) { app.ports.dialogs.show(Notice("Under construction... Stay tuned.")); }

} // namespace morvane
