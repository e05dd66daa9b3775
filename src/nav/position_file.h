#pragma once

#include "ground/config.h"
#include "ground/nav_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/waits.h"
#include "nav/nmea_sentence.h"
#include "nav/pc_clock.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace morvane {

// A current-position file holds at most this many lines that are not blank.
constexpr int kPositionFileLines = 20;
// Switches between the position file and its alternate in one read, when
// both hold stale sentences, before the operator is asked.
constexpr int kStaleSwitches = 3;
// How long after the GPS input is started an old position file is taken
// for one the input has yet to replace, not for a GPS that stopped.
constexpr auto kFeedGrace = std::chrono::seconds(30);
// A sentence time fewer minutes than this ahead of the Pacific clock is stale.
constexpr int kLiveSpanMinutes = 400;

// Reads the current-position file at path: the sentences named by
// configuration lines 14 and 15 give the position parts, the UTC date and
// the UTC time, and the status bar says whether the GPS is good and live.
// A stale file may be exchanged for its alternate (path then names it for
// every later read), the operator may retry or switch to manual selection,
// and a file that cannot be read is tried again every 2 seconds. Sentences
// without a fix, and a stale file while the GPS input has only just been
// started, give no position and no question. Results
// that no successful read gives keep their values.
enum class PositionRead {
    Done,
    NoPosition, // no live fix: status panel 1 says why

    ManualSelection, // the operator chose preset positions: the caller switches
};
// What a read of the position file uses besides the file.
struct PositionReading {
    Nav& nav;
    const Config& config;
    Files& files;
    Clock& clock;
    Dialogs& dialogs;
    Waits& waits;
    std::chrono::milliseconds samplingPeriod; // of the position poll
    PcTime pcTime;
    // Sets the text of status panel 1, 2 or 3 as the read goes, so that a
    // question or a wait shows the status that led to it.
    std::function<void(int, std::string)> showStatus;
};

// readBefore: the file's text when the caller has just read it, for the
// first attempt (a read instead of a test and a read on a network drive).
PositionRead ReadPositionFile(const PositionReading& r, std::string& path, PositionParts& parts, std::string& date,
                              std::string& time, std::optional<std::string> readBefore = std::nullopt);

// "CurrPos.csv" <-> "CurrPos1.csv"; a path without ".csv" is its own.
std::string AlternatePositionPath(const std::string& path);

} // namespace morvane
