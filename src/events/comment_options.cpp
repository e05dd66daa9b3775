/*
 * Merges the lines of the comment options file into the groups already shown. LoadCommentOptions
 * works on its own copy of the groups, checks the line count before touching any of them, and
 * gives ApplyGroup each group with its fit and title line. The title is settled first because
 * every phrase starts with it.
 */
#include "events/comment_options.h"

#include "ground/text.h"

namespace morvane {

namespace {

constexpr std::size_t kLines = 11;

// How a group fits its frame.
struct Fit {
    std::size_t options;
    std::size_t titleLimit;
    bool trimTitle;
    std::size_t captionLimit;
    std::string_view removed;
    std::size_t cutTo;
};
// The rows follow the group order. The option counts plus one title each make the eleven lines: 4
// + 4 + 3.
constexpr Fit kFits[] = {{3, 32, true, 7, "EOIA", 6}, {3, 24, false, 5, "EAI0", 5}, {2, 15, false, 5, "EOIA", 5}};
// The line of each group's title.
constexpr std::size_t kFirstLines[] = {0, 4, 8};

// Applies a group's title and options from the lines starting at `first`.
void ApplyGroup(CommentGroup& group, const Fit& fit, const std::vector<std::string>& lines, std::size_t first)
{
    const std::string& title = lines[first];
    if (title.size() <= fit.titleLimit)
        group.title = fit.trimTitle ? Trim(title) : title;
    group.captions.resize(fit.options);
    group.phrases.resize(fit.options);
    for (std::size_t i = 0; i < fit.options; ++i) {
        const std::string& line = lines[first + 1 + i];
        // Skipping the caption here leaves the one already shown.
        if (Trim(line).empty()) {
            group.phrases[i].clear();
            continue;
        }
        group.phrases[i] = group.title + ": " + line;
        group.captions[i] =
            line.size() <= fit.captionLimit ? line : AbbreviateCaption(line, fit.captionLimit, fit.removed, fit.cutTo);
    }
}

} // namespace

std::string AbbreviateCaption(std::string_view line, std::size_t limit, std::string_view removed, std::size_t cutTo)
{
    std::string caption = ToUpper(line);
    for (const char c : removed) {
        if (caption.size() <= limit)
            return caption;
        caption = ReplaceAll(caption, std::string_view(&c, 1), "");
    }
    // With limit 7, "EOIA" and cut 6, "Moderate" becomes "MODRAT" once E is gone. "Thunderstorms"
    // is still "THUNDRSTRMS" after all four, so it is cut to "THUNDR".
    return caption.size() <= limit ? caption : Left(caption, cutTo);
}

CommentGroups LoadCommentOptions(CommentGroups groups, Files& files, Dialogs& dialogs, const std::string& path)
{
    if (!files.exists(path)) {
        dialogs.show(UnableToFind(path));
        return groups;
    }
    const auto lines = ReadLines(files, path);
    if (lines.size() < kLines)
        throw FileError(path, "fewer than " + std::to_string(kLines) + " lines");
    for (std::size_t g = 0; g < groups.size(); ++g)
        ApplyGroup(groups[g], kFits[g], lines, kFirstLines[g]);
    return groups;
}

} // namespace morvane
