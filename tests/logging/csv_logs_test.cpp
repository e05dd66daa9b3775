// The CSV logs as the real writers leave them on disk, read back by another
// logging computer, by the display of a fresh start, by Python's csv module
// and by pandas.
#include "flows/event_number_box.h"
#include "ground/csv_row.h"
#include "logging/event_record.h"
#include "logger.h"
#include "python_csv.h"
#include "flows/displayed_events_load.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvane {
namespace {

using testing::Logger;
using testing::PythonReader;
using testing::ReadWithPython;

// What the operator typed and the fields every log must carry for it.
struct Typed {
    const char* name;
    std::string event;    // Event box
    std::string line;     // Line box, logged untrimmed
    std::string comments; // comments box
    std::string comment;  // the Comments field
};

// The expected comment loses the "Comments:" label and the spaces typed around it. A CR LF pair, a
// lone CR or a lone LF then counts as one space, so "a\nb\n\nc" becomes "a b  c" with two spaces
// before the c. A break at the very end still leaves its space, as in "line one line two ".
const Typed kTyped[] = {
    {"plain", "CTD DEPLOYED", "93.3", "Comments: calm seas", "calm seas"},
    {"empty fields", "CTD DEPLOYED", "", "Comments: ", ""},
    {"leading and trailing spaces", "CTD DEPLOYED", " 93.3 ", "Comments:   calm  ", "calm"},
    {"CR LF", "CTD DEPLOYED", "93.3", "Comments: line one\r\nline two\r\n", "line one line two "},
    {"lone LF", "CTD DEPLOYED", "93.3", "Comments: a\nb\n\nc", "a b  c"},
    {"lone CR", "CTD DEPLOYED", "93.3", "Comments: a\rb", "a b"},
    {"quote", "CTD DEPLOYED", "93.3", "Comments: the \"big\" net", "the \"big\" net"},
    {"comma", "CTD DEPLOYED, 2ND CAST", "93.3", "Comments: net torn, rewound", "net torn, rewound"},
    {"comma, quote and line break", "CTD DEPLOYED", "93.3", "Comments: 5\" mesh,\r\n2 nets", "5\" mesh, 2 nets"},
};
// Nine cases, so a log with a header must hold ten rows after a full run.
constexpr std::size_t kEvents = std::size(kTyped);

// Zero-based places in a row of 17 fields. The grid has its own columns for the same values: 1, 5
// and 9 in expectShown.
constexpr std::size_t kLine = 2;
constexpr std::size_t kEvent = 11;
constexpr std::size_t kComments = 15;

struct CsvLog {
    const char* path;
    // True for a log that gains a row for each event below a header row. False for a file that
    // holds one row and no header, so it shows just the last event recorded.
    bool header;
};
const CsvLog kLogs[] = {
    {"C:\\Morvane\\2612SHEvents.csv", true},    {"C:\\Morvane\\2612SHLab.csv", true},
    {"Q:\\Events\\2612SHEvents.csv", true},     {"Q:\\Events\\2612SHLab.csv", true},
    {"Q:\\Events\\2612SHLastEvent.csv", false}, {"Q:\\Events\\2612CTDATDEPTH.csv", false},
};

// The case whose event is on row `row` of a log: a one-row file holds the last.
const Typed& TypedFor(const CsvLog& log, std::size_t row) { return log.header ? kTyped[row - 1] : kTyped[kEvents - 1]; }

struct CsvLogsTest : ::testing::Test {
    Logger logger{"0\r\n"};
    // Uses the first computer's Q: folder, which makes the two share one drive. Members are built
    // in the order declared, so logger has to stay above other.
    Logger other{logger.drives.q(), true};

