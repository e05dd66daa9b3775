#pragma once

#include <array>
#include <string_view>
#include <string>

namespace morvane {

using MetItemList = std::array<std::string, 201>;

// Reads the meteorological system's item list: items end at a comma or a
// line end, surrounding blanks and double quotes are removed. Fills items
// from 0 (the rest are emptied) and sets count; false when the text holds
// more items than the list.
bool ReadMetItems(std::string_view text, MetItemList& items, int& count);

// Where the values of one item list stand: each is the item before its tag.
// -1 for a tag in item 0; unchanged when the tag is absent.
struct MetTags {
    int latitude;
    int longitude;
    int temperature;
    int salinity;
};
void FindMetTags(const MetItemList& items, int count, MetTags& tags);

} // namespace morvane
