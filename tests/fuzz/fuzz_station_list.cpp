// The station list (StationList113.csv) loaded into the viewer from the
// File menu, then a station of it picked by hand for its position.
#include "fuzz_logger.h"
#include "flows/line_sta_pickers.h"
#include "flows/station_list_window.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzLogger t;
    t.drives.write("C:\\Morvane\\StationList113.csv", fuzzing::Bytes(data, size));
    t.configure();
    mnuStaList_Click(t.app);
    const auto& first = t.app.survey.StationTable[1];
    t.app.nav.PositionSource = "SELECT";
    t.app.frmActivity.Combo3.text = first[0];
    t.app.frmActivity.Combo4.text = first[1];
    Combo4_Change(t.app);
    return 0;
}
