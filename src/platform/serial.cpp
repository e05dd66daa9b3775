/*
 * An entry in comPorts wins over the system's own name; ttyS numbers start at 0, so port 1 gives
 * /dev/ttyS0.
 */
#include "platform/serial.h"

namespace morvane {

std::string SerialDevice(const std::map<int, std::string>& comPorts, int port)
{
    if (const auto mapped = comPorts.find(port); mapped != comPorts.end())
        return mapped->second;
#ifdef _WIN32
    return "COM" + std::to_string(port);
#else
    return "/dev/ttyS" + std::to_string(port - 1);
#endif
}

} // namespace morvane
