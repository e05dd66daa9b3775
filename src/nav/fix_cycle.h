#pragma once

#include "nav/field_text.h"

#include <optional>
#include <span>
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
std::optional<std::size_t> NearestInTime(std::string_view primaryTime, std::span<const std::string_view> times);

// The days to add to the date of a sentence at secondaryTime to have the
// date at primaryTime: -1 when the secondary is past the midnight that the
// primary is before (23:59:59 and 00:00:00), +1 the other way, else 0.
int DaysBetween(std::string_view secondaryTime, std::string_view primaryTime);

// The dd-Mon-yyyy text of a compact date (ddmmyy or ddmmyyyy) moved by whole
// days, written over date; a compact date that makes no valid date is
// written unmoved.
void WriteShiftedDate(std::string_view compact, int days, FieldText& date);

} // namespace morvane
