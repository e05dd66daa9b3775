/*
 * Moves the configuration between its file lines, the numbered slots and the values derived from
 * them. TakeSettings fills the slots and DeriveValues must follow it, since paths, cruise prefix
 * and sampling interval are computed copies that do not change with a slot.
 */
#include "ground/configuration.h"

#include "ground/formats.h"
#include "ground/text.h"

#include <limits>

namespace morvane {

namespace {

constexpr int kLinesWritten = 21;

} // namespace

void TakeSettings(Config& c, const std::vector<std::string>& lines)
{
    // Cleared first, so blank or absent lines leave empty slots, not earlier values.
    c.Settings.fill("");
    // Slot numbers follow physical line numbers; lines past the last slot are ignored.
    for (std::size_t n = 1; n <= lines.size() && n < c.Settings.size(); ++n) {
        if (!lines[n - 1].empty())
            c.Settings[n] = Trim(lines[n - 1]);
    }
}

void DeriveValues(Config& c)
{
    const auto& s = c.Settings;
    c.DataDirectory = s[3];
    c.NavDirectory = s[4];
    c.CommentOptionsPath = c.ProgramFolder + s[18];
    c.EventListPath = c.ProgramFolder + s[5];
    c.EventListName = ReplaceAll(s[5], "Events.txt", "");
    c.InitialsPath = c.ProgramFolder + s[6];
    // Parts are joined as they stand, so the folder lines must end with a separator.
    c.EventNumberPath = c.DataDirectory + s[7];
    c.LocalEventNumberPath = c.ProgramFolder + s[7];
    c.PositionFilePath = c.NavDirectory + s[8];
    c.NumberScheme = ToUpper(s[19]);
    c.CruisePrefix = Left(s[2], 4);
    c.SamplingInterval = SamplingIntervalOf(s[9]).value_or(kDefaultSamplingInterval);
}

std::optional<long> SamplingIntervalOf(const std::string& line)
{
    const double value = NumericValue(line);
    // Halves round to even, so 0.5 counts as zero and gives the default; nullopt is left for
    // values WholeNumberIn refuses.
    if (RoundHalfEven(value) == 0)
        return kDefaultSamplingInterval;
    if (const auto rate = WholeNumberIn(value, 1, std::numeric_limits<int>::max()))
        return static_cast<long>(*rate);
    return std::nullopt;
}

void WriteConfigurationFile(Files& files, const std::string& path, const std::array<std::string, Config::kSlots>& slots)
{
    std::string text;
    // Empty slots still get a line, which keeps line numbers equal to slot numbers.
    for (int n = 1; n <= kLinesWritten; ++n)
        text += slots[static_cast<std::size_t>(n)] + "\r\n";
    files.replace(path, text);
}

} // namespace morvane
