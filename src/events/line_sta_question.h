#pragma once

#include "platform/dialogs.h"

namespace morvane {

// Asked while line and station are picked by hand, before a towed array,
// a sonobuoy or a station arrival is composed: true when the operator keeps
// the manual mode (any answer but No).
bool KeepManualLineSta(Dialogs& dialogs);

} // namespace morvane
