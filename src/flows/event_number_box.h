#pragma once

#include "forms/app.h"

#include <functional>

namespace morvane {

// The event number box of the main window (Text1(5)) and the number file
// behind it: each reads the box, lets the event numbering work on it and
// shows what it came to.

// Start: the next number from the shared file, or the Julian number; the
// local files when the operator chose them, and the menus show their paths.
// False when the file is there but cannot be read (Start goes no further).
bool TakeEventNumberAtStart(App& app);

// Every poll: follows the shared file and puts another computer's last
// event into the next grid row. While the poll waits for the file, and
// asks about it, the main button takes no press. False when the operator
// chose to quit, which the caller carries out; the box is his when he
// chose to type the numbers.
[[nodiscard]] bool PollEventNumber(App& app);

// Before the grid row: the box brought up to the shared file.
void RefreshEventNumber(App& app);

// Recording: the number file names the box's number (see the event
// numbering's CommitEventNumber). Throws FileError.
void CommitEventNumber(App& app, const std::function<void(bool)>& onceTheNumberIsKnown);

// Clear Last: the file goes back to the event before the erased one, and
// the comment says so. False when nothing was erased.
bool RollBackEventNumber(App& app);

// Before a recording: a number typed into the box is one the file may hold.
bool CheckTypedEventNumber(App& app);

// A double click on any box of Text1: the manual override question.
void Text1_DblClick(App& app, int index);

// The operator takes over the event number box, or gives it back.
void ReleaseEventNumberBox(App& app);
void EndManualEventNumber(App& app);

} // namespace morvane
