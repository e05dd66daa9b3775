// Another program on a Windows computer that holds a file of the shared
// drive open as a spreadsheet or a reader of the last-event file does: for
// reading, letting others read but neither write nor replace it. Told on
// its standard input, one line at a time:
//   HOLD PATH   opens the file (letting go of one held before): HELD, or
//               NOT-HELD and Windows' error number
//   LET-GO      closes it: LET-GO
// It ends, letting go, at the end of its input.
#include <windows.h>

#include <iostream>
#include <string>

namespace {

std::wstring Wide(const std::string& utf8)
{
    std::wstring wide(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

} // namespace

int main()
{
    HANDLE held = INVALID_HANDLE_VALUE;
    const auto letGo = [&held] {
        if (held != INVALID_HANDLE_VALUE)
            ::CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
    };
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with("HOLD ")) {
            letGo();
            held = ::CreateFileW(Wide(line.substr(5)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
            if (held == INVALID_HANDLE_VALUE)
                std::cout << "NOT-HELD " << ::GetLastError() << std::endl;
            else
                std::cout << "HELD" << std::endl;
        } else if (line == "LET-GO") {
            letGo();
            std::cout << "LET-GO" << std::endl;
        }
    }
    letGo();
    return 0;
}
