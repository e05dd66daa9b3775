#include "tools/edit_cfg.h"

#include "ground/configuration.h"
#include "tools/retried_write.h"

namespace morvane {

namespace {

constexpr int kSave = 0;
constexpr int kClose = 1;

void Unload(App& app)
{
    app.frmEditCFG.visible = false;
    app.frmEditCFG.bringToFront = false;
}

void Save(App& app)
{
    FrmEditCFG& editor = app.frmEditCFG;
    // Every line exactly as it stands in the editor; slot 22 stays empty, so
    // a 22nd line of the old file is not kept.
    std::array<std::string, Config::kSlots> lines;
    for (int line = 1; line <= FrmEditCFG::kLines; ++line)
        lines[static_cast<std::size_t>(line)] = editor.input(line).text;
    const std::string path = app.config.ConfigurationPath();
    if (!WriteWithRetries(
            app, [&] { WriteConfigurationFile(app.ports.files, path, lines); },
            "The settings were not saved; they are still in the editor. Check the drive, then press Update/Save "
            "again."))
        return;
    const Answer restart = app.ports.dialogs.show(
        {"Restart Program?", "You have to restart the program to load the changes. Restart now? Y/N", Buttons::YesNo,
         Icon::Critical});
    if (restart == Answer::Yes)
        app.restartRequested = true;
    Unload(app);
}

} // namespace

void mnuEditCfg_Click(App& app)
{
    if (app.frmEditCFG.visible) {
        app.frmEditCFG.bringToFront = true;
        return;
    }
    FrmEditCFG_Load(app);
    app.frmEditCFG.visible = true;
}

void FrmEditCFG_Load(App& app)
{
    FrmEditCFG& editor = app.frmEditCFG;
    // Back to the design state control by control: the views hold on to
    // the controls themselves.
    FrmEditCFG design;
    const std::vector<Control*> controls = editor.controls();
    const std::vector<Control*> designed = design.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        *controls[i] = *designed[i];
    editor.Caption = design.Caption;
    editor.bringToFront = false;
    const auto& settings = app.config.Settings;
    for (int line = 1; line <= FrmEditCFG::kLines; ++line) {
        Control& input = editor.input(line);
        input.items = FrmEditCFG::choicesOf(line);
        // The clock line keeps its design "PST" only when the configuration
        // names no clock: saving an untouched editor must not turn a UTC or
        // PDT clock into PST and shift every logged time.
        if (line < FrmEditCFG::kLines || !settings[static_cast<std::size_t>(line)].empty())
            input.text = settings[static_cast<std::size_t>(line)];
    }
}

void FrmEditCFG_Command1_Click(App& app, int index)
{
    if (index == kSave)
        Save(app);
    else if (index == kClose)
        Unload(app);
}

} // namespace morvane
