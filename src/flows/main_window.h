#pragma once

#include "forms/app.h"

namespace morvane {

constexpr int kKeyF9 = 120;

// The main window's key-down event: F9 stops the position poll.
void frmActivity_KeyDown(App& app, int keyCode);

// "Exit": asks, then ends the program without the Quit button's snapshot.
void mnuExit_Click(App& app);

} // namespace morvane
