#include "logging/html_log.h"

#include "ground/text.h"

namespace morvane {

namespace {

// The logs hold the bytes as typed on the ship's computers, whose code page
// is Windows-1252; a browser told so shows a typed degree sign or accent
// right. It follows the title, so the lines before it stay where older
// readers find them.
const char* const kCharacterSet = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">";

const char* const kTableStart = "<TABLE BORDER=1 CELLSPACING=1>\r\n"
                                "<TR><TH>STUDY<TH>Event#<TH>Line<TH>Sta<TH>PST_Date<TH>PST_Time<TH>Latitude"
                                "<TH>Longitude<TH>Activity<TH>Event<TH>Init.<TH>UTC_Date<TH>UTC_Time<TH>Comments"
                                "<TH>Ord_Occ";

// Enough of a log's end to see its last line.
constexpr std::size_t kTailBytes = 256;

// Whether the last line of the log ends its table or its page. A row that
// merely mentions the table end is a row.
bool TableClosed(std::string_view tail)
{
    const auto end = tail.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos)
        return false;
    tail = tail.substr(0, end + 1);
    const auto lineStart = tail.find_last_of('\n');
    const std::string last = ToUpper(Trim(lineStart == std::string_view::npos ? tail : tail.substr(lineStart + 1)));
    return last.starts_with("</TABLE") || last == "</BODY>" || last == "</HTML>";
}

} // namespace

std::string HtmlLogHead(const std::string& project, const std::string& cruise)
{
    const std::string title = project + " " + cruise + " EVENT LOG";
    return "<HTML>\r\n<HEAD>\r\n<TITLE>" + title + "</TITLE>\r\n" + kCharacterSet + "\r\n</HEAD>\r\n<BODY>\r\n" +
           "<H2><CENTER>" + title + "</CENTER></H2>\r\n" + kTableStart;
}

std::string HtmlRowAfter(std::string_view tail, const std::string& row)
{
    return TableClosed(tail) ? std::string(kTableStart) + "\r\n" + row + "\r\n" : row + "\r\n";
}

void AddHtmlRows(Files& files, const std::string& path, const std::vector<std::string>& rows,
                 const std::string& project, const std::string& cruise)
{
    if (rows.empty())
        return;
    std::string tail;
    try {
        tail = files.readTail(path, kTailBytes);
    } catch (const FileError& e) {
        // A new log: its head comes with the first row.
        if (e.fault() != FileFault::NotFound)
            throw;
    }
    std::string content = HtmlRowAfter(tail, rows.front());
    for (std::size_t i = 1; i < rows.size(); ++i)
        content += rows[i] + "\r\n";
    files.append(path, content, HtmlLogHead(project, cruise));
}

} // namespace morvane
