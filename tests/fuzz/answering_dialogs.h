#pragma once

#include "platform/dialogs.h"

namespace morvane::fuzzing {

// Answers every message box at once with the choice that lets the handler
// end (OK, No, Cancel) and cancels every file dialog, so that no input can
// turn a question into an endless retry.
class AnsweringDialogs : public Dialogs {
public:
    Answer show(const Message& message) override
    {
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
    std::optional<std::string> saveFileName(const std::string&) override { return std::nullopt; }
};

} // namespace morvane::fuzzing
