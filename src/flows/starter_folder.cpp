/*
 * Builds the program folder from the bundled template, adding only the files that are absent.
 */
#include "flows/starter_folder.h"

namespace morvane {

void CreateStarterFolder(Files& files, const std::string& programFolder)
{
    files.makeFolder(programFolder);
    for (const TemplateFile& file : StarterTemplate()) {
        const std::string path = programFolder + std::string(file.path);
        const auto slash = path.rfind('\\');
        // With "C:\Morvane\" (11 characters), "Buttons.txt" gives 10 + 1, not above 11, so no
        // subfolder; "help\index.html" gives 16.
        if (slash != std::string::npos && slash + 1 > programFolder.size())
            files.makeFolder(path.substr(0, slash + 1));
        if (!files.exists(path))
            files.replace(path, std::string(file.content));
    }
}

} // namespace morvane
