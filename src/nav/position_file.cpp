#include "nav/position_file.h"

#include "ground/formats.h"
#include "nav/pc_clock.h"
#include "ground/text.h"

#include <vector>

namespace morvane {

namespace {

constexpr int kReadAttemptsBeforeAsking = 7;

enum class Outcome { NoPrimary, Live, Stale, Failed };

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines of the text that are not blank, trimmed; false when there are
// more than a position file may hold. Any CR or LF ends a line. Stops at the
// first line too many, and copies nothing, so a huge file costs little more
// than its reading.
bool StoreLines(std::string_view text, std::vector<std::string_view>& lines)
{
    std::size_t cr = text.find('\r'), lf = text.find('\n');
    std::size_t start = 0;
    while (start <= text.size()) {
        if (cr != std::string_view::npos && cr < start)
            cr = text.find('\r', start);
        if (lf != std::string_view::npos && lf < start)
            lf = text.find('\n', start);
        const std::size_t end = std::min(std::min(cr, lf), text.size());
        const std::string_view line = TrimSpaces(text.substr(start, end - start));
        if (!line.empty()) {
            if (static_cast<int>(lines.size()) == kPositionFileLines)
                return false;
            lines.push_back(line);
        }
        start = end + 1;
    }
    return true;
}

// One read of the file: decodes into fix and judges the sentence time.
Outcome ReadAttempt(App& app, const std::string& path, PositionFix& fix)
{
    const std::string& primaryId = app.config.Settings[14];
    const std::string& secondaryId = app.config.Settings[15];
    std::string text;
    try {
        text = app.ports.files.readAll(path);
    } catch (const FileError&) {
        return Outcome::Failed;
    }
    std::vector<std::string_view> lines;
    if (!StoreLines(text, lines))
        return Outcome::Failed;

    std::size_t at = 0;
    while (at < lines.size() && (primaryId.empty() || !Contains(lines[at], primaryId)))
        ++at;
    if (at == lines.size()) {
        app.frmActivity.StatusBar1.setText(3, "GPS Status: BAD!");
        return Outcome::NoPrimary;
    }
    SentenceFields primary, secondary;
    SplitSentence(lines[at], primary);
    if ((primaryId == "$GPGGA" || primaryId == "$GPWPL") && !secondaryId.empty())
        for (std::size_t k = at; k < lines.size(); ++k)
            if (Contains(lines[k], secondaryId)) {
                secondary = SentenceFields{};
                SplitSentence(lines[k], secondary);
            }
    if (!DecodeSentences(primaryId, secondaryId, primary, secondary, fix))
        return Outcome::Failed;
    app.frmActivity.StatusBar1.setText(3, "GPS Status: Good");

    const auto sentenceTime = SentenceTime(fix.date, fix.time);
    if (!sentenceTime)
        return Outcome::Failed;
    using std::chrono::floor;
    using std::chrono::minutes;
    // Measured from Pacific standard time as the PC Time option gives it, so
    // that a live fix reads live on a PDT or UTC computer too.
    const auto span = floor<minutes>(*sentenceTime) - floor<minutes>(PacificTime(app));
    return span.count() >= kLiveSpanMinutes ? Outcome::Live : Outcome::Stale;
}

} // namespace

std::string AlternatePositionPath(const std::string& path)
{
    return Contains(path, "1.csv") ? ReplaceAll(path, "1.csv", ".csv") : ReplaceAll(path, ".csv", "1.csv");
}

PositionRead ReadPositionFile(App& app, std::string& path, PositionParts& parts, std::string& date,
                              std::string& time)
{
    StatusBar& status = app.frmActivity.StatusBar1;
    Dialogs& dialogs = app.ports.dialogs;
    int failures = 0;
    int stale = 0;
    for (;;) {
        PositionFix fix{parts, date, time};
        switch (ReadAttempt(app, path, fix)) {
        case Outcome::NoPrimary:
            return PositionRead::Done;
        case Outcome::Live:
            status.setText(2, "GPS Status: GOOD");
            parts = fix.parts;
            date = fix.date;
            time = fix.time;
            return PositionRead::Done;
        case Outcome::Stale: {
            ++stale;
            const std::string alternate = AlternatePositionPath(path);
            if (stale < kStaleSwitches && app.ports.files.exists(alternate)) {
                path = alternate;
                status.setText(2, "GPS Status: ALT!");
                continue;
            }
            status.setText(2, "GPS Status: BAD");
            const Answer answer = dialogs.show(
                {"GPS is not Updating!",
                 "GPS is not updating properly, check the connection and/or reset the GPS then Retry; Cancel for "
                 "preset lat-lon",
                 Buttons::RetryCancel, Icon::Critical});
            if (answer == Answer::Retry)
                continue;
            // Manual selection; the position stays that of the stale sentence.
            parts = fix.parts;
            return PositionRead::ManualSelection;
        }
        case Outcome::Failed:
            app.ports.waits.wait(std::chrono::seconds(2));
            if (++failures < kReadAttemptsBeforeAsking)
                continue;
            if (dialogs.show({"Unable to READ from the server!",
                              "Having trouble reading " + path + " Y to retry after checking Q is available.",
                              Buttons::YesNo, Icon::Critical}) != Answer::Yes)
                return PositionRead::Done;
            failures = 0;
            continue;
        }
    }
}

} // namespace morvane
