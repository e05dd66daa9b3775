#pragma once

#include "platform/disk_files.h"
#include "platform/launcher.h"

#include <QString>

#include <optional>
#include <string>

namespace morvane::ui {

// Starts the editor given on the command line, or else the desktop's own
// application for the file.
class QtLauncher : public Launcher {
public:
    QtLauncher(DiskFiles& files, std::string editor) : files_(files), editor_(std::move(editor)) {}

    bool startEditor(const std::string& path) override;
    bool openDocument(const std::string& path) override;

private:
    // Where the file lies on this machine; nullopt on an unmapped drive.
    std::optional<QString> native(const std::string& path) const;

    DiskFiles& files_;
    std::string editor_;
};

} // namespace morvane::ui
