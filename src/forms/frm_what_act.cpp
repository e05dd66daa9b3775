/*
 * Builds the activity picker as fifteen large buttons in two columns, with the last one on a row
 * of its own. A button's index fixes both its caption and its place, so reordering the captions
 * moves the buttons.
 */
#include "forms/frm_what_act.h"

namespace morvane {

namespace {

// 4000 by 1200 twips at 15 twips a pixel.
constexpr int kButtonWidth = 267;
constexpr int kButtonHeight = 80;
constexpr int kGap = 8;

} // namespace

FrmWhatAct::FrmWhatAct()
{
    Caption = "What Activity?";
    const char* captions[] = {"DEPLOYED",
                              "AT DEPTH",
                              "RECOVERED",
                              "CLOSE",
                              "ACOUSTICS CALIBRATION",
                              "MISC - ADD REMARKS",
                              "FISH CAUGHT",
                              "CLOSE",
                              "CLOSE",
                              "CLOSE",
                              "CLOSE",
                              "CLOSE",
                              "CLOSE",
                              "CLOSE",
                              "CLOSE"};
    for (int i = 0; i < 15; ++i) {
        Control& b = Command1[i];
        // Assigning replaces the whole control, so the font and the geometry have to be set
        // afterwards.
        b = MakeControl("Command1", i, ControlKind::CommandButton, captions[i]);
        b.bold = true;
        b.fontSize = 12;
        // Two columns, even indices on the left; the last button centred below.
        const int column = i == 14 ? 0 : i % 2;
        const int row = i / 2;
        // Half a column step moves the last button to 8 + 275 / 2 = 145; its row is 14 / 2 = 7, so
        // its top is 8 + 7 * 88 = 624.
        const int left = i == 14 ? kGap + (kButtonWidth + kGap) / 2 : kGap + column * (kButtonWidth + kGap);
        b.geometry = {left, kGap + row * (kButtonHeight + kGap), kButtonWidth, kButtonHeight};
    }
    Command1[10].toolTip = "ADD ADD'L INFO IN COMMENTS BOX";
}

} // namespace morvane
