#pragma once

#include "ground/app.h"

#include <string>
#include <string_view>

namespace morvane {

// Reads the comment options file (eleven lines: a title and the options of
// the station type, sea conditions and day/night groups) into the frame
// captions, the option captions and their phrases (tool tips). A missing
// file is reported and changes nothing; a file of fewer than eleven lines
// throws FileError, so that start-up can retry, and applies nothing.
void ApplyCommentOptions(App& app, const std::string& path);

// The caption of an option line longer than the group allows: upper case,
// then every occurrence of each character of `removed` taken out in turn
// until it fits, else cut to its first `cutTo` characters.
std::string AbbreviateCaption(std::string_view line, std::size_t limit, std::string_view removed, std::size_t cutTo);

} // namespace morvane
