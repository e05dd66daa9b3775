#pragma once

#include "ground/app.h"

#include <functional>
#include <string>

namespace morvane {

// The Julian event number of now: day of the year, ".", the clock time.
std::string JulianEventNumber(App& app);
bool JulianScheme(const App& app);

// Start: the next number from the shared file, or the Julian number. Asks to
// retry or fall back to local files when the file is missing. False when
// the file is there but cannot be read (reported; Start goes no further).
bool TakeEventNumberAtStart(App& app);

// Every poll: follows the shared file and adopts another computer's last
// event into the grid. Read failures are retried and, past six, the
// operator chooses between quitting and typing the numbers: false when he
// chose to quit, which the caller carries out.
[[nodiscard]] bool PollEventNumber(App& app);

// Before the grid row: brings the box up to the shared file, without
// writing. A failure leaves the box as it is; the commit reads again.
void RefreshEventNumber(App& app);

// Recording: re-reads the file, raises the box if another computer has
// recorded, and writes the number used to the file and its local copy, all
// under the file's lock. onceTheNumberIsKnown runs, still under the lock,
// once the file names the event's number (true), or once the box holds a
// number typed below the file's, which leaves the file as it is (false).
// Throws FileError for the recorder's retry.
void CommitEventNumber(App& app, const std::function<void(bool)>& onceTheNumberIsKnown);

// The next `count` numbers of the shared file, for events that had none:
// the file is raised past them under its lock, and onceTheFileNamesThem
// runs there with the first. The box follows. Throws FileError.
std::int32_t TakeEventNumbers(App& app, int count, const std::function<void(std::int32_t)>& onceTheFileNamesThem);

// Clear Last: the file goes back to the event before the erased one. False
// when the file cannot be written (reported; nothing is rolled back).
bool RollBackEventNumber(App& app);

// Before a recording: a number typed into the box is one the file may hold
// (a whole number 1 to 2147483646), or it is refused with a message and
// nothing is written (false).
bool CheckTypedEventNumber(App& app);

// A double click on any box of Text1: the manual override question.
void Text1_DblClick(App& app, int index);

// The operator takes over the event number box, or gives it back.
void ReleaseEventNumberBox(App& app);
void EndManualEventNumber(App& app);

} // namespace morvane
