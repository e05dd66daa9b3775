/*
 * Joins event fields into CSV rows and takes rows apart again. A row without a double quote is cut
 * at its commas into views that copy nothing; a row with one goes through the
 * character-by-character split into new strings. Either way the event readers fill the same
 * seventeen slots.
 */
#include "ground/csv_row.h"

#include "ground/comma_search.h"
#include "ground/text.h"

#include <algorithm>

namespace morvane {

namespace {

std::string CsvField(std::string_view text)
{
    std::string field = OneLine(text);
    // Line breaks are dealt with by now, so only commas and quotes call for quoting: 5" net, torn
    // is written "5"" net, torn".
    if (field.find_first_of(",\"") == std::string::npos)
        return field;
    return '"' + ReplaceAll(field, "\"", "\"\"") + '"';
}

} // namespace

std::string CsvRow(std::span<const std::string> fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += CsvField(fields[i]);
    }
    return row;
}

std::vector<std::string> SplitCsvRow(std::string_view row)
{
    // Starting with one field makes an empty row one empty field, and "a," two.
    std::vector<std::string> fields(1);
    bool quoted = false;
    // A quote opens quoting only as a field's first character; in 5"x it is kept as text.
    bool fieldStart = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < row.size() && row[i + 1] == '"')
                fields.back() += row[++i];
            else
                quoted = false;
        } else if (c == ',') {
            fields.emplace_back();
            fieldStart = true;
            continue;
        } else if (c == '"' && fieldStart) {
            quoted = true;
        } else {
            fields.back() += c;
        }
        fieldStart = false;
    }
    return fields;
}

std::optional<EventFields> PlainFieldsOfRow(std::string_view row)
{
    if (row.find('"') != std::string_view::npos)
        return std::nullopt;
    EventFields fields;
    std::size_t field = 0, start = 0;
    ForEachComma(row, [&](std::size_t comma) {
        fields[field++] = std::string_view(row.data() + start, comma - start);
        start = comma + 1;
        return field == fields.size();
    });
    // The text after the last comma is a field too, unless seventeen commas have already filled
    // the array.
    if (field < fields.size())
        fields[field] = row.substr(start);
    return fields;
}

EventFields FieldsOfRow(std::string_view row, RowFields& unquoted)
{
    if (const auto plain = PlainFieldsOfRow(row))
        return *plain;
    // The returned views point into `unquoted`, so it must outlive them and stay unchanged.
    unquoted = RecordOfRow(row);
    return ViewsOf(unquoted);
}

EventFields ViewsOf(const RowFields& record)
{
    EventFields fields;
    std::copy(record.begin(), record.end(), fields.begin());
    return fields;
}

RowFields RecordOfRow(std::string_view row)
{
    RowFields record;
    // Most rows quote nothing: their fields are cut out whole.
    if (const auto plain = PlainFieldsOfRow(row)) {
        std::copy(plain->begin(), plain->end(), record.begin());
        return record;
    }
    const auto fields = SplitCsvRow(row);
    for (std::size_t i = 0; i < record.size() && i < fields.size(); ++i)
        record[i] = fields[i];
    return record;
}

} // namespace morvane
