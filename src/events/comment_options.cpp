#include "events/comment_options.h"

#include "ground/text.h"

#include <vector>

namespace morvane {

namespace {

constexpr std::size_t kLines = 11;

struct Group {
    Control& frame;
    std::size_t titleLimit;
    bool trimTitle;
    std::vector<Control*> options;
    std::size_t captionLimit;
    std::string_view removed;
    std::size_t cutTo;
};

// Applies a group's title and options from the lines starting at `first`.
void ApplyGroup(const Group& group, const std::vector<std::string>& lines, std::size_t first)
{
    const std::string& title = lines[first];
    if (title.size() <= group.titleLimit)
        group.frame.text = group.trimTitle ? Trim(title) : title;
    for (std::size_t i = 0; i < group.options.size(); ++i) {
        Control& option = *group.options[i];
        const std::string& line = lines[first + 1 + i];
        if (Trim(line).empty()) {
            option.toolTip.clear();
            continue;
        }
        option.toolTip = group.frame.text + ": " + line;
        option.text = line.size() <= group.captionLimit
                          ? line
                          : AbbreviateCaption(line, group.captionLimit, group.removed, group.cutTo);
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
    return caption.size() <= limit ? caption : Left(caption, cutTo);
}

void ApplyCommentOptions(App& app, const std::string& path)
{
    if (!app.ports.files.exists(path)) {
        app.ports.dialogs.show(UnableToFind(path));
        return;
    }
    const auto lines = ReadLines(app.ports.files, path);
    if (lines.size() < kLines)
        throw FileError(path, "fewer than " + std::to_string(kLines) + " lines");
    FrmActivity& w = app.frmActivity;
    ApplyGroup({w.Frame5, 32, true, {&w.Option5[0], &w.Option5[1], &w.Option5[2]}, 7, "EOIA", 6}, lines, 0);
    ApplyGroup({w.Frame6, 24, false, {&w.Option3[0], &w.Option3[1], &w.Option3[2]}, 5, "EAI0", 5}, lines, 4);
    ApplyGroup({w.Frame4, 15, false, {&w.Option4[0], &w.Option4[1]}, 5, "EOIA", 5}, lines, 8);
}

} // namespace morvane
