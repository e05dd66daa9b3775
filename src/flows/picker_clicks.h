#pragma once

#include "forms/app.h"

namespace morvane {

// The operator selected option button k of the single-pick picker (call it
// when the button becomes selected, not on a click of the selected one):
// it becomes the only selected one and the Event box gets entry k.
void Option1_Click(App& app, int k);
// Selects option button k from the program; the Event box follows only
// when the selection changes.
void SelectEventOption(App& app, int k);

// The operator checked or unchecked box k; Check1[k].value already holds
// the new state. The first box checked is the event, every further one is
// added to the comments and taken out again when unchecked.
void Check1_Click(App& app, int k);
// Checks or unchecks box k from the program; the box's Click runs only
// when its state changes.
void SetEventCheckBox(App& app, int k, bool checked);

// An entry picked from the Event box's drop-down (Combo1 already shows
// it): the picker control with the same caption is selected or checked.
void Combo1_Click(App& app);

} // namespace morvane
