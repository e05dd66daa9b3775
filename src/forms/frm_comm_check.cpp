/*
 * Builds the design state of the GPS settings window: the constructor sets up the controls with
 * their names, captions, places and starting values, and controls() lists them for code that walks
 * them all. Places are in pixels, and those of controls inside a frame count from the frame's own
 * corner. The option groups go through one helper that stacks the buttons a row each and selects
 * the starting choice, so a new group needs a frame, a call of that helper and an entry in
 * controls().
 */
#include "forms/frm_comm_check.h"

namespace morvane {

namespace {

constexpr int kRow = 24;   // one option or box row
constexpr int kTitle = 20; // the frame's caption above its first row
constexpr int kMargin = 8;
constexpr int kOption = 22;

// A frame stands alone, so its index is -1; members of a control array pass their own index
// instead.
Control Frame(const char* name, const char* caption, Geometry geometry)
{
    return MakeControl(name, -1, ControlKind::Frame, caption, geometry);
}

// The options of a group, one a row, the first chosen at design.
template <int First, std::size_t N> void Options(ControlArray<First, N>& group, const char* name, const char* frame,
                                                 const std::vector<const char*>& captions, int width, int chosen)
{
    // k is the control's index while captions count from 0, hence k - First. The vector needs an
    // entry for each of the N options, because the subscript is not checked. The fourth row starts
    // at 20 + 3 * 24 = 92 inside the frame.
    for (int k = First; k <= ControlArray<First, N>::last(); ++k)
        group[k] = MakeControl(name, k, ControlKind::OptionButton, captions[static_cast<std::size_t>(k - First)],
                               {kMargin, kTitle + (k - First) * kRow, width, kOption}, "", frame);
    // Has to follow the loop, which replaces each control whole and would wipe the selection.
    // chosen is compared with the control's index, not its position.
    ChooseOption(group, chosen);
}

} // namespace

FrmCommCheck::FrmCommCheck()
{
    width = 560;
    height = 470;

    // Six rows make the frame 20 + 6 * 24 + 8 = 172 high; another option needs a larger row count
    // here too.
    Frame1 = Frame("Frame1", "GPS Port", {kMargin, kMargin, 140, kTitle + 6 * kRow + kMargin});
    Options(Option1, "Option1", "Frame1", {"Com1", "Com2", "Com3", "Com4", "Com", "UDP"}, 110, 0);
    // Narrowed to end at 8 + 56 = 64, just before the number box at 68 on the same row; at the
    // full 110 the two would overlap.
    Option1[4].geometry.width = 56;
    Option1[5].toolTip = "Select if GPS is broadcast over UDP; setup using UDP settings below";
    Text1 = MakeControl("Text1", -1, ControlKind::TextBox, "", {68, kTitle + 4 * kRow, 60, kOption}, "", "Frame1");
    Text1.accessibleName = "Com port number";

    Frame2 = Frame("Frame2", "Baud", {156, kMargin, 120, kTitle + 4 * kRow + kMargin});
    Options(Option2, "Option2", "Frame2", {"2400", "4800", "9600", ""}, 96, 1);
    // The option without a caption ends at 8 + 24 = 32, before its box at 36.
    Option2[3].geometry.width = 24;
    Text3 = MakeControl("Text3", -1, ControlKind::TextBox, "", {36, kTitle + 3 * kRow, 72, kOption}, "", "Frame2");
    Text3.accessibleName = "Other baud rate";
    Option2[3].accessibleName = "Other baud rate";

    Frame3 = Frame("Frame3", "Parity", {284, kMargin, 84, kTitle + 2 * kRow + kMargin});
    Options(Option3, "Option3", "Frame3", {"n", "e"}, 60, 0);
    Frame4 = Frame("Frame4", "DataBits", {376, kMargin, 84, kTitle + 2 * kRow + kMargin});
    Options(Option4, "Option4", "Frame4", {"7", "8"}, 60, 1);
    Frame5 = Frame("Frame5", "StopBits", {468, kMargin, 84, kTitle + 2 * kRow + kMargin});
    Options(Option5, "Option5", "Frame5", {"1", "2"}, 60, 0);

    const char* labels[] = {"GPS 1st: ", "GPS 2nd: "};
    for (int k = 0; k < 2; ++k) {
        // The rows start at 100 and 130, below the three small frames, which end at 8 + 76 = 84.
        const int top = 100 + k * 30;
        Label1[k] = MakeControl("Label1", k, ControlKind::Label, labels[k], {284, top + 3, 64, kOption});
        Text2[k] = MakeControl("Text2", k, ControlKind::TextBox, "", {352, top, 120, kOption});
        Text2[k].accessibleName = k == 0 ? "GPS 1st" : "GPS 2nd";
        // What the collection looks for comes from the configuration.
        Text2[k].locked = true;
    }

    Label2[0] = MakeControl("Label2", 0, ControlKind::Label, "Silent after", {284, 163, 84, kOption});
    txtSilent = MakeControl("txtSilent", -1, ControlKind::TextBox, "", {372, 160, 40, kOption});
    txtSilent.toolTip = "With no new fix cycle for this many sampling periods (line 9 of morvane.cfg), the GPS feed "
                        "counts as silent and events get no position";
    txtSilent.accessibleName = "Sampling periods before the GPS feed is silent";
    Label2[1] = MakeControl("Label2", 1, ControlKind::Label, "sampling periods", {418, 163, 134, kOption});

    lblInput = MakeControl("lblInput", -1, ControlKind::Label, "", {kMargin, 192, 544, kOption});
    lblSenders = MakeControl("lblSenders", -1, ControlKind::Label, "", {kMargin, 214, 544, kOption});
    txtDisplay = MakeControl("txtDisplay", -1, ControlKind::TextBox,
                             "Click [GO] to initiate GPS serial input\r\nWait for GPS text to display\r\nthen click "
                             "[Hide GPS]\r\n",
                             {kMargin, 240, 544, 178});
    txtDisplay.multiLine = true;
    txtDisplay.accessibleName = "GPS input";
    txtDisplay.locked = true;

    btnGo = MakeControl("btnGo", -1, ControlKind::CommandButton, "GO", {kMargin, 428, 120, 34});
    btnGo.toolTip = "Verify Serial Port Settings then single-click to start GPS input";
    Command1 = MakeControl("Command1", -1, ControlKind::CommandButton, "Save Settings", {216, 428, 128, 34});
    Command1.toolTip = "Save changes of comm port settings to morvane.cfg";
    Command1.enabled = false;
    Command2 = MakeControl("Command2", -1, ControlKind::CommandButton, "Hide GPS", {432, 428, 120, 34});
    Command2.toolTip = "Once GPS display is started, hide this form to begin Event Logging";

    Timer1.name = "Timer1";
    Timer1.interval = 5000;
}

std::vector<Control*> FrmCommCheck::controls()
{
    // The pointers lead into this object, so they hold only while it lives and stays in place. A
    // control left out here is missed by whoever walks the list.
    std::vector<Control*> all{&Frame1, &Frame2, &Frame3, &Frame4, &Frame5};
    // Generic because control arrays of different sizes are different types.
    auto add = [&all](auto& group) {
        for (Control& c : group)
            all.push_back(&c);
    };
    add(Option1);
    all.push_back(&Text1);
    add(Option2);
    all.push_back(&Text3);
    add(Option3);
    add(Option4);
    add(Option5);
    add(Label1);
    add(Text2);
    add(Label2);
    for (Control* c : {&txtSilent, &lblInput, &lblSenders, &txtDisplay, &btnGo, &Command1, &Command2})
        all.push_back(c);
    return all;
}

} // namespace morvane
