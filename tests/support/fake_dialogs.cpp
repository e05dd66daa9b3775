/*
 * Plays the operator in tests: boxes are recorded and questions are answered from a script, front
 * to back. expect fills the script, show uses it up, and the destructor fails the test for entries
 * left over. File dialogs draw on a queue of their own, fileAnswers, through nextFile.
 */
#include "fake_dialogs.h"

#include <gtest/gtest.h>

namespace morvane::testing {

FakeDialogs::~FakeDialogs()
{
    for (const auto& left : script_)
        ADD_FAILURE() << "expected question never asked: " << left.title;
}

void FakeDialogs::expect(std::string title, Answer answer) { script_.push_back({std::move(title), answer}); }

Answer FakeDialogs::show(const Message& message)
{
    shown.push_back(message);
    // An OK box may be scripted too: if its title matches the front entry it falls through and
    // uses that entry up. Otherwise it leaves the script untouched for the next question.
    if (message.buttons == Buttons::Ok && (script_.empty() || script_.front().title != message.title))
        return Answer::Ok;
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected question \"" << message.title << "\": " << message.text;
        // ADD_FAILURE does not stop the test, so the code under test still needs an answer and
        // gets the declining one.
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    // Copied, because pop_front destroys the entry.
    const Expected next = script_.front();
    script_.pop_front();
    // A wrong title fails the test but still spends the entry and returns its answer.
    EXPECT_EQ(next.title, message.title) << "question text: " << message.text;
    return next.answer;
}

std::optional<std::string> FakeDialogs::nextFile()
{
    if (fileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeDialogs::openFileName(const std::string& startFolder)
{
    fileDialogFolders.push_back(startFolder);
    return nextFile();
}

std::optional<std::string> FakeDialogs::saveFileName(const SaveAs& request)
{
    fileDialogFolders.push_back(request.folder);
    saveDialogs.push_back(request);
    return nextFile();
}

std::optional<std::string> FakeDialogs::chartPng(const ReportChart& chart)
{
    charts.push_back(chart);
    return "PNG chart";
}

std::optional<std::string> FakeDialogs::pdfOfHtml(const std::string& html)
{
    printedPages.push_back(html);
    return "%PDF of " + std::to_string(html.size()) + " bytes of HTML";
}

std::vector<std::string> FakeDialogs::texts() const
{
    std::vector<std::string> result;
    for (const auto& m : shown)
        result.push_back(m.text);
    return result;
}

} // namespace morvane::testing
