/*
 * Runs the window of ancillary activities: opening builds and captions it, and a button click
 * hands its caption to the main window's Event box and closes it again.
 */
#include "flows/what_act_clicks.h"

#include "events/ancillary_picker.h"
#include "flows/comment_box.h"

namespace morvane {

void OpenWhatAct(App& app)
{
    if (app.frmWhatAct.visible) {
        app.frmWhatAct.bringToFront = true;
        return;
    }
    // The load replaces the whole form object, so visible has to be set after it or the setting
    // would be lost.
    frmWhatAct_Load(app);
    app.frmWhatAct.visible = true;
}

void frmWhatAct_Load(App& app)
{
    // Built afresh on every opening.
    app.frmWhatAct = FrmWhatAct();
    const std::vector<std::string> captions =
        AncillaryCaptions(app.ports.files, app.ports.dialogs, app.config.ProgramFolder);
    for (std::size_t i = 0; i < captions.size(); ++i)
        app.frmWhatAct.Command1[static_cast<int>(i)].text = captions[i];
}

void frmWhatAct_Command1_Click(App& app, int k)
{
    FrmWhatAct& window = app.frmWhatAct;
    // Buttons from kAncillaryEvents upward skip this block and only close the window.
    if (k < kAncillaryEvents) {
        app.frmActivity.Combo1.text = window.Command1[k].text;
        if (k == kRemarkButton) {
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
