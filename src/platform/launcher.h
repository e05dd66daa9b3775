#pragma once

#include <string>

namespace morvane {

// Starts other programs without waiting for them. File names are passed as
// arguments, never through a shell.
class Launcher {
public:
    virtual ~Launcher() = default;
    // The text editor on a file (configuration path form). False when it
    // could not be started.
    virtual bool startEditor(const std::string& path) = 0;
    // A document such as a help page, in the desktop's viewer.
    virtual bool openDocument(const std::string& path) = 0;
};

} // namespace morvane
