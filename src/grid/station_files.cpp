/*
 * Finds the station file that belongs to a line picker text and loads its station lines. A fixed
 * table gives the file name, the program folder goes before it, and the caller's list is replaced
 * only after the whole file has been read.
 */
#include "grid/station_files.h"

#include "ground/text.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace morvane {

std::optional<std::string> StationFileForLine(const std::string& lineText)
{
    struct Row {
        std::initializer_list<std::string_view> lines;
        const char* file;
    };
    static const Row table[] = {
        {{"93.3", "93"}, "Line93.txt"},         {{"90.0", "90"}, "Line90.txt"}, {{"91.7", "91.8", "92"}, "Line92.txt"},
        {{"86.7", "86.8", "87"}, "Line87.txt"}, {{"83.3", "83"}, "Line83.txt"}, {{"80.0", "80"}, "Line80.txt"},
        {{"76.7", "77"}, "Line77.txt"},         {{"73.3", "73"}, "Line73.txt"}, {{"70.0", "70"}, "Line70.txt"},
        {{"81.7", "81.8", "82"}, "Line82.txt"}, {{"85.4", "85"}, "Line85.txt"}, {{"88.5", "88"}, "Line88.txt"},
        {{"66.7", "67"}, "Line67.txt"},
    };
    // The match is on exact text: "93" and "93.3" both find Line93.txt, but "93.4" finds nothing.
    for (const Row& row : table)
        if (std::find(row.lines.begin(), row.lines.end(), lineText) != row.lines.end())
            return row.file;
    return std::nullopt;
}

StationsLoad ReadStationsOfLine(Files& files, const Config& config, const std::string& lineText, std::string& path,
                                std::vector<std::string>& stations)
{
    const auto file = StationFileForLine(lineText);
    if (!file)
        return StationsLoad::NoFile;
    // Nothing is put between the two, so ProgramFolder must end with a separator.
    path = config.ProgramFolder + *file;
    std::vector<std::string> lines;
    try {
        lines = ReadLines(files, path);
    } catch (const FileError&) {
        return StationsLoad::Failed;
    }
    stations.clear();
    // Trim only decides whether a line is blank; the line kept still has its outer spaces.
    for (auto& line : lines)
        if (!Trim(line).empty())
            stations.push_back(std::move(line));
    return StationsLoad::Loaded;
}

} // namespace morvane
