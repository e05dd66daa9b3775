#pragma once

#include "platform/dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace morvane::testing {

// Message boxes for tests. Every box shown is recorded. A box with only an
// OK button is answered OK; any question must have been scripted with
// expect(), in order, or the test fails.
class FakeDialogs : public Dialogs {
public:
    struct Expected {
        std::string title; // the question's exact title
        Answer answer;
    };

    ~FakeDialogs() override;

    // The next question must carry this title; it gets this answer.
    void expect(std::string title, Answer answer);
    // Answers for the file dialogs, in order; nullopt is a cancel.
    std::deque<std::optional<std::string>> fileAnswers;
    // The start folder of each file dialog shown.
    std::vector<std::string> fileDialogFolders;
    // What each save dialog offered.
    std::vector<SaveAs> saveDialogs;
    // The reports' pictures and PDFs: a PNG and a PDF that say what they
    // were made of.
    std::vector<ReportChart> charts;
    std::vector<std::string> printedPages;

    Answer show(const Message& message) override;
    std::optional<std::string> openFileName(const std::string& startFolder) override;
    std::optional<std::string> saveFileName(const SaveAs& request) override;
    std::optional<std::string> chartPng(const ReportChart& chart) override;
    std::optional<std::string> pdfOfHtml(const std::string& html) override;

    std::vector<Message> shown;
    // The texts of the boxes shown, in order.
    std::vector<std::string> texts() const;

private:
    std::optional<std::string> nextFile();
    std::deque<Expected> script_;
};

} // namespace morvane::testing
