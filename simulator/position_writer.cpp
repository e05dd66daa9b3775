/*
 * Puts text into a file by way of a temporary file and a rename, and makes up reproducible garbage
 * to feed a reader.
 */
#include "position_writer.h"

#include <fstream>
#include <random>
#include <system_error>

namespace gps_sim {

bool WriteAtomically(const std::filesystem::path& file, const std::string& text, std::string& error)
{
    std::filesystem::path temporary = file;
    // The suffix keeps the temporary file in the target's directory, so the rename does not have
    // to cross file systems.
    temporary += ".sim-new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        // Checked after close, since buffered data may fail only when flushed; a failed open shows
        // here too.
        if (!out) {
            error = "cannot write " + temporary.string();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot rename " + temporary.string() + " to " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::string BrokenText(std::uint32_t seed)
{
    std::mt19937 generator(seed);
    std::string junk;
    for (int k = 0; k < 120; ++k) {
        const char c = static_cast<char>(generator() & 0xFF);
        // Without this swap the random bytes could begin a sentence of their own.
        junk += c == '$' ? '#' : c;
    }
    return junk + "\r\n$GPGG,1830\r\n\"$GPR\r\"\r\n" + std::string(2000, 'x') + "\r\n";
}

} // namespace gps_sim
