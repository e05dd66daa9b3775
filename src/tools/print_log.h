#pragma once

#include "forms/app.h"

namespace morvane {

// "Print Log": not offered yet; says so.
void mnuPrintLog_Click(App& app);

} // namespace morvane
