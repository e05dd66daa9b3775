#pragma once

#include "forms/app.h"
#include "review/event_search.h"

namespace morvane {

// The search the boxes above the events grid hold.
EventSearch SearchOfBoxes(const SearchBar& boxes);

// A search box changed: a part that cannot be read is named in panel 1.
void SearchBox_Change(App& app);
// "Show All": the boxes emptied, every row shown again.
void cmdFindClear_Click(App& app);

} // namespace morvane
