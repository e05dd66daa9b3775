#pragma once

#include "platform/dialogs.h"

#include <ostream>
#include <string>

namespace morvane::campaigns {

// Answers every message box as a watch-stander who wants to keep logging,
// and prints each one, with its answer, as one "MESSAGE:" line.
class WatchStander : public Dialogs {
public:
    // findRetries: how often "Unable to find Eventnumber.txt!" is retried
    // before the local fall-back; patience: how often one recording is
    // retried past "Unable to READ from the server!" before it is given up.
    WatchStander(std::ostream& out, int findRetries, int patience)
        : out_(out), findRetries_(findRetries), patience_(patience)
    {
    }

    Answer show(const Message& message) override;
    std::optional<std::string> openFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const SaveAs&) override { return std::nullopt; }

    // A new recording starts with all of the operator's patience.
    void newRecording() { serverRetries_ = 0; }

private:
    Answer answer(const Message& message);

    std::ostream& out_;
    int findRetries_;
    int patience_;
    int findsRetried_ = 0;
    int serverRetries_ = 0;
};

} // namespace morvane::campaigns
