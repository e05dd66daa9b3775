/*
 * Gives the process number and the computer's name, in which characters other than letters,
 * digits, hyphens and underscores become underscores.
 */
#include "ground/platform/computer_name.h"

#include <cctype>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace morvane {

std::string ComputerName()
{
    char name[256] = {};
#ifdef _WIN32
    DWORD size = sizeof name;
    if (!GetComputerNameA(name, &size))
        name[0] = '\0';
#else
    // The last byte is held back, so a name that fills the buffer still ends in the array's own
    // zero.
    if (::gethostname(name, sizeof name - 1) != 0)
        name[0] = '\0';
#endif
    std::string safe;
    for (const char* c = name; *c; ++c) {
        const auto u = static_cast<unsigned char>(*c);
        safe += std::isalnum(u) || u == '-' || u == '_' ? *c : '_';
    }
    return safe.empty() ? "PC" : safe;
}

long ProcessId()
{
#ifdef _WIN32
    return static_cast<long>(::_getpid());
#else
    return static_cast<long>(::getpid());
#endif
}

} // namespace morvane
