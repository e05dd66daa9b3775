/*
 * Converts events to and from log rows and grid rows by walking one table, whose entries tie a row
 * field to a member of Event, its header names and its grid column. The two position fields have
 * no such member: they are written through FixText and read through FixOfText, as live from a log
 * and as manual from the grid, unless the texts mark a missing position.
 */
#include "ground/event_table.h"

#include "ground/csv_row.h"

namespace morvane {

// An entry's place is its field number, so the order must match EventField. The grid columns 0 to
// 9 must each appear once; Event stands after the position here but before it in the grid.
const std::array<EventColumn, kEventFieldCount> kEventColumns = {{
    {"Cruise", "Cruise", &Event::cruise, -1, true, -1, ExportValue::Text},
    {"Event#", "Event#", &Event::number, -1, true, 0, ExportValue::WholeNumber},
    {"StndLine", "StndLine", &Event::standardLine, -1, true, 1, ExportValue::Text},
    {"StndSta", "StndSta", &Event::standardStation, -1, true, 2, ExportValue::Text},
    {"CalcLine", "CalcLine", &Event::calculatedLine, -1, false, -1, ExportValue::Text},
    {"CalcSta", "CalcSta", &Event::calculatedStation, -1, false, -1, ExportValue::Text},
    {"DateLoc", "DatePST", &Event::localDate, -1, true, 3, ExportValue::Text},
    {"TimeLoc", "TimePST", &Event::localTime, -1, true, 4, ExportValue::Text},
    {"DecLat", "DecLat", nullptr, 0, true, 6, ExportValue::Degrees},
    {"DecLon", "DecLon", nullptr, 1, true, 7, ExportValue::Degrees},
    {"Activity", "Activity", &Event::activity, -1, true, -1, ExportValue::Text},
    {"Event", "Event", &Event::event, -1, true, 5, ExportValue::Text},
    {"Operator", "Operator", &Event::initials, -1, true, 8, ExportValue::Text},
    {"DateUTC", "DateUTC", &Event::utcDate, -1, true, -1, ExportValue::Text},
    {"TimeUTC", "TimeUTC", &Event::utcTime, -1, true, -1, ExportValue::Text},
    {"Comments", "Comments", &Event::comment, -1, true, 9, ExportValue::Text},
    {"Ord_Occ", "Ord_Occ", &Event::orderOccupied, -1, true, -1, ExportValue::WholeNumber},
}};

namespace {

std::string Header(const char* EventColumn::*name)
{
    std::string header;
    // The comma depends on the header so far being non-empty, so the first name must not be blank.
    for (const EventColumn& column : kEventColumns)
        header += (header.empty() ? "" : ",") + std::string(column.*name);
    return header;
}

// The event's fields with the position's two left empty, for EventOfFields.
Event TextsOf(const RowFields& fields)
{
    Event event;
    // Latitude and longitude have a null member pointer, which must not be applied, so they are
    // skipped.
    for (std::size_t f = 0; f < kEventFieldCount; ++f)
        if (kEventColumns[f].text)
            event.*kEventColumns[f].text = fields[f];
    return event;
}

} // namespace

const std::array<std::size_t, kGridColumnCount>& GridColumnFields()
{
    // Turns the table's grid numbers round, once, on the first call: column 5 gives field 11
    // (Event) and column 6 gives field 8 (DecLat).
    static const auto fields = [] {
        std::array<std::size_t, kGridColumnCount> of{};
        for (std::size_t f = 0; f < kEventFieldCount; ++f)
            if (kEventColumns[f].gridColumn >= 0)
                of[static_cast<std::size_t>(kEventColumns[f].gridColumn)] = f;
        return of;
    }();
    return fields;
}

const std::string& EventLogHeader()
{
    static const std::string header = Header(&EventColumn::name);
    return header;
}

const std::string& ListLogHeader()
{
    static const std::string header = Header(&EventColumn::listName);
    return header;
}

std::string FieldText(const Event& event, std::size_t field, FixForm form)
{
    const EventColumn& column = kEventColumns[field];
    // The axis means something only without a text member; `field` is not checked and must be
    // below seventeen.
    return column.text ? event.*column.text : FixText(event.position, column.axis, form);
}

RowFields FieldsOfEvent(const Event& event, FixForm form)
{
    RowFields fields;
    for (std::size_t f = 0; f < kEventFieldCount; ++f)
        fields[f] = FieldText(event, f, form);
    return fields;
}

std::string EventCsvRow(const Event& event, FixForm form) { return CsvRow(FieldsOfEvent(event, form)); }

Event EventOfFields(const RowFields& fields)
{
    Event event = TextsOf(fields);
    // A logged position was the event's own when it was written.
    event.position = FixOfText(fields[kLatitudeField], fields[kLongitudeField], FixStatus::Live);
    return event;
}

Event EventOfRow(std::string_view row) { return EventOfFields(RecordOfRow(row)); }

std::array<std::string, kGridColumnCount> GridCells(const Event& event, FixForm form)
{
    std::array<std::string, kGridColumnCount> cells;
    for (std::size_t col = 0; col < cells.size(); ++col)
        cells[col] = FieldText(event, GridColumnFields()[col], form);
    return cells;
}

Event EventOfGridCells(const std::array<std::string, kGridColumnCount>& cells)
{
    RowFields fields;
    // The same map as in GridCells, read the other way, puts the cells back into their row slots.
    for (std::size_t col = 0; col < cells.size(); ++col)
        fields[GridColumnFields()[col]] = cells[col];
    Event event = TextsOf(fields);
    event.position = FixOfText(fields[kLatitudeField], fields[kLongitudeField], FixStatus::Manual);
    return event;
}

} // namespace morvane
