#pragma once

#include "ground/event.h"
#include "logging/log_desk.h"

#include <cstdint>
#include <functional>
#include <string>

namespace morvane {

// The event number is shown in the main window's event number box, which
// the operator may take over and type into: `box` is that box's text, read
// and raised here.

// The Julian event number of now: day of the year, ".", the clock time.
std::string JulianEventNumber(Numbering& numbering, Clock& clock, const Config& config);
bool JulianScheme(const Config& config);

// How Start's number was had.
enum class StartNumber {
    Taken,      // from the shared file, or the Julian number
    Unreadable, // the file is there but cannot be read (reported; Start goes no further)
    LocalFiles, // the file is missing and the operator chose the local files
};
// Start: the next number from the shared file, or the Julian number. Asks to
// retry or fall back to local files when the file is missing.
StartNumber TakeEventNumberAtStart(LogDesk& desk, Numbering& numbering, std::string& box);
// Cancel at Start: the event number and the data path move to the program
// folder, and the box takes the local file's next number.
void FallBackToLocalFiles(LogDesk& desk, Config& config, Numbering& numbering, std::string& box);

// What a poll of the number file came to.
enum class NumberPoll {
    Read,
    Quit,          // the operator chose to quit, which the caller carries out
    TypeTheNumber, // the operator chose to type the numbers: the box is his
};
// Every poll: follows the shared file and adopts another computer's last
// event (`lastEventLine` is the last-event file's line last seen; each new
// one that this computer did not log is shown by showAnothersEvent). Read
// failures are retried and, past six, the operator chooses between
// quitting and typing the numbers.
[[nodiscard]] NumberPoll PollEventNumber(LogDesk& desk, Numbering& numbering, std::string& box,
                                         std::string& lastEventLine,
                                         const std::function<void(const Event&)>& showAnothersEvent);

// Before the grid row: brings the box up to the shared file, without
// writing. A failure leaves the box as it is; the commit reads again.
void RefreshEventNumber(LogDesk& desk, Numbering& numbering, std::string& box);

// Recording: re-reads the file, raises the box if another computer has
// recorded, and writes the number used to the file and its local copy, all
// under the file's lock. onceTheNumberIsKnown runs, still under the lock,
// once the file names the event's number (true), or once the box holds a
// number typed below the file's, which leaves the file as it is (false).
// Throws FileError for the recorder's retry.
void CommitEventNumber(LogDesk& desk, Numbering& numbering, RecordProgress& progress, std::string& box,
                       const std::function<void(bool)>& onceTheNumberIsKnown);

// The next `count` numbers of the shared file, for events that had none:
// the file is raised past them under its lock, and onceTheFileNamesThem
// runs there with the first. The box follows. Throws FileError.
std::int32_t TakeEventNumbers(LogDesk& desk, Numbering& numbering, std::string& box, int count,
                              const std::function<void(std::int32_t)>& onceTheFileNamesThem);

// Clear Last: the file goes back to the event before the erased one. False
// when the file cannot be written (reported; nothing is rolled back).
bool RollBackEventNumber(LogDesk& desk, Numbering& numbering, std::string& box);

// Before a recording: a number typed into the box is one the file may hold
// (a whole number 1 to 2147483646), or it is refused with a message and
// nothing is written (false).
bool CheckTypedEventNumber(Dialogs& dialogs, const Config& config, const Numbering& numbering, std::string& box);

} // namespace morvane
