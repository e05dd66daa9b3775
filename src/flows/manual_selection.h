#pragma once

#include "forms/app.h"

namespace morvane {

// Line and station picked by hand from now on: "Use selected Line.Sta"
// checked, "Auto Fill Data" off, the position source "SELECT", the serial
// collection stopped and the manual clock running. setMethod also records
// the mode in configuration line 16.
void EnterSelectedMode(App& app, bool setMethod);

void mnuSelectLine_Click(App& app);

// The operator picks a line: its stations fill the Sta picker, and the
// operator is asked whether to stop computing line and station.
void Combo3_Click(App& app);
// The operator picks a station: in selected mode the position boxes show
// its position and the manual clock its time.
void Combo4_Click(App& app);

} // namespace morvane
