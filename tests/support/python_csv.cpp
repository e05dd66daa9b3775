/*
 * Runs a real Python reader over a file in a child process and turns what it prints into rows of
 * strings. ReadWithPython tries each interpreter that Pythons finds, and Rows splits the output at
 * the two separators. The separators and the exit code for a missing reader stand both in the
 * scripts and in the constants, so each pair must change together.
 */
#include "python_csv.h"

#include <QProcess>
#include <QStandardPaths>

namespace morvane::testing {

namespace {

constexpr int kPatienceMillis = 60000;
// The script's exit code when its reader cannot be imported.
constexpr int kNoReader = 3;
constexpr char kFieldEnd = '\x1f';
constexpr char kRowEnd = '\x1e';

// Prints every row, its fields ended by \x1f and the row by \x1e, which no
// log field holds.
const char* const kCsvScript = R"(import sys
try:
    import csv
except ImportError:
    sys.exit(3)
with open(sys.argv[1], newline='', encoding='latin-1') as f:
    rows = list(csv.reader(f))
sys.stdout.buffer.write(''.join(''.join(field + '\x1f' for field in row) + '\x1e' for row in rows).encode('latin-1'))
)";

// Reading as str with no default NA keeps cells as text: 007 keeps its zeros, and an empty cell
// stays an empty string instead of a float NaN, on which the join would fail.
const char* const kPandasScript = R"(import sys
try:
    import pandas
except ImportError:
    sys.exit(3)
table = pandas.read_csv(sys.argv[1], encoding='latin-1', dtype=str, keep_default_na=False)
rows = [list(table.columns)] + table.values.tolist()
sys.stdout.buffer.write(''.join(''.join(field + '\x1f' for field in row) + '\x1e' for row in rows).encode('latin-1'))
)";

CsvRows Rows(const QByteArray& output)
{
    CsvRows rows(1);
    std::string field;
    for (const char c : output) {
        if (c == kFieldEnd) {
            // A moved-from string has no specified content, so it is cleared before the next field
            // grows in it.
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == kRowEnd) {
            rows.emplace_back();
        } else {
            field += c;
        }
    }
    // Each row end opens another row, so the last one is left over. Empty output leaves just the
    // initial row, and the result is no rows.
    rows.pop_back();
    return rows;
}

// The Python on the path first; Debian's, where its python3-pandas lives,
// when that one lacks the reader.
QStringList Pythons()
{
    QStringList found;
    for (const QString& python :
         {QStandardPaths::findExecutable("python3"), QStandardPaths::findExecutable("python3", {"/usr/bin"})})
        if (!python.isEmpty() && !found.contains(python))
            found << python;
    return found;
}

} // namespace

std::optional<PythonResult> ReadWithPython(const std::filesystem::path& file, PythonReader reader)
{
    const char* script = reader == PythonReader::Csv ? kCsvScript : kPandasScript;
    for (const QString& python : Pythons()) {
        QProcess process;
        process.start(python, {"-c", script, QString::fromStdString(file.string())});
        if (!process.waitForStarted(kPatienceMillis))
            continue;
        PythonResult result;
        if (!process.waitForFinished(kPatienceMillis)) {
            process.kill();
            process.waitForFinished(kPatienceMillis);
            result.error = "the reader did not finish";
            return result;
        }
        // Only the missing-reader code moves on to the next Python. A crash or another exit code
        // counts as the reader's answer and is returned with ok false.
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == kNoReader)
            continue;
        result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        result.rows = Rows(process.readAllStandardOutput());
        result.error = process.readAllStandardError().toStdString();
        return result;
    }
    return std::nullopt;
}

} // namespace morvane::testing
