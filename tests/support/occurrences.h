#pragma once

#include <string_view>

namespace morvane::testing {

// How often `what` stands in `text` (overlaps counted).
inline int Occurrences(std::string_view text, std::string_view what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace morvane::testing
