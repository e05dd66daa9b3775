#pragma once

#include "platform/dialogs.h"

#include <set>
#include <string>

namespace morvane::fuzzing {

// Answers every message box at once with the choice that lets the handler
// end (OK, No, Cancel) and cancels every file dialog, so that no input can
// turn a question into an endless retry. The questions named in
// answeredYes get Yes instead, to lead a handler further.
class AnsweringDialogs : public Dialogs {
public:
    std::set<std::string> answeredYes;

    Answer show(const Message& message) override
    {
        if (answeredYes.count(message.title))
            return Answer::Yes;
        switch (message.buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::No;
        case Buttons::RetryCancel:
            return Answer::Cancel;
        }
        return Answer::Cancel;
    }
    std::optional<std::string> openFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const SaveAs&) override { return std::nullopt; }
};

} // namespace morvane::fuzzing
