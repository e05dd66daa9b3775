#pragma once

#include "forms/app.h"

#include <string>
#include <vector>

namespace morvane {

constexpr int kKeyBackspace = 8;

// Shows the event list editor, with a current cell below the header row.
// "Create/Edit Events File" and the double click on the event picker frame.
void ShowEventEditor(App& app);
void mnuMakeEvFile_Click(App& app);
void frmSelectEvent_DblClick(App& app);

// A key typed into the editor's grid edits its current cell: characters 32
// to 126 are added in upper case, Backspace takes the last one off.
void frmEventEdit_EventList_KeyPress(App& app, int keyAscii);

// Update (0), Save To New Event File (1), Exit back to Logger (2).
void frmEventEdit_Command1_Click(App& app, int index);

// The events of rows 1 to 30, trimmed, blank rows left out.
std::vector<std::string> EditedEvents(const Grid& grid);

} // namespace morvane
