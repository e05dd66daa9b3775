/*
 * Lays out the search row from left to right out of a small table: each entry yields a caption and
 * the text box that follows it, and a running left edge carries the position on. The button that
 * clears the search takes what remains of the row.
 */
#include "forms/search_bar.h"

namespace morvane {

SearchBar::SearchBar()
{
    using K = ControlKind;
    constexpr int top = 398;
    constexpr int height = 22;
    struct Box {
        Control* box;
        const char* name;
        const char* caption;
        int captionWidth;
        int width;
        const char* toolTip;
    };
    const Box boxes[] = {
        {&txtFind, "txtFind", "Find", 30, 140, "Shows the rows holding this text in any column"},
        {&txtFindAct, "txtFindAct", "Activity", 50, 80, "Shows the rows of this activity, e.g. CTD"},
        {&txtFindSta, "txtFindSta", "Line.Sta", 52, 70,
         "Shows the rows at this line and station, e.g. 93.3 26.7, or on this line, e.g. 93.3"},
        {&txtFindFrom, "txtFindFrom", "From", 34, 84, "Shows the rows of this date and later (DD-MMM-YYYY)"},
        {&txtFindTo, "txtFindTo", "To", 20, 84, "Shows the rows of this date and earlier (DD-MMM-YYYY)"},
    };
    int left = 8;
    int label = 0;
    // Table order is screen order and also numbers the captions, so a sixth entry needs a larger
    // lblFind. The first box starts at 8 + 30 = 38 and the next caption at 38 + 140 + 6 = 184.
    for (const Box& b : boxes) {
        lblFind[label] =
            MakeControl("lblFind", label, K::Label, b.caption, {left, top + 3, b.captionWidth, height - 4});
        left += b.captionWidth;
        *b.box = MakeControl(b.name, -1, K::TextBox, "", {left, top, b.width, height}, b.toolTip);
        b.box->accessibleName = std::string("Search: ") + b.caption;
        left += b.width + 6;
        ++label;
    }
    // The boxes leave left at 682, so the button is 88 wide and ends at 770; wider boxes shrink
    // it.
    cmdFindClear = MakeControl("cmdFindClear", -1, K::CommandButton, "Show All", {left, top, 770 - left, height},
                               "Clears the search; the grid shows every row again");
}

} // namespace morvane
