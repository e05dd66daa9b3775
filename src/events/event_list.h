#pragma once

#include "ground/config.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/waits.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The entries a picker takes from the lines of a list: the lines that are
// not blank, in order, up to the picker's capacity.
struct PickerEntries {
    std::vector<std::string> entries;
    bool full = false; // the picker is full: the operator is told
};
PickerEntries PlaceEntries(const std::vector<std::string>& lines, int capacity);

// What the operator is told when the picker is full: the start-up's own
// words, else those of the picker in force.
const char* PickerLimitMessage(bool atStartup, bool checkBoxMode);

// The entries the event list editor edits: the whole list, up to the 30
// entries a list holds, whatever the picker of the mode in force can show,
// so that a save after the switch to check boxes keeps entries 28 to 30.
std::vector<std::string> EditorEntries(const std::vector<std::string>& lines);

// Reads a list for the menu or the mode switch: a failed read (the file in
// use, say) is tried again once after 1 second, then reported; nullopt
// then.
std::optional<std::vector<std::string>> ReadEventList(Files& files, Waits& waits, Dialogs& dialogs,
                                                      const std::string& path);

// The list's name as the picker's caption and the activity names use it:
// "CruiseEvents.txt" names "Cruise".
std::string EventListName(std::string_view fileName);

// Asks whether configuration line 5 is to name the list for the next
// start, and writes the configuration on Yes; one that cannot be written
// is reported.
void AskToSaveEventList(Config& config, Files& files, Dialogs& dialogs, const std::string& fileName);

} // namespace morvane
