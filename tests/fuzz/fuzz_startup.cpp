// Start-up on any configuration file: the main window's whole load, Start
// and one recorded event. Start-up and recording write into the data
// folder and the program folder, so a configuration that could lead them
// off the test drives (a folder elsewhere, a ".." in a name) is set aside.
#include "fuzz_logger.h"
#include "flows/main_buttons.h"
#include "ground/text.h"

using namespace morvane;

namespace {

bool OnTestDrives(const std::string& folder)
{
    const std::string path = Trim(folder);
    return path.starts_with("C:\\") || path.starts_with("Q:\\");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzzing::Bytes(data, size);
    if (bytes.find("..") != std::string::npos)
        return -1;
    auto lines = SplitLines(bytes);
    if (lines.size() < 4 || !OnTestDrives(lines[2]) || !OnTestDrives(lines[3]))
        return -1;
    fuzzing::FuzzLogger t;
    t.drives.write("C:\\Morvane\\Morvane.cfg", bytes);
    t.dialogs.answeredYes.insert("Navigation fields not updated!");
    t.load();
    Command1_Click(t.app, 0);
    Command1_Click(t.app, 0);
    return 0;
}
