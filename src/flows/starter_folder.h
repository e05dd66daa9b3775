#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// A file of the starter program folder, by its path inside the folder.
struct TemplateFile {
    std::string_view path; // "Buttons.txt", "help\index.html"
    std::string_view content;
};

// The program folder that ships with Morvane (the same files as the demo).
const std::vector<TemplateFile>& StarterTemplate();

// Creates the program folder and writes each template file that is not
// there yet; files already present are left as they are. Throws FileError.
void CreateStarterFolder(Files& files, const std::string& programFolder);

} // namespace morvane
