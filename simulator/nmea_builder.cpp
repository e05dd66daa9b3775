/*
 * Turns a Fix into NMEA sentences and into the text of the position file. Each sentence builder
 * joins fields from the shared time, date and angle helpers, and Sentence adds the dollar sign and
 * checksum. The fix's precision sets the decimals of minutes and, above 4, selects the fuller
 * survey-grade fields. No state is kept between calls, so they can be made in any order.
 */
#include "nmea_builder.h"

#include <cmath>
#include <cstdio>

namespace gps_sim {

namespace {

// The units of a minute at `precision` decimals: 10^precision.
long long MinuteUnits(int precision)
{
    // A precision of 4 gives 10000; 0 gives 1.
    long long units = 1;
    for (int k = 0; k < precision; ++k)
        units *= 10;
    return units;
}

// ddmm.mmmm (latitude, width 2) or dddmm.mmmm (longitude, width 3), with
// the fix's decimals of minutes, and the hemisphere letter. Rounded on the
// last decimal, so 59.99996' becomes the next whole degree and never 60'.
std::string Angle(const Fix& fix, double degrees, int width, char positive, char negative)
{
    // At precision 4 a degree has 600000 units. 32.875 becomes 19725000 units, that is 32 whole
    // degrees and 525000 left over, which splits into 52 minutes and 5000: "3252.5000,N". The sign
    // survives only in the letter.
    const long long perMinute = MinuteUnits(fix.precision);
    const long long perDegree = 60 * perMinute;
    const long long units = std::llround(std::fabs(degrees) * static_cast<double>(perDegree));
    const long long whole = units / perDegree;
    const long long rest = units % perDegree;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%0*lld%02lld.%0*lld,%c", width, whole, rest / perMinute, fix.precision,
                  rest % perMinute, degrees < 0 ? negative : positive);
    return buffer;
}

// An RTK receiver, by its precision: it writes more of every field.
bool SurveyGrade(const Fix& fix) { return fix.precision > 4; }

// Hundredths are cut off and not rounded, so 987 ms gives 98 and the field can never reach 100.
// 18:30:01.250 gives "183001.25".
std::string TimeField(std::chrono::sys_time<std::chrono::milliseconds> utc)
{
    using namespace std::chrono;
    const hh_mm_ss hms{utc - floor<days>(utc)};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d%02d%02d.%02d", static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()),
                  static_cast<int>(hms.subseconds().count() / 10));
    return buffer;
}

// Day, month and two-digit year: 23 December 2026 gives "231226".
std::string DateField(std::chrono::sys_time<std::chrono::milliseconds> utc)
{
    using namespace std::chrono;
    const year_month_day ymd{floor<days>(utc)};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u%02u%02d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()) % 100);
    return buffer;
}

} // namespace

// XOR of all characters of the body, as two capital hex digits with a leading zero: a sum of 5
// gives "05".
std::string Checksum(std::string_view body)
{
    unsigned char sum = 0;
    for (const char c : body)
        sum ^= static_cast<unsigned char>(c);
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", sum);
    return buffer;
}

// The body must come without "$", "*" or line end, as the checksum covers just what is passed;
// Make adds the CR LF.
std::string Sentence(const std::string& body) { return "$" + body + "*" + Checksum(body); }

std::string GgaSentence(const Fix& fix, const std::string& talker)
{
    // Validity is tested before grade, so a survey-grade receiver without a fix also gets the
    // no-fix fields. The position is still written in that case.
    return Sentence(talker + "GGA," + TimeField(fix.utc) + "," + Angle(fix, fix.latitude, 2, 'N', 'S') + "," +
                    Angle(fix, fix.longitude, 3, 'E', 'W') +
                    (!fix.valid         ? ",0,00,99.9,,M,,M,,"
                     : SurveyGrade(fix) ? ",4,24,0.5,5.013,M,-35.622,M,1.0,0001" // RTK fixed, its base station
                                        : ",1,08,1.0,5.0,M,-35.6,M,,"));
}

