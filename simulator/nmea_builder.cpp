#include "nmea_builder.h"

#include <cmath>
#include <cstdio>

namespace gps_sim {

namespace {

constexpr long long kUnitsPerDegree = 60 * 10000;

// ddmm.mmmm (latitude, width 2) or dddmm.mmmm (longitude, width 3) and the
// hemisphere letter. Rounded on ten-thousandths of a minute, so 59.99996'
// becomes the next whole degree and never 60.0000'.
std::string Angle(double degrees, int width, char positive, char negative)
{
    const long long units = std::llround(std::fabs(degrees) * kUnitsPerDegree);
    const long long whole = units / kUnitsPerDegree;
    const long long rest = units % kUnitsPerDegree;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld%02lld.%04lld,%c", width, whole, rest / 10000, rest % 10000,
                  degrees < 0 ? negative : positive);
    return buffer;
}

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

std::string Checksum(std::string_view body)
{
    unsigned char sum = 0;
    for (const char c : body)
        sum ^= static_cast<unsigned char>(c);
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", sum);
    return buffer;
}

std::string Sentence(const std::string& body) { return "$" + body + "*" + Checksum(body); }

std::string GgaSentence(const Fix& fix, const std::string& talker)
{
    return Sentence(talker + "GGA," + TimeField(fix.utc) + "," + Angle(fix.latitude, 2, 'N', 'S') + "," +
                    Angle(fix.longitude, 3, 'E', 'W') +
                    (fix.valid ? ",1,08,1.0,5.0,M,-35.6,M,," : ",0,00,99.9,,M,,M,,"));
}

std::string RmcSentence(const Fix& fix, const std::string& talker)
{
    char motion[32];
    std::snprintf(motion, sizeof motion, "%.1f,%.1f", fix.knots, fix.course);
    return Sentence(talker + "RMC," + TimeField(fix.utc) + (fix.valid ? ",A," : ",V,") +
                    Angle(fix.latitude, 2, 'N', 'S') + "," + Angle(fix.longitude, 3, 'E', 'W') + "," + motion + "," +
                    DateField(fix.utc) + ",,," + (fix.valid ? "A" : "N"));
}

std::vector<std::string> ChatterSentences(const Fix& fix)
{
    std::vector<std::string> sentences;
    const char* constellations[] = {"GP", "GL", "GA", "GB"};
    for (const char* talker : constellations)
        for (int part = 1; part <= 4; ++part) {
            std::string body = std::string(talker) + "GSV,4," + std::to_string(part) + ",16";
            for (int k = 0; k < 4; ++k) {
                char satellite[24];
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
    sentences.push_back(Sentence("GNGLL," + Angle(fix.latitude, 2, 'N', 'S') + "," + Angle(fix.longitude, 3, 'E', 'W') +
                                 "," + time + ",A,A"));
    return sentences;
}

double SentenceDegrees(double degrees)
{
    const double units = static_cast<double>(std::llround(std::fabs(degrees) * kUnitsPerDegree));
    return (degrees < 0 ? -units : units) / kUnitsPerDegree;
}

std::string PositionFileText(const std::string& primary, const std::string& secondary)
{
    return "\"" + primary + "\r\"\r\n\"" + secondary + "\r\"\r\n";
}

} // namespace gps_sim
