#pragma once

#include "platform/launcher.h"

#include <string>
#include <vector>

namespace morvane::testing {

// Records what would have been started; starts fail while `fails` is set.
class FakeLauncher : public Launcher {
public:
    bool startEditor(const std::string& path) override
    {
        editors.push_back(path);
        return !fails;
    }
    bool openDocument(const std::string& path) override
    {
        documents.push_back(path);
        return !fails;
    }
    bool fails = false;
    std::vector<std::string> editors;
    std::vector<std::string> documents;
};

} // namespace morvane::testing
