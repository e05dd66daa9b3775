/*
 * Counts the write points passed, in one atomic counter shared by all threads, and kills the
 * process when the count reaches MORVANE_CRASH_AT.
 */
#include "platform/crash_points.h"

#include <atomic>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace morvane {

namespace {

std::atomic<long> passed{0};

// The write point to die at; 0 for none.
long CrashAt()
{
    // Read once, at the first call; 0 matches no point, as CrashPoint counts up before it
    // compares.
    static const long at = [] {
        const char* text = std::getenv("MORVANE_CRASH_AT");
        return text ? std::strtol(text, nullptr, 10) : 0L;
    }();
    return at;
}

[[noreturn]] void KillThisProcess()
{
#ifdef _WIN32
    ::TerminateProcess(::GetCurrentProcess(), 137);
#else
    ::kill(::getpid(), SIGKILL);
#endif
    std::abort();
}

} // namespace

void CrashPoint()
{
    if (++passed == CrashAt())
        KillThisProcess();
}

long CrashPointsPassed() { return passed; }

} // namespace morvane
