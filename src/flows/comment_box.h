#pragma once

#include "forms/app.h"

#include <string>

namespace morvane {

// The one way to change the comments text, typed or set by the program: it
// runs the clean-up that every change of the text runs.
void SetCommentsText(App& app, std::string text);

// Start-up's reading of the comment options file into the frame captions,
// the option captions and their phrases (tool tips). A missing file is
// reported and changes nothing; a file of fewer than eleven lines throws
// FileError, so that start-up can retry, and applies nothing.
void ApplyCommentOptions(App& app, const std::string& path);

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
