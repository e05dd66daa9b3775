#pragma once

#include "ground/csv_row.h"
#include "ground/event.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// How an export writes a field's value.
enum class ExportValue { Text, WholeNumber, Degrees };

// One field of the seventeen of a log row, Cruise to Ord_Occ, in row order.
struct EventColumn {
    const char* name;         // the event log's header and the exports' property
    const char* listName;     // the list log's header
    std::string Event::*text; // none for the position's axes
    int axis;                 // 0 latitude, 1 longitude, -1 none
    bool html;                // a cell of the HTML logs' rows
    int gridColumn;           // the column of the events grid; -1 none
    ExportValue value;
};

// The one layout of an event: the CSV logs' fields in their order, and
// which of them the HTML logs, the grid and the exports show.
constexpr std::size_t kEventFieldCount = 17;
extern const std::array<EventColumn, kEventFieldCount> kEventColumns;
constexpr int kGridColumnCount = 10;

// Where a named field stands in a row.
enum EventField : std::size_t {
    kCruiseField,
    kNumberField,
    kStandardLineField,
    kStandardStationField,
    kCalculatedLineField,
    kCalculatedStationField,
    kLocalDateField,
    kLocalTimeField,
    kLatitudeField,
    kLongitudeField,
    kActivityField,
    kEventField,
    kInitialsField,
    kUtcDateField,
    kUtcTimeField,
    kCommentField,
    kOrderOccupiedField
};

// The row field each grid column shows, Evt# to Comments.
const std::array<std::size_t, kGridColumnCount>& GridColumnFields();

// The header lines of new logs: the event log's ("DateLoc,TimeLoc") and
// the list log's ("DatePST,TimePST").
const std::string& EventLogHeader();
const std::string& ListLogHeader();

// A field's text; the position as the form writes it.
std::string FieldText(const Event& event, std::size_t field, FixForm form);

// The seventeen fields of the event, and its CSV row (see CsvRow).
RowFields FieldsOfEvent(const Event& event, FixForm form);
std::string EventCsvRow(const Event& event, FixForm form);

// The event of seventeen texts in row order, its position as written.
Event EventOfFields(const RowFields& fields);
// The event of a row of the CSV logs: fields the row lacks are empty;
// fields past the seventeenth, which an older logger wrote for a comma
// typed into a field, are dropped.
Event EventOfRow(std::string_view row);

// The cells of the event's grid row.
std::array<std::string, kGridColumnCount> GridCells(const Event& event, FixForm form);
// The event of a grid row's cells, its position as written; the fields the
// grid does not show are empty.
Event EventOfGridCells(const std::array<std::string, kGridColumnCount>& cells);

} // namespace morvane
