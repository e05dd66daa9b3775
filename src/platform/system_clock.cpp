/*
 * Local time comes in whole seconds from the C library, elapsed time from the steady clock, which
 * does not jump when the computer's clock is set.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace morvane {

LocalTime SystemClock::now()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, so 124 and 1 mean February 2024.
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

std::chrono::milliseconds SystemClock::elapsed()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace morvane
