/*
 * Answers the logger's message boxes in place of an operator and writes each one with its answer
 * as a single line. show() has the answer picked by the box's buttons and then, for some, by its
 * exact title, so a reworded title falls through to the default for its buttons.
 */
#include "watch_stander.h"

namespace morvane::campaigns {

namespace {

const char* Name(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return "OK";
    case Answer::Cancel:
        return "Cancel";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    case Answer::Retry:
        return "Retry";
    }
    return "?";
}

// One line per message, whatever line ends its text holds.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

Answer WatchStander::answer(const Message& message)
{
    const std::string& title = message.title;
    switch (message.buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::RetryCancel:
        // The count goes up with each such box: with findRetries_ at 3 and a count from 0, the
        // first three get Retry and the fourth Cancel.
        if (title == "Unable to find Eventnumber.txt!")
            return findsRetried_++ < findRetries_ ? Answer::Retry : Answer::Cancel;
        return Answer::Retry;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        // Questions whose Yes would stop the logging or leave the main window.
        if (title == "Close Program? Y/N" || title == "Can't Find the Event Number file, Quit?" ||
            title == "Can't Find the MET data file, Quit?" || title == "GPS not logging, return to activate?")
            return Answer::No;
        // Read and write failures draw on one count, so patience_ bounds the two together.
        if (title == "Unable to READ from the server!" || title == "Unable to write to the server!")
            return serverRetries_++ < patience_ ? Answer::Yes : Answer::No;
        return Answer::Yes;
    }
    return Answer::Ok;
}

Answer WatchStander::show(const Message& message)
{
    const Answer given = answer(message);
    // endl flushes, so the line is out even if the process is killed next.
    out_ << "MESSAGE: " << OneLine(message.title) << " | " << OneLine(message.text) << " -> " << Name(given)
         << std::endl;
    return given;
}

} // namespace morvane::campaigns
