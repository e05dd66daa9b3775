/*
 * Finds a sentence in a line by its type, so that $GPGGA also matches $GNGGA. FindSentence takes
 * the type from SentenceType and seeks it behind each talker; an identifier without a type is
 * sought as literal text.
 */
#include "nav/sentence_type.h"

namespace morvane {

namespace {

constexpr std::size_t kTalkerLetters = 2;
constexpr std::size_t kTypeLetters = 3;

bool IsUpperAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// "$" followed by a talker at `at` in the text.
bool TalkerAt(std::string_view text, std::size_t at)
{
    // Tested first, so that the reads below stay inside the text.
    if (at + 1 + kTalkerLetters > text.size() || text[at] != '$')
        return false;
    for (std::size_t k = 1; k <= kTalkerLetters; ++k)
        if (!IsUpperAlnum(text[at + k]))
            return false;
    return true;
}

} // namespace

std::string_view SentenceType(std::string_view identifier)
{
    // $P opens a proprietary sentence, which has no talker, so it gets no type.
    if (identifier.size() != 1 + kTalkerLetters + kTypeLetters || !TalkerAt(identifier, 0) || identifier[1] == 'P')
        return {};
    const std::string_view type = identifier.substr(1 + kTalkerLetters);
    for (const char c : type)
        if (c < 'A' || c > 'Z')
            return {};
    return type;
}

std::size_t FindSentence(std::string_view line, std::string_view identifier)
{
    if (identifier.empty())
        return std::string_view::npos;
    const std::string_view type = SentenceType(identifier);
    if (type.empty())
        return line.find(identifier);
    // Near the line's end substr gives fewer letters, which equal no type.
    for (std::size_t at = line.find('$'); at != std::string_view::npos; at = line.find('$', at + 1))
        if (TalkerAt(line, at) && line.substr(at + 1 + kTalkerLetters, kTypeLetters) == type)
            return at;
    return std::string_view::npos;
}

} // namespace morvane
