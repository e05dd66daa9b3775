/*
 * Lays out the drives of a cruise under way, with logs of a chosen length whose rows differ only
 * in their event number. Row supplies both the CSV and the HTML builder, so the two forms carry
 * the same data. PrepareCruise copies the start-up fixture first, because it then rewrites the
 * configuration that came with it.
 */
#include "cruise_fixture.h"

#include "ground/text.h"
#include "logging/html_log.h"

#include <filesystem>

namespace morvane::testing {

namespace {

const char* const kHeader = "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DateLoc,TimeLoc,DecLat,DecLon,"
                            "Activity,Event,Operator,DateUTC,TimeUTC,Comments,Ord_Occ\r\n";

// The 17 fields follow the order of kHeader. No value may contain a comma, since HtmlLog turns
// every comma into a cell boundary.
std::string Row(int number)
{
    return "2612SH," + std::to_string(number) +
           ",93.3,26.7,93.8,26.6,23-Dec-2026,10:30:04,32.868725,-117.242798,CTD,"
           "CTD DEPLOYED,JRB,23-Dec-2026,18:30:00,calm,1";
}

std::string HtmlLog(int rows)
{
    std::string log = HtmlLogHead("Pelorin", "2612SH") + "\r\n";
    for (int i = 1; i <= rows; ++i)
        log += "<TR ALIGN=RIGHT><TD>" + ReplaceAll(Row(i), ",", "</TD><TD>") + "</TD></TR>\r\n";
    return log;
}

std::string CruiseLog(int rows)
{
    std::string log = kHeader;
    // A row with a one-digit number is 122 characters with its line end, so 120 is a close
    // estimate; the string still grows past it when needed.
    log.reserve(static_cast<std::size_t>(rows) * 120);
    for (int i = 1; i <= rows; ++i)
        log += Row(i) + "\r\n";
    return log;
}

} // namespace

void PrepareCruise(testing::TempDrives& drives, int logRows, const std::string& displayMode)
{
    drives.copyFixture("startup", "C:\\Morvane\\");
    const std::string cfg = drives.read("C:\\Morvane\\Morvane.cfg");
    drives.write("C:\\Morvane\\Morvane.cfg", ReplaceAll(cfg, "\r\nLASTEVENT\r\n", "\r\n" + displayMode + "\r\n"));
    std::filesystem::create_directories(drives.native("Q:\\Events\\"));
    drives.write("Q:\\Events\\EventNumber.txt", std::to_string(logRows) + "\r\n");
    drives.copyFixture("nav", "Q:\\Events\\");
    drives.write("Q:\\Events\\CurrPos.txt", drives.read("Q:\\Events\\gga_rmc.txt"));
    // Without rows no log exists at all, not even one with only a header, while the event-number
    // file already holds 0.
    if (logRows == 0)
        return;
    const std::string log = CruiseLog(logRows);
    for (const char* path : {"C:\\Morvane\\2612SHEvents.csv", "C:\\Morvane\\2612SHLab.csv",
                             "Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv"})
        drives.write(path, log);
    const std::string html = HtmlLog(logRows);
    drives.write("C:\\Morvane\\2612SHEvents.htm", html);
    drives.write("Q:\\Events\\2612SHEvents.htm", html);
}

} // namespace morvane::testing
