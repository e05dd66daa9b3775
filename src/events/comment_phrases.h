#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The comments once option k of a comment group (kStationType, ...) with
// these phrases is chosen: its phrase goes in, in place of the phrase of
// another option of the group where one is there; a short text becomes
// the prefix and the phrase. nullopt when the comments stay as they are.
std::optional<std::string> WithOptionPhrase(std::size_t group, const std::vector<std::string>& phrases, int k,
                                            std::string_view comments);

// The comments with option k's phrase taken out; nullopt when it is not
// there, and the option then stays selected.
std::optional<std::string> WithoutOptionPhrase(std::size_t group, const std::vector<std::string>& phrases, int k,
                                               std::string_view comments);

} // namespace morvane
