#include "review/displayed_events.h"
#include "ground/cruise_files.h"

#include "ground/csv_row.h"
#include "ground/event_table.h"
#include "ground/formats.h"
#include "review/displayed_events_menu.h"
#include "review/event_log_rows.h"
#include "ground/text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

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

// Writes the line's fields into the next free row; the grid grows rather
// than let a row fall off its end.
void AddRow(App& app, const EventFields& fields, const RowForm& form)
{
    Review& review = app.review;
    const int row = review.NextGridRow == 0 ? 1 : review.NextGridRow;
    EnsureEventLogRow(app, row);
    const auto& shown = GridColumnFields();
    std::array<std::string_view, kGridColumnCount> cells;
    for (std::size_t col = 0; col < cells.size(); ++col) {
        const std::size_t field = shown[col];
        cells[col] = fields[field];
        if (field == kLatitudeField)
            cells[col] = cells[col].substr(0, form.latChars);
        else if (field == kLongitudeField)
            cells[col] = cells[col].substr(0, form.lonChars);
        else if (field == kCommentField && !form.comments)
            cells[col] = {};
    }
    app.frmActivity.EventLog.setRowCells(row, cells);
    review.NextGridRow = row + 1;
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

void AddStationEvents(App& app, std::string_view text, LineStation where, const RowForm& form)
{
    RowFields unquoted;
    ForEachLine(text, [&](std::string_view line) {
        const EventFields fields = FieldsOfRow(line, unquoted);
        if (AtStation(fields, where))
            AddRow(app, fields, form);
    });
}

// Every event in file order, all of them: the grid grows past its design
// rows. The header is skipped; a shared log written without one keeps its
// first event.
void AddAllEvents(App& app, std::string_view text)
{
    // Sized once for every line, rather than grown as the rows come; the
    // line ends are searched for, not compared byte by byte.
    std::size_t lines = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1))
        ++lines;
    EnsureEventLogRow(app, static_cast<int>(std::min<std::size_t>(lines, std::numeric_limits<int>::max() / 2)));
    // The cells shown of an event take fewer bytes than its line.
    app.frmActivity.EventLog.reserveCells(text.size());
    bool first = true;
    RowFields unquoted;
    ForEachLine(text, [&](std::string_view line) {
        if (!std::exchange(first, false) || !line.starts_with(HeaderStart()))
            AddRow(app, FieldsOfRow(line, unquoted), kListForm);
    });
}

// Rows left from an earlier load of the window (after the configuration
// editor) go, so that every row past NextGridRow is empty.
void BlankDataRows(Grid& grid)
{
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            if (!grid.cell(row, col).empty())
                grid.setCell(row, col, "");
}

} // namespace

void LoadDisplayedEvents(App& app)
{
    Review& review = app.review;
    FrmActivity& w = app.frmActivity;
    // The menu shows the mode this start uses.
    ShowDisplayMode(app);
    BlankDataRows(w.EventLog);
    review.NextGridRow = 0;
    review.LastEventLine.clear();

    const std::string path = CruiseFile(app.config.DataDirectory, w.Text1[0].text, "Events.csv");
    if (!app.ports.files.exists(path))
        return;
    std::string text;
    try {
        text = app.ports.files.readAll(path);
    } catch (const FileError&) {
        return;
    }

    review.LastEventLine = LastEventLineOf(text);
    const RowFields last = RecordOfRow(review.LastEventLine);

    const std::string& mode = review.DisplayMode;
    if (mode == "LASTEVENT")
        AddRow(app, ViewsOf(last), kLastEventForm);
    else if (mode == "LASTSTA")
        AddStationEvents(app, text, {SingleValue(last[kStandardLineField]), SingleValue(last[kStandardStationField])},
                         kListForm);
    else if (mode == "CURRENTSTA")
        AddStationEvents(app, text, {SingleValue(w.Combo3.text), SingleValue(w.Combo4.text)}, kCurrentStationForm);
    else if (mode == "ALLEVENTS")
        AddAllEvents(app, text);
}

} // namespace morvane
