#pragma once

class QWidget;

namespace morvane::ui {

// Tab visits the controls under the container as they are read: row by row
// from the top, left to right within a row; the controls of a frame follow
// each other where the frame stands. Call once the controls are placed.
void OrderTabByPosition(QWidget* container);

// Enter in a one-line box of the window moves on as Tab does, so a watch-
// stander filling box after box need not reach for Tab.
void EnterMovesOn(QWidget* window);

} // namespace morvane::ui
