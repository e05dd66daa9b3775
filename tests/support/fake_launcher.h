#pragma once

#include "platform/launcher.h"

#include <string>
#include <vector>

namespace morvane::testing {

// Records what would have been started.
class FakeLauncher : public Launcher {
public:
    bool startEditor(const std::string& path) override
    {
        editors.push_back(path);
        return true;
    }
    bool openDocument(const std::string& path) override
    {
        documents.push_back(path);
        return true;
    }
    std::vector<std::string> editors;
    std::vector<std::string> documents;
};

} // namespace morvane::testing
