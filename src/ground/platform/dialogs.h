#pragma once

#include <optional>
#include <string>

namespace morvane {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One modal message box. An empty title shows the program's own name.
struct Message {
    std::string title;
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer show(const Message& message) = 0;
    // File dialogs: the start folder and the result are in the
    // configuration's path form; nullopt when the operator cancels.
    virtual std::optional<std::string> openFileName(const std::string& startFolder) = 0;
    virtual std::optional<std::string> saveFileName(const std::string& startFolder) = 0;
};

// A plain message with an OK button and no title of its own.
inline Message Notice(std::string text) { return Message{"", std::move(text), Buttons::Ok, Icon::None}; }

// The logger's report of a missing file: "Unable to find " and its path, OK only.
inline Message UnableToFind(const std::string& path) { return Notice("Unable to find " + path); }

} // namespace morvane
