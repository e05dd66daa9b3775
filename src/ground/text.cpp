/*
 * Holds the text helpers for settings, comma files and logs. They work on bytes and keep no state
 * between calls; most return a new string, while SplitCommaFields and PadText change what the
 * caller passes in.
 */
#include "ground/text.h"

#include <cctype>

namespace morvane {

std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty search text is found at every position, so the loop below would never advance.
    if (from.empty())
        return std::string(text);
    std::string result;
    std::size_t start = 0;
    for (auto hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, start)) {
        result.append(text.substr(start, hit - start));
        result.append(to);
        // Continues behind the match, so inserted text is not searched: "aaa" with "aa" replaced
        // by "b" gives "ba".
        start = hit + from.size();
    }
    result.append(text.substr(start));
    return result;
}

std::string OneLine(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the CR of a pair so that its LF alone gives the space: "a\r\nb" becomes "a b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    return line;
}

std::vector<std::string> SplitAtCommas(std::string_view text)
{
    // Starts with one part, so an empty text gives one empty part, not none.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string Left(std::string_view text, std::size_t count) { return std::string(text.substr(0, count)); }

std::string Right(std::string_view text, std::size_t count)
{
    // Comparing first keeps the unsigned subtraction from wrapping when count exceeds the length.
    return std::string(count >= text.size() ? text : text.substr(text.size() - count));
}

void SplitCommaFields(std::string_view line, std::vector<std::string>& fields, int& count)
{
    std::string field;
    int index = 0;
    count = 0;
    for (const char c : line) {
        if (c != ',') {
            field += c;
            continue;
        }
        // The field just ended is dropped and count stays at the size of fields.
        if (index >= static_cast<int>(fields.size()))
            return;
        fields[static_cast<std::size_t>(index)] = std::move(field);
        field.clear();
        count = ++index;
    }
}

void PadText(std::string& text, int width, std::string_view side, std::string_view pad)
{
    // Signed, so a text longer than width gives a negative number and is left alone: "42" at width
    // 5 needs 3.
    const int n = width - static_cast<int>(text.size());
    if (n <= 0)
        return;
    const std::string s = ToUpper(side);
    char fill = 0;
    // Side ignores case but pad does not: "s" leaves fill at 0 and the text unchanged, as does " "
    // on the left.
    if (pad == "0")
        fill = '0';
    else if (pad == "S" || (pad == " " && s == "R"))
        fill = ' ';
    if (fill == 0)
        return;
    if (s == "L")
        text.insert(0, static_cast<std::size_t>(n), fill);
    else if (s == "R")
        text.append(static_cast<std::size_t>(n), fill);
}

} // namespace morvane