    CsvLogsTest()
    {
        logger.start();
        other.start();
        // Without the UTC stamp the comment is the same in every log.
        logger.w.Check2.value = false;
    }
    void record(std::size_t k)
    {
        const Typed& typed = kTyped[k];
        // Gives each event its own two-digit minute: case 0 is recorded at 10:10:00 and case 8 at
        // 10:18:00. From case 50 on this would no longer be a valid minute.
        const std::string mm = std::to_string(10 + k);
        logger.fix("10:" + mm + ":00", "18:" + mm + ":00");
        logger.w.Combo1.text = typed.event;
        logger.w.Combo3.text = typed.line;
        logger.w.txtComments.text = typed.comments;
        logger.record();
        // The button is back at its resting caption once the recording is through. A failed ASSERT
        // leaves this helper only, and the calling test goes on.
        ASSERT_EQ(logger.w.Command1[0].text, "RECORD EVENT") << typed.name;
    }
    void recordAll()
    {
        for (std::size_t k = 0; k < kEvents; ++k)
            record(k);
    }
    void expectShown(const Grid& grid, int row, const Typed& typed, const char* reader) const
    {
        EXPECT_EQ(grid.cell(row, 1), typed.line) << reader << ", " << typed.name;
        EXPECT_EQ(grid.cell(row, 5), typed.event) << reader << ", " << typed.name;
        // record() does not type these initials, so they show that a value from outside the typed
        // boxes also reaches the other computer.
        EXPECT_EQ(grid.cell(row, 8), "JRB") << reader << ", " << typed.name;
        EXPECT_EQ(grid.cell(row, 9), typed.comment) << reader << ", " << typed.name;
    }
};

TEST_F(CsvLogsTest, EveryRowIsOneLineOfSeventeenFieldsForTheLoggersOwnReaders)
{
    // Each event must pass through all the screen readers before the next one is recorded, because
    // the last-event file keeps a single row and the next recording replaces it.
    for (std::size_t k = 0; k < kEvents; ++k) {
        record(k);
        // The recording computer's grid shows the comment on one line, as the logs do.
        const std::string shown = logger.w.EventLog.cell(logger.app.review.NextGridRow - 1, 9);
        EXPECT_EQ(shown.find_first_of("\r\n"), std::string::npos) << kTyped[k].name;
        if (!shown.empty()) {
            // rfind from position 0 is a starts-with test. What follows the semicolon is not
            // compared.
            EXPECT_EQ(shown.rfind(kTyped[k].comment + ";", 0), 0u) << kTyped[k].name << ": " << shown;
        }
        // The other computer adopts the event from the last-event file...
        EXPECT_TRUE(PollEventNumber(other.app));
        // NextGridRow is the next free row, so the adopted event is one above it. The fresh load
        // below puts its single event in row 1 instead.
        expectShown(other.w.EventLog, other.app.review.NextGridRow - 1, kTyped[k], "adopted");
        // ...and shows it as the last event when it starts afresh.
        other.app.review.DisplayMode = "LASTEVENT";
        LoadDisplayedEvents(other.app);
        expectShown(other.w.EventLog, 1, kTyped[k], "loaded");
    }
    for (const CsvLog& log : kLogs) {
        const std::string text = logger.file(log.path);
        const auto rows = SplitLines(text);
        ASSERT_EQ(rows.size(), log.header ? kEvents + 1 : 1u) << log.path;
        // One CR and one LF for each row. A break left inside a quoted field would raise one of
        // these counts or the number of rows checked above.
        for (const char end : {'\r', '\n'})
            EXPECT_EQ(std::count(text.begin(), text.end(), end), static_cast<std::ptrdiff_t>(rows.size())) << log.path;
        // Skips the header row. A file without one is read from its only row, 0.
        for (std::size_t r = log.header ? 1 : 0; r < rows.size(); ++r) {
            const Typed& typed = TypedFor(log, r);
            const auto fields = SplitCsvRow(rows[r]);
            ASSERT_EQ(fields.size(), 17u) << log.path << ": " << rows[r];
            EXPECT_EQ(fields[kLine], typed.line) << log.path << ", " << typed.name;
            EXPECT_EQ(fields[kEvent], typed.event) << log.path << ", " << typed.name;
            EXPECT_EQ(fields[kComments], typed.comment) << log.path << ", " << typed.name;
        }
    }
}

TEST_F(CsvLogsTest, PythonsCsvModuleReadsTheSameSeventeenFields)
{
    recordAll();
    for (const CsvLog& log : kLogs) {
        // Python runs outside the logger and knows nothing of the mapped C: and Q:, so it is given
        // the real path on this machine.
        const auto python = ReadWithPython(logger.drives.native(log.path), PythonReader::Csv);
        if (!python)
            GTEST_SKIP() << "no python3 with its csv module on this machine";
        ASSERT_TRUE(python->ok) << log.path << ": " << python->error;
        const auto lines = SplitLines(logger.file(log.path));
        ASSERT_EQ(python->rows.size(), lines.size()) << log.path;
        for (std::size_t r = 0; r < lines.size(); ++r) {
            ASSERT_EQ(python->rows[r].size(), 17u) << log.path << ": " << lines[r];
            // Compares two independent parsers, header row included. The loop below then compares
            // with the typed text, which would catch both of them being wrong in the same way.
            EXPECT_EQ(python->rows[r], SplitCsvRow(lines[r])) << log.path << ": " << lines[r];
        }
        for (std::size_t r = log.header ? 1 : 0; r < lines.size(); ++r) {
            const Typed& typed = TypedFor(log, r);
            EXPECT_EQ(python->rows[r][kComments], typed.comment) << log.path << ", " << typed.name;
            EXPECT_EQ(python->rows[r][kLine], typed.line) << log.path << ", " << typed.name;
        }
    }
}

TEST_F(CsvLogsTest, PandasReadsEveryLogWithAHeader)
{
    recordAll();
    for (const CsvLog& log : kLogs) {
        if (!log.header)
            continue;
        const auto pandas = ReadWithPython(logger.drives.native(log.path), PythonReader::Pandas);
        if (!pandas)
            GTEST_SKIP() << "pandas is not installed (scripts/install-packages installs Debian's python3-pandas)";
        ASSERT_TRUE(pandas->ok) << log.path << ": " << pandas->error;
        // The header comes back as row 0, so event r of the log is case r - 1: row 1 is "plain"
        // and row 9 is the comma, quote and line break case.
        ASSERT_EQ(pandas->rows.size(), kEvents + 1) << log.path;
        EXPECT_EQ(pandas->rows[0], SplitCsvRow(SplitLines(logger.file(log.path))[0])) << log.path;
        for (std::size_t r = 1; r <= kEvents; ++r) {
            ASSERT_EQ(pandas->rows[r].size(), 17u) << log.path << ", " << kTyped[r - 1].name;
            EXPECT_EQ(pandas->rows[r][kComments], kTyped[r - 1].comment) << log.path << ", " << kTyped[r - 1].name;
            EXPECT_EQ(pandas->rows[r][kEvent], kTyped[r - 1].event) << log.path << ", " << kTyped[r - 1].name;
        }
    }
}

} // namespace
} // namespace morvane
