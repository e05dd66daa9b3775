#pragma once

#include "platform/dialogs.h"
#include "platform/files.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// One group of comment options as the window shows it: its title, and its
// options' captions and phrases (the phrase is what an option writes into
// the comments; empty, it writes nothing).
struct CommentGroup {
    std::string title;
    std::vector<std::string> captions;
    std::vector<std::string> phrases;
};

// The station type (three options), sea conditions (three) and day/night
// (two) groups, in that order, one caption and one phrase per option.
constexpr std::size_t kStationType = 0;
constexpr std::size_t kSeaConditions = 1;
constexpr std::size_t kDayNight = 2;
using CommentGroups = std::array<CommentGroup, 3>;

// The groups as the comment options file (eleven lines: a title and the
// options of each group in turn) sets them: a title too long for its frame
// leaves the one shown, and names the phrases; a blank option line clears
// the phrase and keeps the caption. A missing file is reported and changes
// nothing; a file of fewer than eleven lines throws FileError, so that
// start-up can retry.
CommentGroups LoadCommentOptions(CommentGroups groups, Files& files, Dialogs& dialogs, const std::string& path);

// The caption of an option line longer than the group allows: upper case,
// then every occurrence of each character of `removed` taken out in turn
// until it fits, else cut to its first `cutTo` characters.
std::string AbbreviateCaption(std::string_view line, std::size_t limit, std::string_view removed, std::size_t cutTo);

} // namespace morvane
