/*
 * Turns an event and the last polled position into the text that log rows hold, and swaps the
 * event number in a row already built. HtmlRow passes a field through FieldText, OneLine and
 * HtmlText in that order, so markup typed by the operator ends up as plain text. WithEventNumber
 * relies on that escaping to find the number's cell.
 */
#include "logging/event_record.h"

#include "ground/csv_row.h"
#include "ground/event_table.h"
#include "ground/text.h"

namespace morvane {

namespace {

// Text typed into a cell shows as typed in the browser and cannot end the table.
std::string HtmlText(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

Fix PolledFix(const Nav& nav)
{
    return nav.LastFix ? *nav.LastFix : Fix{FixStatus::NoFix, 0, 0, std::array<std::string, 2>{}};
}

std::string LastPositionText(const Nav& nav, int axis) { return FixText(PolledFix(nav), axis, FixForm::Polled); }

std::string HtmlRow(const Event& event, FixForm form)
{
    std::string row = "<TR ALIGN=RIGHT>";
    for (std::size_t field = 0; field < kEventFieldCount; ++field)
        if (kEventColumns[field].html)
            row += "<TD>" + HtmlText(OneLine(FieldText(event, field, form))) + "</TD>";
    return row + "</TR>";
}

std::string WithEventNumber(const std::string& row, bool html, const std::string& number)
{
    if (!html) {
        const std::vector<std::string> fields = SplitCsvRow(row);
        // A row without a second field has no place for the number and comes back unchanged.
        if (fields.size() < 2)
            return row;
        std::vector<std::string> numbered = fields;
        numbered[kNumberField] = number;
        return CsvRow(numbered);
    }
    // A cell's text never holds the markup between two cells: it is written as text.
    const std::string_view between = "</TD><TD>";
    const auto start = row.find(between);
    if (start == std::string::npos)
        return row;
    // The first boundary between cells is where the second cell begins: with 12,
    // "<TD>A</TD><TD>0</TD>" becomes "<TD>A</TD><TD>12</TD>".
    const auto from = start + between.size();
    const auto to = row.find("</TD>", from);
    return row.substr(0, from) + number + (to == std::string::npos ? "" : row.substr(to));
}

} // namespace morvane
