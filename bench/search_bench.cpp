/*
 * Times the keystroke that narrows a grid search from CTD to CTD D against a plain scan of the
 * rows the CTD search left. One Search object holds the grid, the search state and the filtered
 * view, and both timed steps share it. RegisterSearch hands RegisterPair those two steps and a
 * third that types CTD again, then returns a maker that turns the timings into a ratio. Typing
 * runs the search first and the filter second, since the filter asks the search which rows to
 * show.
 */
#include "search_bench.h"

#include "pairs.h"

#include "forms/grid_control.h"
#include "flows/search_boxes.h"
#include "ui/grid_model.h"
#include "ui/row_filter_model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string_view>

namespace morvane::bench {

namespace {

// A cruise's grid: the events of a station's casts and tows, over and over.
void FillGrid(Grid& grid, int rows)
{
    static const std::array<const char*, 8> kEvents = {"CTD DEPLOYED",   "CTD AT DEPTH",    "CTD RECOVERED",
                                                       "BONGO DEPLOYED", "BONGO RECOVERED", "MANTA IN",
                                                       "MANTA OUT",      "STATION ARRIVAL"};
    // Events take rows 1 to `rows`; row 0 is left without text here, hence the one extra row.
    grid.setRows(rows + 1);
    grid.setCols(10);
    for (int r = 1; r <= rows; ++r) {
        // The names repeat every 8 rows: CTD occurs in 3 of them and CTD D in 1, so 2000 rows
        // narrow from 750 to 250.
        const std::vector<std::string> cells = {std::to_string(r),
                                                "93.3",
                                                "26.7",
                                                "23-Dec-2026",
                                                "10:30:05",
                                                kEvents[static_cast<std::size_t>(r) % kEvents.size()],
                                                "32.9564",
                                                "-117.3054",
                                                "JRB",
                                                r % 3 ? "calm" : "swell 2 m"};
        for (int c = 0; c < 10; ++c)
            grid.setCell(r, c, cells[static_cast<std::size_t>(c)]);
    }
}

// Only `text` is folded to capitals, so `upper` must already be in capitals. The cast is needed
// because toupper takes no negative values but EOF.
bool ContainsIgnoringCase(std::string_view text, std::string_view upper)
{
    return std::search(text.begin(), text.end(), upper.begin(), upper.end(),
                       [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }) != text.end();
}

// What the main window does on a keystroke: the rows the search shows
// found, then the grid's view filtered to them.
struct Search {
    explicit Search(int rows)
    {
        FillGrid(grid, rows);
        model.refresh();
        filter.setSourceModel(&model);
        type("CTD");
        // Copied once after the wider search, so later typing does not change the rows plainPass
        // reads.
        shownRows = found.rows();
    }
    void type(const std::string& text)
    {
        boxes.txtFind.text = text;
        found.find(grid.cells(), grid.fixedRows(), SearchOfBoxes(boxes), "");
        filter.refilter();
        // The rows shown, as the grid's view asks for them.
        benchmark::DoNotOptimize(filter.rowCount());
    }
    // The floor: each cell of the rows still shown searched for the text.
    int plainPass(std::string_view upper) const
    {
        int hits = 0;
        for (const int r : shownRows)
            for (int c = 0; c < grid.cols(); ++c)
                if (ContainsIgnoringCase(grid.cell(r, c), upper)) {
                    ++hits;
                    // One match is enough: a row counts once however many cells hold the text.
                    break;
                }
        return hits;
    }
    Grid grid;
    SearchBar boxes;
    ShownRows found;
    ui::GridModel model{grid};
    // The callback keeps this object's address, so a Search must not be moved or copied.
    ui::RowFilterModel filter{[this](int row) { return found.shows(model.gridRow(row)); }};
    std::vector<int> shownRows;
};

std::string Name(int rows) { return "search/" + std::to_string(rows); }

} // namespace

FigureMaker RegisterSearch(const Sizes& sizes)
{
    const int rows = sizes.smoke ? 2000 : 200000;
    auto search = std::make_shared<Search>(rows);
    RegisterPair(
        Name(rows), [search] { search->type("CTD D"); },
        [search] { benchmark::DoNotOptimize(search->plainPass("CTD D")); }, sizes.smoke ? 1 : 0,
        [search] { search->type("CTD"); });
    return [rows](const Timings& t) {
        return std::vector<Figure>{
            {"search, narrowing keystroke, " + std::to_string(rows) + " events / plain pass over rows shown",
             Ratio(t, Subject(Name(rows)), Floor(Name(rows))), "x", 2}};
    };
}

} // namespace morvane::bench
