/*
 * Works out how many entries the picker in force can show and what a check box click changes.
 * CheckBoxClicked only returns the changes; a field left unset means no change.
 */
#include "events/event_pickers.h"

#include "ground/text.h"

#include <algorithm>

namespace morvane {

int PickerCapacity(bool checkBoxMode) { return checkBoxMode ? kEventCheckBoxes : kEventOptions; }

int LastPickerEntry(const Events& events)
{
    return std::min(events.LastEventIndex, PickerCapacity(events.CheckBoxMode) - 1);
}

CheckBoxChange CheckBoxClicked(const std::vector<bool>& checked, int k, std::string_view caption,
                               std::string_view comments)
{
    int count = 0;
    int highest = -1;
    for (std::size_t i = 0; i < checked.size(); ++i)
        if (checked[i]) {
            ++count;
            highest = static_cast<int>(i);
        }
    const bool nowChecked = checked[static_cast<std::size_t>(k)];
    const std::string item = ";" + std::string(caption);
    CheckBoxChange change;
    // One box left checked is the event. If boxes 2 and 5 were checked and 2 is cleared, entry
    // becomes 5 and the caption of 2 leaves the comments.
    if (count == 1) {
        change.entry = highest;
        if (nowChecked)
            return change;
    } else if (nowChecked) {
        change.comments = std::string(comments) + item;
        return change;
    }
    change.comments = ReplaceAll(comments, item, "");
    return change;
}

} // namespace morvane
