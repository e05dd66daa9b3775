#pragma once

#include "ground/events_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// Option buttons and check boxes that the event pickers hold.
constexpr int kEventOptions = 30;
constexpr int kEventCheckBoxes = 27;

// The controls of the picker in force: the check boxes in check-box mode,
// else the option buttons.
int PickerCapacity(bool checkBoxMode);

// The last entry that the picker in force holds (-1: none).
int LastPickerEntry(const Events& events);

// What a click on check box k does, from the boxes' states after it.
struct CheckBoxChange {
    std::optional<int> entry;            // the entry the Event box shows
    std::optional<std::string> comments; // the comments text now
};

// The first box checked is the event; every further one is added to the
// comments (after a semicolon) and every copy of it taken out again when
// it is unchecked.
CheckBoxChange CheckBoxClicked(const std::vector<bool>& checked, int k, std::string_view caption,
                               std::string_view comments);

} // namespace morvane
