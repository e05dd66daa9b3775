#pragma once

#include <string>

namespace morvane {

// The clean-up that every change of the comments text runs: runs of
// semicolons collapse to one and a semicolon right after a colon goes,
// until the text holds neither ":;" nor ";;".
std::string CleanComments(std::string text);

} // namespace morvane
