// The comment options file (CommentOpt.txt) as start-up reads it.
#include "flows/comment_box.h"
#include "fuzz_logger.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    const std::string path = "C:\\Morvane\\CommentOpt.txt";
    t.drives.write(path, fuzzing::Bytes(data, size));
    t.configure();
    try {
        ApplyCommentOptions(t.app, path);
    } catch (const FileError&) {
        // Too short a file is refused whole; start-up tries it again.
    }
    return 0;
}
