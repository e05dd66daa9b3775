#pragma once

#include "forms/app.h"

namespace morvane {

// One-click initials: the initials box takes the caption of button k when
// it is one of the box's items; otherwise the box keeps its initials and
// the operator is told why.
void cmdInitials_Click(App& app, int k);

} // namespace morvane
