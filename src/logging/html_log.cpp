#include "logging/html_log.h"

#include "logging/cruise_logs.h"
#include "logging/shared_lock.h"
#include "ground/text.h"

#include <string_view>

namespace morvane {

namespace {

// The table end of the logger's own files stands alone on its line; a row
// that merely mentions it must not cut the log there.
bool IsTableEnd(const std::string& line) { return ToUpper(Trim(line)).rfind("</TABLE", 0) == 0; }

// The logs hold the bytes as typed on the ship's computers, whose code page
// is Windows-1252; a browser told so shows a typed degree sign or accent
// right. It follows the title, so the lines before it stay where older
// readers find them.
const char* const kCharacterSet = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">";

// How every log this logger writes ends, the line break of the last row
// included.
constexpr std::string_view kClosingLines = "\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n";

} // namespace

std::vector<std::string> HtmlLogLines(const std::optional<std::vector<std::string>>& existing, const std::string& row,
                                      const std::string& project, const std::string& cruise)
{
    std::vector<std::string> lines;
    if (existing) {
        for (const auto& line : *existing) {
            if (IsTableEnd(line))
                break;
            if (!Trim(line).empty())
                lines.push_back(line);
        }
    } else {
        const std::string title = project + " " + cruise + " EVENT LOG";
        lines = {"<HTML>",
                 "<HEAD>",
                 "<TITLE>" + title + "</TITLE>",
                 kCharacterSet,
                 "</HEAD>",
                 "<BODY>",
                 "<H2><CENTER>" + title + "</CENTER></H2>",
                 "<TABLE BORDER=1 CELLSPACING=1>",
                 "<TR><TH>STUDY<TH>Event#<TH>Line<TH>Sta<TH>PST_Date<TH>PST_Time<TH>Latitude<TH>Longitude<TH>Activity"
                 "<TH>Event<TH>Init.<TH>UTC_Date<TH>UTC_Time<TH>Comments<TH>Ord_Occ"};
    }
    lines.push_back(row);
    lines.insert(lines.end(), {"</TABLE>", "</BODY>", "</HTML>"});
    return lines;
}

void AddHtmlRow(App& app, const std::string& path, const std::string& row)
{
    Files& files = app.ports.files;
    const std::string& project = app.config.Settings[1];
    const std::string& cruise = app.frmActivity.Text1[0].text;
    if (!files.exists(path) && files.create(path, JoinCrLf(HtmlLogLines(std::nullopt, row, project, cruise))))
        return;
    // Under its lock, so that a row another computer adds meanwhile is not
    // lost. A log that ends as this logger leaves it gets the row in place of
    // its closing lines, followed by them, without reading the rest; any
    // other end (a crash in a write, a hand edit) is rebuilt from the whole.
    WithSharedLock(app, path, [&] {
        const std::string closing(kClosingLines);
        if (files.replaceEnd(path, closing, "\r\n" + row + closing))
            return;
        const auto existing = ReadLines(files, path);
        files.replace(path, JoinCrLf(HtmlLogLines(existing, row, project, cruise)));
    });
}

bool AppendHtmlRow(App& app, const std::string& path, const std::string& row)
{
    if (!app.ports.files.exists(path)) {
        try {
            AddHtmlRow(app, path, row);
            return true;
        } catch (const FileError&) {
            // The log could not be started; a row that another computer's
            // new log could not take is retried like any other failure.
            if (app.ports.files.exists(path))
                throw;
            app.ports.dialogs.show(Notice(SavedLocallyMessage(app, "htm")));
            return false;
        }
    }
    AddHtmlRow(app, path, row);
    return true;
}

} // namespace morvane
