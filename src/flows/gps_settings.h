#pragma once

#include "forms/app.h"

namespace morvane {

// The Load of the serial GPS window: its design state, the sentence
// identifiers of configuration lines 14 and 15, the port of line 12 (or
// "UDP" when line 11 names that source) and the line settings of line 13.
// When a GPS port is open already, asks whether to reset it.
void frmCommCheck_Load(App& app);

// The option clicks: the option is chosen, and a change of the port, rate
// or line settings enables Save Settings.
void frmCommCheck_Option1_Click(App& app, int k); // port
void frmCommCheck_Option2_Click(App& app, int k); // rate
void frmCommCheck_Option3_Click(App& app, int k); // parity
void frmCommCheck_Option4_Click(App& app, int k); // data bits
void frmCommCheck_Option5_Click(App& app, int k); // stop bits

// A change of the box of sampling periods: a whole number from 1 to 1000
// sets after how many the GPS feed counts as silent; other text changes
// nothing.
void frmCommCheck_txtSilent_Change(App& app);

// Save Settings: configuration lines 12 and 13 from the chosen options, in
// memory and in the configuration file, whose other lines stay as they are.
void frmCommCheck_Command1_Click(App& app);

} // namespace morvane
