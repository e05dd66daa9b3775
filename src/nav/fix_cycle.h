#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The seconds since midnight of an NMEA time field hhmmss or hhmmss.ss;
// nothing when the field holds no such time.
std::optional<int> SecondsOfDay(std::string_view field);

// Of the time fields of several sentences, the one of the same fix cycle as
// the primary time: the same or the nearest time of day, counted across
// midnight; of equally near ones the last. Nothing when there are none.
std::optional<std::size_t> NearestInTime(std::string_view primaryTime, const std::vector<std::string>& times);

// The days to add to the date of a sentence at secondaryTime to have the
// date at primaryTime: -1 when the secondary is past the midnight that the
// primary is before (23:59:59 and 00:00:00), +1 the other way, else 0.
int DaysBetween(std::string_view secondaryTime, std::string_view primaryTime);

// A dd-Mon-yyyy date moved by whole days, in the same form; the date as it
// stands when it is no such date.
std::string ShiftDate(const std::string& date, int days);

} // namespace morvane
