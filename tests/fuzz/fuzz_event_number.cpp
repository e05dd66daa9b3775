// The shared event-number file at Start, at the poll, before the grid row,
// at the commit of an event and at Clear Last.
#include "flows/event_number_box.h"
#include "fuzz_logger.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    const std::string path = "Q:\\Events\\EventNumber.txt";
    const std::string bytes = fuzzing::Bytes(data, size);
    t.drives.write(path, bytes);
    t.configure();
    TakeEventNumberAtStart(t.app);
    (void)PollEventNumber(t.app);
    RefreshEventNumber(t.app);
    t.drives.write(path, bytes);
    try {
        CommitEventNumber(t.app, [](bool) {});
    } catch (const FileError&) {
        // The recorder's retry takes this path; a garbled file is one.
    }
    t.drives.write(path, bytes);
    RollBackEventNumber(t.app);
    return 0;
}
