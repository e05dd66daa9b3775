/*
 * Links three groups of option buttons to the comments text. An option's tool tip holds the phrase
 * it inserts, so what ApplyCommentOptions loads at start-up decides what later clicks add and
 * remove. Clicks compute a new text from the present one and store it through SetCommentsText.
 */
#include "flows/comment_box.h"

#include "events/comment_options.h"
#include "events/comment_phrases.h"
#include "events/comments.h"

#include <vector>

namespace morvane {

namespace {

// The option groups' controls: the frame and its options, by group.
struct GroupControls {
    // Refers to the window's own controls, so writing through it changes the window, and it must
    // not outlive that window.
    Control& frame;
    std::vector<Control*> options;
};

std::vector<GroupControls> GroupsOf(FrmActivity& w)
{
    // ApplyCommentOptions pairs these with the loaded groups by position; another order would put
    // one group's captions on another's buttons.
    return {{w.Frame5, {&w.Option5[0], &w.Option5[1], &w.Option5[2]}},
            {w.Frame6, {&w.Option3[0], &w.Option3[1], &w.Option3[2]}},
            {w.Frame4, {&w.Option4[0], &w.Option4[1]}}};
}

// An option's phrase is its tool tip.
template <typename Options> std::vector<std::string> PhrasesOf(Options& options)
{
    std::vector<std::string> phrases;
    for (const Control& option : options)
        phrases.push_back(option.toolTip);
    return phrases;
}

template <typename Options> void Select(App& app, Options& options, std::size_t group, int k)
{
    // Done whether or not the text changes: the option stays selected even when WithOptionPhrase
    // returns nothing.
    for (Control& option : options)
        option.value = option.index == k;
    if (auto text = WithOptionPhrase(group, PhrasesOf(options), k, app.frmActivity.txtComments.text))
        SetCommentsText(app, std::move(*text));
}

template <typename Options> void Remove(App& app, Options& options, std::size_t group, int k)
{
    auto text = WithoutOptionPhrase(group, PhrasesOf(options), k, app.frmActivity.txtComments.text);
    // With nothing to take out, the option also stays selected.
    if (!text)
        return;
    SetCommentsText(app, std::move(*text));
    options[k].value = false;
}

} // namespace

void SetCommentsText(App& app, std::string text) { app.frmActivity.txtComments.text = CleanComments(std::move(text)); }

void ApplyCommentOptions(App& app, const std::string& path)
{
    std::vector<GroupControls> controls = GroupsOf(app.frmActivity);
    // The captions and phrases now in the window are gathered first and passed to the loader as
    // the present values.
    CommentGroups shown;
    for (std::size_t g = 0; g < shown.size(); ++g) {
        shown[g].title = controls[g].frame.text;
        for (const Control* option : controls[g].options) {
            shown[g].captions.push_back(option->text);
            shown[g].phrases.push_back(option->toolTip);
        }
    }
    // No control has been changed yet, so a FileError thrown here leaves the window as it was.
    const CommentGroups groups = LoadCommentOptions(shown, app.ports.files, app.ports.dialogs, path);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        controls[g].frame.text = groups[g].title;
        // Runs over the buttons, not the loaded entries: each group must come back with at least
        // as many captions and phrases as it has buttons, which is 3, 3 and 2.
        for (std::size_t i = 0; i < controls[g].options.size(); ++i) {
            controls[g].options[i]->text = groups[g].captions[i];
            controls[g].options[i]->toolTip = groups[g].phrases[i];
        }
    }
}

void Option5_Click(App& app, int k) { Select(app, app.frmActivity.Option5, kStationType, k); }
void Option3_Click(App& app, int k) { Select(app, app.frmActivity.Option3, kSeaConditions, k); }
void Option4_Click(App& app, int k) { Select(app, app.frmActivity.Option4, kDayNight, k); }

void Option5_DblClick(App& app, int k) { Remove(app, app.frmActivity.Option5, kStationType, k); }
void Option3_DblClick(App& app, int k) { Remove(app, app.frmActivity.Option3, kSeaConditions, k); }
void Option4_DblClick(App& app, int k) { Remove(app, app.frmActivity.Option4, kDayNight, k); }

} // namespace morvane
