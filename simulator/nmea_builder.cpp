#include "nmea_builder.h"

#include <cmath>
#include <cstdio>

namespace gps_sim {

namespace {

// ddmm.mmmm (latitude, width 2) or dddmm.mmmm (longitude, width 3) and the
// hemisphere letter. Rounded on ten-thousandths of a minute, so 59.99996'
// becomes the next whole degree and never 60.0000'.
std::string Angle(double degrees, int width, char positive, char negative)
{
    const long long units = std::llround(std::fabs(degrees) * 60 * 10000);
    const long long whole = units / (60 * 10000);
    const long long rest = units % (60 * 10000);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld%02lld.%04lld,%c", width, whole, rest / 10000, rest % 10000,
                  degrees < 0 ? negative : positive);
    return buffer;
}

std::string TimeField(std::chrono::sys_seconds utc)
{
    using namespace std::chrono;
    const hh_mm_ss hms{utc - floor<days>(utc)};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d%02d%02d.00", static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return buffer;
}

std::string DateField(std::chrono::sys_seconds utc)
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

std::string GgaSentence(const Fix& fix)
{
    return Sentence("GPGGA," + TimeField(fix.utc) + "," + Angle(fix.latitude, 2, 'N', 'S') + "," +
                    Angle(fix.longitude, 3, 'E', 'W') + ",1,08,1.0,5.0,M,-35.6,M,,");
}

std::string RmcSentence(const Fix& fix)
{
    char motion[32];
    std::snprintf(motion, sizeof motion, "%.1f,%.1f", fix.knots, fix.course);
    return Sentence("GPRMC," + TimeField(fix.utc) + ",A," + Angle(fix.latitude, 2, 'N', 'S') + "," +
                    Angle(fix.longitude, 3, 'E', 'W') + "," + motion + "," + DateField(fix.utc) + ",,,A");
}

std::string PositionFileText(const std::string& primary, const std::string& secondary)
{
    return "\"" + primary + "\r\"\r\n\"" + secondary + "\r\"\r\n";
}

} // namespace gps_sim
