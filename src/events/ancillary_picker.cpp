#include "events/ancillary_picker.h"

#include "events/comments.h"
#include "ground/text.h"

namespace morvane {

namespace {

constexpr int kEventButtons = 14;

const char* const kBuiltIn[kEventButtons] = {
    "UW pH SAMPLE",        "WAVE BUOY",        "ADCP-EK60 ACQ STARTED", "ADCP-EK60 ACQ STOPPED", "MET/SCS ACQ STARTED",
    "MET/SCS ACQ STOPPED", "pCO2 ACQ STARTED", "pCO2 ACQ STOPPED",      "PERSONNEL EXCHANGE",    "FISH STOP/CAUGHT",
    "CRUISE CONCLUDES",    "APEX DEPLOYED",    "DRIFTER DEPLOYED",      "MISC - ADD COMMENT",
};

void UseBuiltIn(FrmWhatAct& window)
{
    for (int i = 0; i < kEventButtons; ++i)
        window.Command1[i].text = kBuiltIn[i];
}

} // namespace

void OpenWhatAct(App& app)
{
    if (app.frmWhatAct.visible) {
        app.frmWhatAct.bringToFront = true;
        return;
    }
    frmWhatAct_Load(app);
    app.frmWhatAct.visible = true;
}

void frmWhatAct_Load(App& app)
{
    // Built afresh on every opening.
    app.frmWhatAct = FrmWhatAct();
    FrmWhatAct& window = app.frmWhatAct;
    const std::string path = app.config.ProgramFolder + "AncillaryEvents.txt";
    if (!app.ports.files.exists(path)) {
        UseBuiltIn(window);
        return;
    }
    std::vector<std::string> lines;
    try {
        lines = ReadLines(app.ports.files, path);
    } catch (const FileError&) {
        app.ports.dialogs.show({"Ancillary events not read",
                                "Unable to read " + path + ". The buttons show the built-in ancillary events.",
                                Buttons::Ok, Icon::Exclamation});
        UseBuiltIn(window);
        return;
    }
    int n = 0;
    // Line 1 is a header.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string caption = Trim(lines[i]);
        if (n < kEventButtons && caption.size() > 2) {
            window.Command1[n].text = caption;
            ++n;
        } else if (n == kEventButtons) {
            app.ports.dialogs.show(Notice("Only 14 Ancillary buttons are definable but you can add more events to the "
                                          "main events txt file and use the Event drop-down to select them."));
        }
    }
}

void frmWhatAct_Command1_Click(App& app, int k)
{
    FrmWhatAct& window = app.frmWhatAct;
    if (k < kEventButtons) {
        app.frmActivity.Combo1.text = window.Command1[k].text;
        if (k == kEventButtons - 1) {
            SetCommentsText(app, "Comments: ");
            window.focusComments = true;
        }
    }
    frmWhatAct_Unload(app);
}

void frmWhatAct_Unload(App& app)
{
    app.frmWhatAct.visible = false;
    app.frmWhatAct.bringToFront = false;
}

} // namespace morvane
