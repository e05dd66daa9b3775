/*
 * Supplies the captions for the ancillary event buttons, from a text file in the program folder or
 * else from a built-in list. A missing file falls back silently, an unreadable one with a message.
 * Names are trimmed and kept in file order.
 */
#include "events/ancillary_picker.h"

#include "ground/text.h"

namespace morvane {

namespace {

// Fourteen entries, one per button, with the remark entry last to match kRemarkButton.
const std::vector<std::string> kBuiltIn = {
    "UW pH SAMPLE",        "WAVE BUOY",        "ADCP-EK60 ACQ STARTED", "ADCP-EK60 ACQ STOPPED", "MET/SCS ACQ STARTED",
    "MET/SCS ACQ STOPPED", "pCO2 ACQ STARTED", "pCO2 ACQ STOPPED",      "PERSONNEL EXCHANGE",    "FISH STOP/CAUGHT",
    "CRUISE CONCLUDES",    "APEX DEPLOYED",    "DRIFTER DEPLOYED",      "MISC - ADD COMMENT",
};

} // namespace

std::vector<std::string> AncillaryCaptions(Files& files, Dialogs& dialogs, const std::string& programFolder)
{
    const std::string path = programFolder + "AncillaryEvents.txt";
    if (!files.exists(path))
        return kBuiltIn;
    std::vector<std::string> lines;
    try {
        lines = ReadLines(files, path);
    } catch (const FileError&) {
        dialogs.show({"Ancillary events not read",
                      "Unable to read " + path + ". The buttons show the built-in ancillary events.", Buttons::Ok,
                      Icon::Exclamation});
        return kBuiltIn;
    }
    std::vector<std::string> captions;
    // Line 1 is a header.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string caption = Trim(lines[i]);
        // Shorter lines, blank ones included, are skipped and use up no button.
        if (captions.size() < kAncillaryEvents && caption.size() > 2)
            captions.push_back(std::move(caption));
        else if (captions.size() == kAncillaryEvents)
            dialogs.show(Notice("Only 14 Ancillary buttons are definable but you can add more events to the main "
                                "events txt file and use the Event drop-down to select them."));
    }
    return captions;
}

} // namespace morvane
