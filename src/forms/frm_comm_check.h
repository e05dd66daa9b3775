#pragma once

#include "forms/controls.h"
#include "ground/text.h"

#include <string>
#include <vector>

namespace morvane {

// The serial GPS window "GPS Settings": the port and line settings of the
// GPS input, its display and the collection that writes the current-
// position file.
struct FrmCommCheck {
    FrmCommCheck(); // the window's design state

    // The options whose value is typed into a box, and the UDP option.
    static constexpr int kOtherPort = 4; // of Option1, number in Text1
    static constexpr int kUdp = 5;       // of Option1
    static constexpr int kOtherRate = 3; // of Option2, rate in Text3

    std::string Caption = "GPS Settings";
    int width = 0; // client area, pixels
    int height = 0;
    bool loaded = false;
    bool visible = false;
    // Set when the window is asked for while it is shown: the view raises it
    // and clears the flag.
    bool bringToFront = false;

    Control Frame1;             // GPS Port
    ControlArray<0, 6> Option1; // Com1 to Com4, Com (number in Text1), UDP
    Control Text1;
    Control Frame2;             // Baud
    ControlArray<0, 4> Option2; // 2400, 4800, 9600, another rate (in Text3)
    Control Text3;
    Control Frame3;             // Parity
    ControlArray<0, 2> Option3; // n, e
    Control Frame4;             // DataBits
    ControlArray<0, 2> Option4; // 7, 8
    Control Frame5;             // StopBits
    ControlArray<0, 2> Option5; // 1, 2
    ControlArray<0, 2> Label1;
    ControlArray<0, 2> Text2;  // configuration lines 14 and 15
    ControlArray<0, 2> Label2; // around txtSilent
    Control txtSilent;         // sampling periods without a new fix cycle before the feed is silent
    Control lblInput;          // the GPS input and what arrived on it
    Control lblSenders;        // the UDP senders and their datagrams
    Control txtDisplay;
    Control btnGo;
    Control Command1; // Save Settings
    Control Command2; // Hide GPS
    Timer Timer1;     // the collection, every 5 seconds

    // Every control, frames before the controls they hold.
    std::vector<Control*> controls();
};

// Selects option k of a group and clears the others, as a click does.
template <int First, std::size_t N> void ChooseOption(ControlArray<First, N>& group, int k)
{
    for (Control& option : group)
        option.value = option.index == k;
}

// The index of the selected option of a group; -1 when none is.
template <int First, std::size_t N> int ChosenOption(const ControlArray<First, N>& group)
{
    for (int k = First; k <= ControlArray<First, N>::last(); ++k)
        if (group[k].value)
            return k;
    return -1;
}

// The trimmed caption of the selected option of a group; empty when none is.
template <int First, std::size_t N> std::string ChosenCaption(const ControlArray<First, N>& group)
{
    const int k = ChosenOption(group);
    return k < 0 ? "" : Trim(group[k].text);
}

} // namespace morvane
