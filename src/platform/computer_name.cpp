#include "platform/computer_name.h"

#include <cctype>
#include <cerrno>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace morvane {

std::string ComputerName()
{
    char name[256] = {};
#ifdef _WIN32
    // Windows' own name of the computer; a letter beyond ASCII becomes '_'
    // below, as in any file name the logger makes of it.
    wchar_t wide[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(wide, &size))
        size = 0;
    for (DWORD i = 0; i < size; ++i)
        name[i] = wide[i] < 0x80 ? static_cast<char>(wide[i]) : '_';
#else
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

bool ProcessRuns(long pid)
{
#ifdef _WIN32
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
#else
    // A process of another user is there too, though it may not be signalled.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#endif
}

} // namespace morvane
