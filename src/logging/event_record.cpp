#include "logging/event_record.h"

#include "ground/formats.h"
#include "ground/text.h"

namespace morvane {

const char* const kEventLogHeader =
    "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DateLoc,TimeLoc,DecLat,DecLon,Activity,Event,Operator,DateUTC,"
    "TimeUTC,Comments,Ord_Occ";
const char* const kListLogHeader =
    "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DatePST,TimePST,DecLat,DecLon,Activity,Event,Operator,DateUTC,"
    "TimeUTC,Comments,Ord_Occ";

namespace {

// Text typed into a cell shows as typed in the browser and cannot end the table.
std::string HtmlText(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::string LogComment(const App& app, CommentForm form)
{
    const FrmActivity& w = app.frmActivity;
    const bool prefixed = Contains(w.txtComments.text, "Comments:");
    const std::string typed = prefixed ? Trim(ReplaceAll(w.txtComments.text, "Comments:", "")) : "";
    const std::string utc = w.Check2.value ? ";" + w.Text1[6].text + ";" : "";
    if (form == CommentForm::Local)
        return prefixed ? typed : utc;
    return typed + utc;
}

std::string LastPositionText(const Nav& nav, int axis)
{
    return nav.LastPosition ? FormatNumber((*nav.LastPosition)[static_cast<std::size_t>(axis)], "00.000000") : "";
}

EventRecord AssembleRecord(const App& app, PositionForm position, const std::string& comment)
{
    const FrmActivity& w = app.frmActivity;
    const bool last = position == PositionForm::LastPosition;
    return {w.Text1[0].text,
            w.Text1[5].text,
            w.Combo3.text,
            w.Combo4.text,
            app.survey.CalculatedLine,
            app.survey.CalculatedStation,
            app.nav.LogDate,
            app.nav.LogTime,
            last ? LastPositionText(app.nav, 0) : w.Text1[3].text,
            last ? LastPositionText(app.nav, 1) : w.Text1[4].text,
            app.events.RecordActivity,
            Trim(w.Combo1.text),
            Trim(w.Combo2.text),
            app.nav.UtcDate,
            app.nav.UtcTime,
            comment,
            app.recording.OrderOccupied};
}

std::string HtmlRow(const EventRecord& record)
{
    static const int cells[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::string row = "<TR ALIGN=RIGHT><TD>";
    bool first = true;
    for (const int field : cells) {
        row += (first ? "" : "</TD><TD>") + HtmlText(OneLine(record[static_cast<std::size_t>(field)]));
        first = false;
    }
    return row + "</TD></TR>";
}

std::string WithEventNumber(const std::string& row, bool html, const std::string& number)
{
    if (!html) {
        const std::vector<std::string> fields = SplitCsvRow(row);
        if (fields.size() < 2)
            return row;
        std::vector<std::string> numbered = fields;
        numbered[1] = number;
        return CsvRow(numbered);
    }
    // A cell's text never holds the markup between two cells: it is written as text.
    const std::string_view between = "</TD><TD>";
    const auto start = row.find(between);
    if (start == std::string::npos)
        return row;
    const auto from = start + between.size();
    const auto to = row.find("</TD>", from);
    return row.substr(0, from) + number + (to == std::string::npos ? "" : row.substr(to));
}

} // namespace morvane
