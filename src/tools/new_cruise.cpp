/*
 * Moves the settings to a new cruise once the operator confirms a changed Study box. Answering
 * anything but Yes changes nothing, so the question returns at the next focus loss while the texts
 * still differ.
 */
#include "tools/new_cruise.h"

#include "ground/text.h"

namespace morvane {

namespace {

constexpr int kStudy = 2;
constexpr int kDataDirectory = 3;
constexpr int kNavDirectory = 4;
constexpr std::size_t kPrefixLength = 4;

} // namespace

std::string NewCruiseFolder(const std::string& folder, const std::string& oldStudy, const std::string& newStudy)
{
    if (oldStudy.size() < kPrefixLength)
        return folder;
    const std::string oldYear = "20" + Left(oldStudy, 2);
    const std::string newYear = "20" + Left(newStudy, 2);
    // The year is replaced first: from 2401AB to 2502CD, D:\2024\2401 becomes D:\2025\2401, then
    // D:\2025\2502.
    return ReplaceAll(ReplaceAll(folder, oldYear, newYear), Left(oldStudy, kPrefixLength),
                      Left(newStudy, kPrefixLength));
}

void FrmEditCFG_Text1_LostFocus(App& app, int)
{
    FrmEditCFG& editor = app.frmEditCFG;
    std::string& study = app.config.Settings[kStudy];
    const std::string newStudy = editor.input(kStudy).text;
    if (newStudy == study)
        return;
    if (app.ports.dialogs.show({"Enter the new cruise number as YYMMSS", "Setup new cruise? Y/N", Buttons::YesNo,
                                Icon::None}) != Answer::Yes)
        return;
    for (int line : {kDataDirectory, kNavDirectory}) {
        Control& box = editor.input(line);
        box.text = NewCruiseFolder(box.text, study, newStudy);
    }
    app.config.CruisePrefix = Left(newStudy, kPrefixLength);
    // Comes last because study refers to the setting itself, and the loop above needs the old
    // designation.
    study = newStudy;
}

} // namespace morvane
