#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvane::testing {

// The programs a ship's analyst reads the logs with.
enum class PythonReader {
    Csv,    // Python's csv module
    Pandas, // pandas.read_csv: the header row, then every data row
};

using CsvRows = std::vector<std::vector<std::string>>;

struct PythonResult {
    bool ok = false;   // the reader took the file
    CsvRows rows;      // every row as the reader split it
    std::string error; // what the reader said when it refused the file
};

// Reads the file with the real reader. Empty when no Python on this
// machine has that reader.
std::optional<PythonResult> ReadWithPython(const std::filesystem::path& file, PythonReader reader);

} // namespace morvane::testing
