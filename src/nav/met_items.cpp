/*
 * Cuts a text into a fixed list of items and finds the places of four values by the tags that
 * follow them. ReadMetItems has to run first, as FindMetTags goes through the items and count it
 * sets.
 */
#include "nav/met_items.h"

namespace morvane {

namespace {

bool LineEnd(char c) { return c == '\r' || c == '\n'; }
bool Blank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool ReadMetItems(std::string_view text, MetItemList& items, int& count)
{
    items.fill({});
    count = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        // Empty lines give no item, but an empty place between commas does: "a,,b" gives three.
        while (i < n && LineEnd(text[i]))
            ++i;
        if (i >= n)
            return true;
        // The items of one line.
        for (;;) {
            while (i < n && Blank(text[i]))
                ++i;
            std::string item;
            if (i < n && text[i] == '"') {
                const auto close = text.find('"', i + 1);
                // Commas and line ends inside quotes belong to the item; without a closing quote
                // it runs to the end of the text.
                const std::size_t end = close == std::string_view::npos ? n : close;
                item = text.substr(i + 1, end - i - 1);
                i = end < n ? end + 1 : n;
                // Whatever stands between the closing quote and the next comma is passed over.
                while (i < n && text[i] != ',' && !LineEnd(text[i]))
                    ++i;
            } else {
                const std::size_t start = i;
                while (i < n && text[i] != ',' && !LineEnd(text[i]))
                    ++i;
                std::size_t end = i;
                while (end > start && Blank(text[end - 1]))
                    --end;
                item = text.substr(start, end - start);
            }
            // Tested before storing, so a full list is accepted and only one item more gives
            // false.
            if (count == static_cast<int>(items.size()))
                return false;
            items[static_cast<std::size_t>(count++)] = std::move(item);
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
    }
}

void FindMetTags(const MetItemList& items, int count, MetTags& tags)
{
    // In "12.5,ST2" the tag is item 1, so temperature becomes 0. A tag that occurs again overrides
    // the earlier one.
    for (int k = 0; k < count; ++k) {
        const std::string_view item = items[static_cast<std::size_t>(k)];
        if (item.substr(0, 2) == "LA")
            tags.latitude = k - 1;
        else if (item.substr(0, 2) == "LO")
            tags.longitude = k - 1;
        else if (item.substr(0, 3) == "ST2")
            tags.temperature = k - 1;
        else if (item.substr(0, 3) == "SA2")
            tags.salinity = k - 1;
    }
}

} // namespace morvane
