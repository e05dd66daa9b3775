/*
 * Counts disk requests in one process-wide atomic, and looks up paths and makes folders through
 * std::filesystem, adding one request for each.
 */
#include "platform/native_file.h"

#include <atomic>

namespace morvane::native {

namespace {

std::atomic<long long> gRequests{0};

} // namespace

long long Requests() { return gRequests.load(); }

void Asked(int requests) { gRequests += requests; }

Kind Look(const std::filesystem::path& native, std::error_code& error)
{
    Asked();
    const auto status = std::filesystem::status(native, error);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
        // A missing path may arrive with an error set, but it is an answer, not a failure.
        error.clear();
        return Kind::Missing;
    case std::filesystem::file_type::directory:
        return Kind::Folder;
    case std::filesystem::file_type::none:
        return Kind::Unknown;
    default:
        return error ? Kind::Unknown : Kind::File;
    }
}

bool MakeFolder(const std::filesystem::path& native, std::error_code& error)
{
    Asked();
    if (std::filesystem::create_directory(native, error))
        return true;
    // An existing folder already gives false without an error; a file holding the name reports
    // one, cleared here to give the same result.
    if (error == std::errc::file_exists || error == std::errc::not_a_directory)
        error.clear();
    return false;
}

} // namespace morvane::native
