/*
 * Opens text files in an external editor, either one picked in a file dialog or the comment
 * options file named in the configuration. A failed start is reported in a dialog.
 */
#include "tools/file_editors.h"

#include "ground/text.h"

namespace morvane {

namespace {

constexpr int kCommentOptionsLine = 18;

// The editor gets the path as its one argument; nothing goes through a shell.
void StartEditor(App& app, const std::string& path)
{
    if (app.ports.launcher.startEditor(path))
        return;
    app.ports.dialogs.show({"",
                            "Unable to start the text editor on " + path +
                                ". Start Morvane with --editor PROGRAM to name the editor to use.",
                            Buttons::Ok, Icon::Exclamation});
}

} // namespace

void mnuLineFileEdit_Click(App& app)
{
    const auto chosen = app.ports.dialogs.openFileName("C:\\Morvane");
    // Nothing is chosen when the dialog is cancelled, and no editor starts.
    if (chosen)
        StartEditor(app, *chosen);
}

void mnuComments_Click(App& app)
{
    const std::string name = Trim(app.config.Settings[kCommentOptionsLine]);
    const std::string path = app.config.ProgramFolder + name;
    // With an empty name the path would be the program folder itself, so it is refused before the
    // file is looked for.
    if (name.empty() || !app.ports.files.exists(path)) {
        app.ports.dialogs.show(UnableToFind(path));
        return;
    }
    StartEditor(app, path);
}

} // namespace morvane
