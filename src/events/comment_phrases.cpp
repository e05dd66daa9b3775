#include "events/comment_phrases.h"

#include "ground/text.h"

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

// By group, then option.
const std::vector<OptionRule> kRules[] = {
    {
        {{1, 2}, ";", "; "},
        {{0, 2}, ";", "; "},
        {{0, 1}, ";", "; "},
    },
    {
        {{1, 2}, "; ", "; "},
        {{0, 2}, "; ", ";"},
        {{0, 1}, ";", ";"},
    },
    {
        {{1}, ";", ";"},
        {{0}, ";", ";"},
    },
};

const OptionRule& RuleOf(std::size_t group, int k) { return kRules[group][static_cast<std::size_t>(k)]; }

const std::string& PhraseOf(const std::vector<std::string>& phrases, int k)
{
    return phrases[static_cast<std::size_t>(k)];
}

} // namespace

// An empty phrase (no comment options file, or a blank line in it) is never
// looked for: every text would contain it.
std::optional<std::string> WithOptionPhrase(std::size_t group, const std::vector<std::string>& phrases, int k,
                                            std::string_view comments)
{
    const std::string& phrase = PhraseOf(phrases, k);
    if (comments.size() < kShortComment)
        return "Comments: " + phrase;
    const OptionRule& rule = RuleOf(group, k);
    for (const int other : rule.swapWith) {
        const std::string& otherPhrase = PhraseOf(phrases, other);
        if (!otherPhrase.empty() && Contains(comments, otherPhrase))
            return ReplaceAll(comments, otherPhrase, phrase);
    }
    // A click on the option already chosen adds no second copy.
    if (!phrase.empty() && !Contains(comments, phrase))
        return std::string(comments) + rule.appendSeparator + phrase;
    return std::nullopt;
}

std::optional<std::string> WithoutOptionPhrase(std::size_t group, const std::vector<std::string>& phrases, int k,
                                               std::string_view comments)
{
    const std::string& phrase = PhraseOf(phrases, k);
    if (phrase.empty() || !Contains(comments, phrase))
        return std::nullopt;
    const std::string separated = RuleOf(group, k).removeSeparator + phrase;
    return ReplaceAll(comments, Contains(comments, separated) ? separated : phrase, "");
}

} // namespace morvane
