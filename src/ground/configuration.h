#pragma once

#include "ground/config.h"
#include "platform/files.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The configuration file's lines into Settings, slot n holding line n.
void TakeSettings(Config& config, const std::vector<std::string>& lines);

// The paths and values that the settings give.
void DeriveValues(Config& config);

// Line 9 in milliseconds, the default when it is empty or zero; nothing when
// it is no positive number of a timer's range.
std::optional<long> SamplingIntervalOf(const std::string& line);
inline constexpr long kDefaultSamplingInterval = 15000;

// Writes lines 1 to 21 of the slots, each followed by CR LF.
void WriteConfigurationFile(Files& files, const std::string& path,
                            const std::array<std::string, Config::kSlots>& slots);

} // namespace morvane
