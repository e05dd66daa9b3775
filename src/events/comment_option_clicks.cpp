#include "events/comment_option_clicks.h"

#include "events/comments.h"
#include "ground/text.h"

#include <vector>

namespace morvane {

namespace {

// A comments text shorter than this is replaced by the prefix and the phrase.
constexpr std::size_t kShortComment = 14;

// How one option meets the phrases of its group.
struct OptionRule {
    std::vector<int> swapWith; // the options whose phrase it replaces, first found wins
    const char* appendSeparator;
    const char* removeSeparator;
};

const std::vector<OptionRule> kStationType = {
    {{1, 2}, ";", "; "},
    {{0, 2}, ";", "; "},
    {{0, 1}, ";", "; "},
};
const std::vector<OptionRule> kSeaConditions = {
    {{1, 2}, "; ", "; "},
    {{0, 2}, "; ", ";"},
    {{0, 1}, ";", ";"},
};
const std::vector<OptionRule> kDayNight = {
    {{1}, ";", ";"},
    {{0}, ";", ";"},
};

// The phrase of an option is its tool tip. An empty phrase (no comment
// options file, or a blank line in it) is never looked for: every text
// would contain it.
template <typename Options> void Select(App& app, Options& options, const std::vector<OptionRule>& rules, int k)
{
    for (Control& option : options)
        option.value = option.index == k;
    const std::string& phrase = options[k].toolTip;
    const std::string text = app.frmActivity.txtComments.text;
    if (text.size() < kShortComment) {
        SetCommentsText(app, "Comments: " + phrase);
        return;
    }
    const OptionRule& rule = rules[static_cast<std::size_t>(k)];
    for (const int other : rule.swapWith) {
        const std::string& otherPhrase = options[other].toolTip;
        if (!otherPhrase.empty() && Contains(text, otherPhrase)) {
            SetCommentsText(app, ReplaceAll(text, otherPhrase, phrase));
            return;
        }
    }
    // A click on the option already chosen adds no second copy.
    if (!phrase.empty() && !Contains(text, phrase))
        SetCommentsText(app, text + rule.appendSeparator + phrase);
}

template <typename Options> void Remove(App& app, Options& options, const std::vector<OptionRule>& rules, int k)
{
    const std::string& phrase = options[k].toolTip;
    const std::string text = app.frmActivity.txtComments.text;
    if (phrase.empty() || !Contains(text, phrase))
        return;
    const std::string separated = rules[static_cast<std::size_t>(k)].removeSeparator + phrase;
    SetCommentsText(app, ReplaceAll(text, Contains(text, separated) ? separated : phrase, ""));
    options[k].value = false;
}

} // namespace

void Option5_Click(App& app, int k) { Select(app, app.frmActivity.Option5, kStationType, k); }
void Option3_Click(App& app, int k) { Select(app, app.frmActivity.Option3, kSeaConditions, k); }
void Option4_Click(App& app, int k) { Select(app, app.frmActivity.Option4, kDayNight, k); }

void Option5_DblClick(App& app, int k) { Remove(app, app.frmActivity.Option5, kStationType, k); }
void Option3_DblClick(App& app, int k) { Remove(app, app.frmActivity.Option3, kSeaConditions, k); }
void Option4_DblClick(App& app, int k) { Remove(app, app.frmActivity.Option4, kDayNight, k); }

} // namespace morvane
