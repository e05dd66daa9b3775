/*
 * Lays out the configuration editor from a single table with one entry per configuration line. The
 * constructor walks the table and makes a caption for each line plus either a text box or a list;
 * input(), choicesOf() and controls() later consult the same table to find what a line was given.
 * Changing a row's kind or place in the table therefore changes all of them together, while the
 * line count and the size of Combo1 have to be kept in step by hand.
 */
#include "forms/frm_edit_cfg.h"

#include <array>
#include <stdexcept>

namespace morvane {

namespace {

// One row of the editor. combo is the index of its list, -1 for a text box.
struct Row {
    const char* label;
    int combo;
    std::vector<std::string> choices;
    const char* labelTip;
    const char* inputTip;
};

const std::array<Row, FrmEditCFG::kLines>& Rows()
{
    static const std::array<Row, FrmEditCFG::kLines> rows = {{
        {"Project:", -1, {}, "", ""},
        {"Study:", -1, {}, "", ""},
        {"Data Directory:", -1, {}, "", ""},
        {"Nav Directory:", -1, {}, "", ""},
        {"Event File:", -1, {}, "", ""},
        {"Personnel Initials:", -1, {}, "", ""},
        {"EventNumber File:", -1, {}, "", ""},
        {"GPS Current Position:", -1, {}, "", ""},
        {"Sampling Rate (ms):", -1, {}, "", ""},
        {"Network or Local:", 0, {"LOCAL", "NETWORK"}, "", ""},
        {"GPS Source/Format:",
         1,
         {"NETWORK", "GPS", "MET", "SCS", "UDP", "KNORR", "JD"},
         "GPS, UDP, KNORR, MET, JD, SCS, Network",
         ""},
        {"Com port:", -1, {}, "", ""},
        {"Com port settings:", -1, {}, "", ""},
        {"GPS Primary String:", -1, {}, "Primary GPS information usually $GPGGA or $GPRMC", ""},
        {"GPS 2nd/Date String:",
         -1,
         {},
         "If primary GPS string does not contain Date/Time, use this string's Date/Time",
         ""},
        {"Line.Sta Method:",
         2,
         {"STANDARD", "CALCULATE", "SELECT"},
         "STANDARD is standard line.sta; CALC is calculated line.sta; SELECT is manual selection of Line.Sta",
         ""},
        {"Load Previous Events:", 3, {"CURRENTSTA", "LASTEVENT", "ALLEVENTS", "LASTSTA"}, "", ""},
        {"Comment Options File:", -1, {}, "", "File that fills in the Comment Options"},
        {"Event Number Scheme:", 4, {"JULIAN", "NUMERIC"}, "", ""},
        {"Julian format | Events Select:",
         5,
         {"MULTI", "SINGLE", "LONG", "SHORT"},
         "",
         "Use to select MULTI-checkbox or SINGLE-option event mode (OR long or short numeric julian day event "
         "numbering mode)"},
        {"PC Time = PST/PDT/UTC:", -1, {}, "", "PST is uncorrected; PDT = computer time +1; UTC = computer time +8"},
    }};
    return rows;
}

const Row& RowOf(int line)
{
    if (line < 1 || line > FrmEditCFG::kLines)
        throw std::out_of_range("configuration line " + std::to_string(line));
    return Rows()[static_cast<std::size_t>(line - 1)];
}

// The layout, in pixels: captions on the left, inputs on the right.
constexpr int kMargin = 8;
constexpr int kRowPitch = 22;
constexpr int kRowHeight = 20;
constexpr int kLabelWidth = 150;
constexpr int kInputLeft = kMargin + kLabelWidth + 6;
constexpr int kInputWidth = 280;
constexpr int kButtonWidth = 134;
constexpr int kButtonHeight = 26;

int RowTop(int line) { return kMargin + kRowPitch * (line - 1); }

constexpr int kButtonTop = kMargin + kRowPitch * FrmEditCFG::kLines + 6;

} // namespace

FrmEditCFG::FrmEditCFG()
{
    Caption = "C:\\Morvane.cfg Current Settings";
    for (int line = 1; line <= kLines; ++line) {
        const Row& row = RowOf(line);
        Label1[line] = MakeControl("Label1", line, ControlKind::Label, row.label,
                                   {kMargin, RowTop(line), kLabelWidth, kRowHeight}, row.labelTip);
        const bool box = row.combo < 0;
        Control input = MakeControl(box ? "Text1" : "Combo1", box ? line : row.combo,
                                    box ? ControlKind::TextBox : ControlKind::ComboBox, "",
                                    {kInputLeft, RowTop(line), kInputWidth, kRowHeight}, row.inputTip);
        // Drops the caption's closing colon; a label without a colon would be kept whole, as rfind
        // then gives npos.
        input.accessibleName = std::string(row.label).substr(0, std::string(row.label).rfind(':'));
        if (box)
            Text1[line] = std::move(input);
        else
            Combo1[row.combo] = std::move(input);
    }
    // Has to come after the loop, which replaces each control whole and would wipe this text.
    Text1[21].text = "PST";

    const char* captions[] = {"Update/Save", "Close Window"};
    // Two buttons of 134 with 12 between them fill exactly the 280 of the input column.
    for (int i = 0; i < 2; ++i)
        Command1[i] = MakeControl("Command1", i, ControlKind::CommandButton, captions[i],
                                  {kInputLeft + (kButtonWidth + 12) * i, kButtonTop, kButtonWidth, kButtonHeight});
}

Control& FrmEditCFG::input(int line)
{
    const Row& row = RowOf(line);
    // at() throws for a missing box, where the map's operator[] would quietly insert an empty
    // control.
    return row.combo < 0 ? Text1.at(line) : Combo1[row.combo];
}

// The cast is sound only as long as the other overload changes nothing itself.
const Control& FrmEditCFG::input(int line) const { return const_cast<FrmEditCFG*>(this)->input(line); }

std::vector<std::string> FrmEditCFG::choicesOf(int line) { return RowOf(line).choices; }

std::vector<Control*> FrmEditCFG::controls()
{
    // Pointers to the text boxes point at map nodes, which stay put when other entries are added,
    // but not beyond the life of the window.
    std::vector<Control*> all;
    for (int line = 1; line <= kLines; ++line) {
        all.push_back(&Label1[line]);
        all.push_back(&input(line));
    }
    for (Control& button : Command1)
        all.push_back(&button);
    return all;
}

Geometry FrmEditCFG::clientArea() const
{
    return {0, 0, kInputLeft + kInputWidth + kMargin, kButtonTop + kButtonHeight + kMargin};
}

} // namespace morvane
