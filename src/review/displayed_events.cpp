#include "review/displayed_events.h"
#include "ground/cruise_files.h"

#include "ground/csv_row.h"
#include "ground/event_table.h"
#include "ground/formats.h"
#include "review/event_log_rows.h"
#include "ground/text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane {

namespace {

// Shorter lines (blank lines, stray bytes) are never taken for the last event.
constexpr std::size_t kShortLine = 10;
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
// Both header forms of the cruise logs start with the first two names: "Cruise,Event#,".
std::string_view HeaderStart()
{
    static const std::string start =
        std::string(kEventColumns[kCruiseField].name) + "," + kEventColumns[kNumberField].name + ",";
    return start;
}

// How a log line is shown in its row.
struct RowForm {
    bool comments;
    std::size_t latChars;
    std::size_t lonChars;
};
constexpr RowForm kLastEventForm{true, kWhole, kWhole};
constexpr RowForm kListForm{false, kWhole, kWhole};
constexpr RowForm kCurrentStationForm{false, 6, 7};

struct LineStation {
    float line;
    float station;
};

bool AtStation(const EventFields& fields, LineStation where)
{
    return SingleValue(fields[kStandardLineField]) == where.line &&
           SingleValue(fields[kStandardStationField]) == where.station;
}

// The cells a row shows of a line's fields, as many as there are cells.
void ShownCells(const EventFields& fields, const RowForm& form, std::span<std::string_view> cells)
{
    const auto& shown = GridColumnFields();
    for (std::size_t col = 0; col < std::min(cells.size(), shown.size()); ++col) {
        const std::size_t field = shown[col];
        cells[col] = fields[field];
        if (field == kLatitudeField)
            cells[col] = cells[col].substr(0, form.latChars);
        else if (field == kLongitudeField)
            cells[col] = cells[col].substr(0, form.lonChars);
        else if (field == kCommentField && !form.comments)
            cells[col] = {};
    }
}

// The next free row; the grid grows rather than let a row fall off its end.
int NextRow(Review& review)
{
    const int row = review.NextGridRow == 0 ? kFirstEventRow : review.NextGridRow;
    EnsureEventLogRow(review, row);
    review.NextGridRow = row + 1;
    return row;
}

// Writes the line's fields into the next free row.
void AddRow(Review& review, const EventFields& fields, const RowForm& form)
{
    std::array<std::string_view, kGridColumnCount> cells;
    ShownCells(fields, form, cells);
    review.rows.setRowCells(NextRow(review), cells);
}

// The cells of a line that quotes nothing, as the list shows them.
void ListCells(std::string_view line, std::span<std::string_view> cells)
{
    if (const auto fields = PlainFieldsOfRow(line))
        ShownCells(*fields, kListForm, cells);
}

// The lines of the log as views into its text, as SplitLines reads them.
template <typename Each> void ForEachLine(std::string_view text, Each each)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        each(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

// The last line longer than a short one, found from the end of the log.
std::string_view LastEventLineOf(std::string_view text)
{
    std::string_view last;
    std::size_t end = text.size();
    while (end > 0 && last.empty()) {
        const std::size_t start = text.rfind('\n', end - 1);
        const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        std::string_view line = text.substr(from, end - from);
        if (end < text.size() && line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > kShortLine)
            last = line;
        end = start == std::string_view::npos ? 0 : start;
    }
    return last;
}

void AddStationEvents(Review& review, std::string_view text, LineStation where, const RowForm& form)
{
    RowFields unquoted;
    ForEachLine(text, [&](std::string_view line) {
        const EventFields fields = FieldsOfRow(line, unquoted);
        if (AtStation(fields, where))
            AddRow(review, fields, form);
    });
}

// Every event in file order, all of them: the grid grows past its design
// rows. The header is skipped; a shared log written without one keeps its
// first event. The rows keep the log's own text, each line cut into its
// cells only when they are read (the grid reads the rows on screen); a
// line with a quote in it is unquoted into its row at once.
void AddAllEvents(Review& review, std::string log)
{
    const std::string_view text = review.rows.keepLines(std::move(log), ListCells);
    // Sized once for every line, rather than grown as the rows come; the
    // line ends are searched for, not compared byte by byte.
    std::size_t lines = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1))
        ++lines;
    EnsureEventLogRow(review, static_cast<int>(std::min<std::size_t>(lines, std::numeric_limits<int>::max() / 2)));
    bool first = true;
    RowFields unquoted;
    // The quotes are searched for once over the whole text, not line by line.
    std::size_t quote = text.find('"');
    ForEachLine(text, [&](std::string_view line) {
        if (std::exchange(first, false) && line.starts_with(HeaderStart()))
            return;
        const auto at = static_cast<std::size_t>(line.data() - text.data());
        if (quote < at)
            quote = text.find('"', at);
        if (quote < at + line.size())
            AddRow(review, FieldsOfRow(line, unquoted), kListForm);
        else
            review.rows.setRowLine(NextRow(review), line);
    });
}

// Rows left from an earlier load of the window (after the configuration
// editor) go, so that every row past NextGridRow is empty.
void BlankDataRows(CellTable& rows)
{
    if (rows.cols() == 0)
        return;
    const std::vector<std::string_view> blank(static_cast<std::size_t>(rows.cols()));
    std::vector<std::string_view> cells;
    for (int row = kFirstEventRow; row < rows.rows(); ++row) {
        rows.rowCells(row, cells);
        if (cells != blank)
            rows.setRowCells(row, blank);
    }
}

} // namespace

void LoadDisplayedEvents(Review& review, Files& files, const Config& config, const std::string& cruise,
                         const CurrentStation& current)
{
    BlankDataRows(review.rows);
    review.NextGridRow = 0;
    review.LastEventLine.clear();

    const std::string path = CruiseFile(config.DataDirectory, cruise, "Events.csv");
    if (!files.exists(path))
        return;
    std::string text;
    try {
        text = files.readAll(path);
    } catch (const FileError&) {
        return;
    }

    review.LastEventLine = LastEventLineOf(text);
    const RowFields last = RecordOfRow(review.LastEventLine);

    const std::string& mode = review.DisplayMode;
    if (mode == "LASTEVENT")
        AddRow(review, ViewsOf(last), kLastEventForm);
    else if (mode == "LASTSTA")
        AddStationEvents(review, text,
                         {SingleValue(last[kStandardLineField]), SingleValue(last[kStandardStationField])}, kListForm);
    else if (mode == "CURRENTSTA")
        AddStationEvents(review, text, {SingleValue(current.line), SingleValue(current.station)}, kCurrentStationForm);
    else if (mode == "ALLEVENTS")
        AddAllEvents(review, std::move(text));
}

} // namespace morvane
