#include "ground/csv_row.h"

#include "ground/text.h"

#include <algorithm>

namespace morvane {

namespace {

std::string CsvField(std::string_view text)
{
    std::string field = OneLine(text);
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
    std::vector<std::string> fields(1);
    bool quoted = false;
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
    // One pass: a start-up reads every row of the cruise so.
    EventFields fields;
    std::size_t field = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '"')
            return std::nullopt;
        if (row[i] == ',' && field < fields.size()) {
            fields[field++] = row.substr(start, i - start);
            start = i + 1;
        }
    }
    if (field < fields.size())
        fields[field] = row.substr(start);
    return fields;
}

EventRecord RecordOfRow(std::string_view row)
{
    EventRecord record;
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
