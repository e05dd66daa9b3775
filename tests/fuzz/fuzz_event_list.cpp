// The event list (LabEvents.txt) at start-up, from the menu and after a
// mode switch into the check boxes.
#include "flows/event_list_loads.h"
#include "fuzz_logger.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    const std::string path = "C:\\Morvane\\LabEvents.txt";
    t.drives.write(path, fuzzing::Bytes(data, size));
    t.configure();
    LoadEventListAtStartup(t.app);
    LoadEventList(t.app, path, "LabEvents.txt", SaveQuestion::Skip);
    t.app.events.CheckBoxMode = true;
    LoadEventOptions(t.app, path);
    return 0;
}
