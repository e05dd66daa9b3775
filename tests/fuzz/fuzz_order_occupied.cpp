// The shared order-occupied file (Q:\Events\OrderOcc.txt) at start-up and
// as each station is occupied.
#include "fuzz_logger.h"
#include "flows/order_occupied_shown.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    const std::string path = "Q:\\Events\\OrderOcc.txt";
    const std::string bytes = fuzzing::Bytes(data, size);
    t.drives.write(path, bytes);
    t.configure();
    LoadOrderOccupied(t.app);
    t.drives.write(path, bytes);
    AdvanceOrderOccupied(t.app);
    AdvanceOrderOccupied(t.app);
    return 0;
}
