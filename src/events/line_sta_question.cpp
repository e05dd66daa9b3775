/*
 * Puts up a Yes/No box and returns the choice as a bool; it changes no mode itself, so acting on
 * false is the caller's part.
 */
#include "events/line_sta_question.h"

namespace morvane {

bool KeepManualLineSta(Dialogs& dialogs)
{
    const Answer answer = dialogs.show(
        {"Manual Line.Sta Select Mode is ON!",
         "Line.Sta Mode Is Set To \"Manual\" using Line Sta picked manually, if OK click \"Yes\", otherwise \"No\" "
         "sets nearest standard Line.Sta mode.",
         Buttons::YesNo, Icon::Critical});
    return answer != Answer::No;
}

} // namespace morvane
