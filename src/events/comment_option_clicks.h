#pragma once

#include "ground/app.h"

namespace morvane {

// Selecting option k of a comment group (called when it becomes
// selected): it becomes the group's only selected option and its phrase
// goes into the comments, in place of the phrase of another option of the
// group where one is there.
void Option5_Click(App& app, int k); // station type
void Option3_Click(App& app, int k); // sea conditions
void Option4_Click(App& app, int k); // day/night

// A double click on option k takes its phrase out of the comments and
// deselects it.
void Option5_DblClick(App& app, int k);
void Option3_DblClick(App& app, int k);
void Option4_DblClick(App& app, int k);

} // namespace morvane
