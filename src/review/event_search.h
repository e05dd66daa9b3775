#pragma once

#include "ground/cell_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// What the search boxes ask for; an empty part asks nothing.
struct EventSearch {
    std::string text;     // in any column, any letter case
    std::string activity; // the start of the row's activity name, any case
    std::optional<float> line;
    std::optional<float> station;
    std::optional<int> from; // day numbers, both ends included
    std::optional<int> to;
    std::string problem; // what of the boxes could not be read, for the status bar

    bool active() const { return !text.empty() || !activity.empty() || line || from || to; }
    bool operator==(const EventSearch&) const = default;
};

// The day number of a "DD-MMM-YYYY" date (any letter case), or nothing.
std::optional<int> DayOfDate(std::string_view date);

// What the search boxes hold, as typed.
struct SearchTexts {
    std::string text;
    std::string activity;
    std::string lineSta;
    std::string from;
    std::string to;
};

// The search the boxes hold. A Line.Sta or a date that cannot be read asks
// nothing and is named in problem.
EventSearch SearchOfTexts(const SearchTexts& boxes);

// Whether the grid shows the row: every row while nothing is asked,
// otherwise the rows with an event that match every part asked. The rows
// are only read.
bool EventRowShown(const CellTable& eventLog, int row, const EventSearch& search, std::string_view eventListName);

// Whether every row the search `now` shows, `before` showed too: a
// keystroke that only narrows the search need look at no other row.
bool Narrows(const EventSearch& now, const EventSearch& before);

// The rows of the event log that a search shows, kept from one search to
// the next: a search that only narrows the last one, over the same grid
// and event list, looks only at the rows that one showed (a keystroke at
// cruise length); any other looks at every row.
class ShownRows {
public:
    // The grid's rows from firstRow on (the rows above are its headers).
    void find(const CellTable& eventLog, int firstRow, const EventSearch& search, std::string_view eventListName);
    // The grid rows shown, in their order.
    const std::vector<int>& rows() const { return rows_; }
    bool shows(int gridRow) const;

private:
    EventSearch search_;
    std::string eventListName_;
    std::optional<std::uint64_t> revision_; // of the grid searched; none before the first search
    std::vector<int> rows_;
    std::vector<char> shown_; // by grid row
};

} // namespace morvane
