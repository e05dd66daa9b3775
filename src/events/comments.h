#pragma once

#include "ground/app.h"

#include <string>

namespace morvane {

// The one way to change the comments text, typed or set by the program: it
// runs the clean-up that every change of the text runs.
void SetCommentsText(App& app, std::string text);

// Runs of semicolons collapse to one and a semicolon right after a colon
// goes, until the text holds neither ":;" nor ";;".
std::string CleanComments(std::string text);

} // namespace morvane
