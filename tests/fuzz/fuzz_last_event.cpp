// Another computer's last event (Q:\Events\2612SHLastEvent.csv), adopted
// by the poll once the event-number file shows that it recorded.
#include "flows/event_number_box.h"
#include "fuzz_logger.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    t.load();
    TakeEventNumberAtStart(t.app);
    t.drives.write("Q:\\Events\\2612SHLastEvent.csv", fuzzing::Bytes(data, size));
    t.drives.write("Q:\\Events\\EventNumber.txt", "60\r\n");
    (void)PollEventNumber(t.app);
    // The same line again is no new event.
    (void)PollEventNumber(t.app);
    t.drives.write("Q:\\Events\\EventNumber.txt", "61\r\n");
    (void)PollEventNumber(t.app);
    return 0;
}