std::string RmcSentence(const Fix& fix, const std::string& talker)
{
    char motion[32];
    // 10.5 knots on course 182 reads "10.500,182.00" at survey grade and "10.5,182.0" otherwise.
    std::snprintf(motion, sizeof motion, SurveyGrade(fix) ? "%.3f,%.2f" : "%.1f,%.1f", fix.knots, fix.course);
    // Survey-grade: the magnetic variation, the RTK mode and the navigation
    // status of NMEA 4.1.
    const std::string tail = !fix.valid ? ",,,N" : SurveyGrade(fix) ? ",11.9,E,R,S" : ",,,A";
    return Sentence(talker + "RMC," + TimeField(fix.utc) + (fix.valid ? ",A," : ",V,") +
                    Angle(fix, fix.latitude, 2, 'N', 'S') + "," + Angle(fix, fix.longitude, 3, 'E', 'W') + "," +
                    motion + "," + DateField(fix.utc) + tail);
}

// Gives 23 sentences: 16 GSV, 4 GSA and one each of GST, VTG and GLL. Satellites and accuracies
// are made up; only time, position and motion come from the fix.
std::vector<std::string> ChatterSentences(const Fix& fix)
{
    std::vector<std::string> sentences;
    const char* constellations[] = {"GP", "GL", "GA", "GB"};
    for (const char* talker : constellations)
        for (int part = 1; part <= 4; ++part) {
            std::string body = std::string(talker) + "GSV,4," + std::to_string(part) + ",16";
            for (int k = 0; k < 4; ++k) {
                char satellite[24];
                // Numbers run from 1 to 16 over the four parts, matching the total of 16 in the
                // body. Part 2 starts with 5, which gives ",05,35,115,35"; the remainders keep
                // each field within its width.
                const int prn = (part - 1) * 4 + k + 1;
                std::snprintf(satellite, sizeof satellite, ",%02d,%02d,%03d,%02d", prn, (prn * 7) % 90,
                              (prn * 23) % 360, 30 + prn % 20);
                body += satellite;
            }
            sentences.push_back(Sentence(body));
        }
    for (const char* system : {"1", "2", "3", "4"})
        sentences.push_back(
            Sentence(std::string("GNGSA,A,3,01,02,03,04,05,06,07,08,09,10,11,12,1.6,0.8,1.4,") + system));
    const std::string time = TimeField(fix.utc);
    sentences.push_back(Sentence("GNGST," + time + ",1.2,0.8,0.6,45.0,0.9,0.7,1.5"));
    char motion[48];
    std::snprintf(motion, sizeof motion, "%.1f,T,,M,%.1f,N,%.1f,K,A", fix.course, fix.knots, fix.knots * 1.852);
    sentences.push_back(Sentence(std::string("GNVTG,") + motion));
    sentences.push_back(Sentence("GNGLL," + Angle(fix, fix.latitude, 2, 'N', 'S') + "," +
                                 Angle(fix, fix.longitude, 3, 'E', 'W') + "," + time + ",A,A"));
    return sentences;
}

// Repeats the rounding of Angle, so the result is the value its text stands for: 32.87500049 at
// precision 4 is 19725000.29 units, rounded to 19725000, and comes back as 32.875.
double SentenceDegrees(double degrees, int precision)
{
    const double perDegree = static_cast<double>(60 * MinuteUnits(precision));
    const double units = static_cast<double>(std::llround(std::fabs(degrees) * perDegree));
    return (degrees < 0 ? -units : units) / perDegree;
}

std::string PositionFileText(const std::string& primary, const std::string& secondary)
{
    // Each sentence is quoted with a CR inside the closing quote, and a CR LF follows outside it.
    return "\"" + primary + "\r\"\r\n\"" + secondary + "\r\"\r\n";
}

} // namespace gps_sim
