/*
 * Turns the lines of an event list file into picker or editor entries, and handles reading a list
 * and making it the configured one. ReadEventList yields raw lines; PlaceEntries and EditorEntries
 * both drop blank ones but stop at different limits. File errors end in a dialog here instead of
 * reaching the caller.
 */
#include "events/event_list.h"

#include "events/event_pickers.h"
#include "ground/configuration.h"
#include "ground/text.h"

#include <chrono>

namespace morvane {

PickerEntries PlaceEntries(const std::vector<std::string>& lines, int capacity)
{
    PickerEntries placed;
    for (const std::string& line : lines) {
        if (!Trim(line).empty())
            placed.entries.push_back(line);
        // Tested after each line, so a list that exactly fills the picker also counts as full:
        // with capacity 27, the 27th entry sets the flag even when no line follows.
        if (static_cast<int>(placed.entries.size()) >= capacity) {
            placed.full = true;
            break;
        }
    }
    return placed;
}

const char* PickerLimitMessage(bool atStartup, bool checkBoxMode)
{
    if (atStartup)
        return "You've reach the notation limit - combine events or use the comments for events above 30";
    return checkBoxMode
               ? "There is a maximum of 26 events options - combine events or use the comments for events above 26"
               : "There is a maximum of 30 events options - combine events or use the comments for events above 30";
}

std::vector<std::string> EditorEntries(const std::vector<std::string>& lines)
{
    std::vector<std::string> entries;
    for (const std::string& line : lines) {
        if (static_cast<int>(entries.size()) == kEventOptions)
            break;
        if (!Trim(line).empty())
            entries.push_back(line);
    }
    return entries;
}

std::optional<std::vector<std::string>> ReadEventList(Files& files, Waits& waits, Dialogs& dialogs,
                                                      const std::string& path)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return ReadLines(files, path);
        } catch (const FileError&) {
            // The second failure leaves the loop before the wait, so the delay comes only between
            // the two attempts.
            if (attempt == 2)
                break;
            waits.wait(std::chrono::seconds(1));
        }
    }
    dialogs.show({"Event list not read",
                  "Unable to read " + path + ". The events shown are kept; try again in a moment.", Buttons::Ok,
                  Icon::Exclamation});
    return std::nullopt;
}

std::string EventListName(std::string_view fileName) { return ReplaceAll(Trim(fileName), "Events.txt", ""); }

void AskToSaveEventList(Config& config, Files& files, Dialogs& dialogs, const std::string& fileName)
{
    const Answer answer = dialogs.show({"Save change to cfg?", "Save to Morvane.cfg? Y/N", Buttons::YesNo, Icon::None});
    if (answer != Answer::Yes)
        return;
    // Set before the write and not rolled back when it fails, so the running program keeps the new
    // name while the file keeps the old one.
    config.Settings[5] = fileName;
    try {
        WriteConfigurationFile(files, config.ConfigurationPath(), config.Settings);
    } catch (const FileError&) {
        dialogs.show({"Configuration not saved",
                      "Unable to write " + config.ConfigurationPath() + ". " + fileName +
                          " stays in use until the program ends; the next start loads the list the file names.",
                      Buttons::Ok, Icon::Exclamation});
    }
}

} // namespace morvane
