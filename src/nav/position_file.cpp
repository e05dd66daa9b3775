#include "nav/position_file.h"

#include "ground/formats.h"
#include "nav/pc_clock.h"
#include "ground/text.h"
#include "nav/feed_silence.h"
#include "nav/fix_cycle.h"
#include "nav/sentence_type.h"

#include <array>
#include <optional>
#include <span>

namespace morvane {

namespace {

constexpr int kReadAttemptsBeforeAsking = 7;

enum class Outcome { NoPrimary, NoFix, Silent, Live, Stale, Failed };

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines of a position file, as views into its text: no allocation on a
// read every few seconds.
struct Lines {
    std::array<std::string_view, kPositionFileLines> line;
    std::size_t count = 0;
    std::span<const std::string_view> all() const { return {line.data(), count}; }
};

// The lines of the text that are not blank, trimmed; false when there are
// more than a position file may hold. Any CR or LF ends a line. Stops at the
// first line too many, and copies nothing, so a huge file costs little more
// than its reading.
bool StoreLines(std::string_view text, Lines& lines)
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
            if (lines.count == lines.line.size())
                return false;
            lines.line[lines.count++] = line;
        }
        start = end + 1;
    }
    return true;
}

// The secondary line of the primary's fix cycle: of the lines that hold the
// secondary sentence, the one nearest in time to the primary, split into
// fields; false when no line holds it.
bool PairedSecondary(std::span<const std::string_view> lines, const std::string& secondaryId,
                     const SentenceFields& primary, SentenceFields& fields)
{
    Lines sentences;
    std::array<std::string_view, kPositionFileLines> times;
    for (const std::string_view line : lines)
        if (const std::size_t at = FindSentence(line, secondaryId); at != std::string_view::npos) {
            SplitSentence(sentences.line[sentences.count] = line.substr(at), fields, kDecodedFields);
            times[sentences.count++] = fields[1];
        }
    const auto nearest = NearestInTime(primary[1], std::span(times.data(), sentences.count));
    if (!nearest)
        return false;
    SplitSentence(sentences.line[*nearest], fields, kDecodedFields);
    return true;
}

// Says in the status bar that the feed gives no new fix cycle.
void SaySilent(const PositionReading& r, const std::string& path)
{
    const auto after = std::chrono::duration_cast<std::chrono::seconds>(SilenceAfter(r.nav, r.samplingPeriod));
    r.showStatus(2, "GPS Status: SILENT");
    r.showStatus(1, "No new fix cycle in " + path + " for " + std::to_string(after.count()) +
                        " s: the GPS feed is silent");
}

// One read of the file: decodes into fix and judges the sentence time and
// whether the feed still gives new cycles. fix holds no date or time but
// what the sentences give; a live fix whose sentences give none is judged
// by the date and time of the read before.
Outcome ReadAttempt(const PositionReading& r, const std::string& path, PositionFix& fix,
                    std::optional<std::string>& readBefore, const std::string& dateBefore,
                    const std::string& timeBefore)
{
    const std::string& primaryId = r.config.Settings[14];
    const std::string& secondaryId = r.config.Settings[15];
    std::string text;
    if (readBefore) {
        text = std::move(*readBefore);
        readBefore.reset();
    } else {
        try {
            text = r.files.readAll(path);
        } catch (const FileError&) {
            return Outcome::Failed;
        }
    }
    Lines lines;
    if (!StoreLines(text, lines))
        return Outcome::Failed;

    std::size_t at = 0;
    while (at < lines.count && !HoldsSentence(lines.line[at], primaryId))
        ++at;
    if (at == lines.count) {
        r.showStatus(3, "GPS Status: BAD!");
        const std::string_view type = SentenceType(primaryId);
        r.showStatus(1,
                     "No " + std::string(type.empty() ? std::string_view(primaryId) : type) + " sentence in " + path);
        return Outcome::NoPrimary;
    }
    SentenceFields primary;
    SplitSentence(lines.line[at], primary, kDecodedFields);
    SentenceFields secondary;
    const std::string_view type = SentenceType(primaryId);
    const bool paired = (type == "GGA" || type == "WPL") && !secondaryId.empty() &&
                        PairedSecondary(lines.all(), secondaryId, primary, secondary);
    DecodeSentences(primaryId, secondaryId, primary, paired ? &secondary : nullptr, fix);
    const bool silent = FeedIsSilent(r.nav, lines.line[at], r.clock.now(), SilenceAfter(r.nav, r.samplingPeriod));
    if (!fix.noFix.empty()) {
        r.showStatus(3, "GPS Status: NO FIX");
        r.showStatus(2, "GPS Status: NO FIX");
        r.showStatus(1, "No GPS fix in " + path + ": " + fix.noFix);
        if (!silent)
            return Outcome::NoFix;
        SaySilent(r, path);
        return Outcome::Silent;
    }
    r.showStatus(3, "GPS Status: Good");

    if (fix.date.empty())
        fix.date.assign(dateBefore);
    if (fix.time.empty())
        fix.time.assign(timeBefore);
    LocalTime sentenceTime;
    if (!SentenceTime(fix.date, fix.time, sentenceTime))
        return Outcome::Failed;
    using std::chrono::floor;
    using std::chrono::minutes;
    // Measured from Pacific standard time as the PC Time option gives it, so
    // that a live fix reads live on a PDT or UTC computer too.
    const auto span = floor<minutes>(sentenceTime) - floor<minutes>(PacificTime(r.clock.now(), r.pcTime));
    if (span.count() < kLiveSpanMinutes)
        return Outcome::Stale;
    if (!silent)
        return Outcome::Live;
    SaySilent(r, path);
    return Outcome::Silent;
}

// A cycle without a live fix gives its own UTC when its sentences make a
// valid date and time, and none otherwise: never that of an earlier fix.
void OwnTimeOrNone(const PositionFix& fix, std::string& date, std::string& time)
{
    LocalTime at;
    const bool own = SentenceTime(fix.date, fix.time, at);
    date = own ? std::string(fix.date) : std::string();
    time = own ? std::string(fix.time) : std::string();
}

// Whether the GPS input has just been started and may still be replacing
// an old file.
bool InGracePeriod(const PositionReading& r) { return r.clock.now() < r.nav.FeedGraceEnd; }

} // namespace

std::string AlternatePositionPath(const std::string& path)
{
    return Contains(path, "1.csv") ? ReplaceAll(path, "1.csv", ".csv") : ReplaceAll(path, ".csv", "1.csv");
}

PositionRead ReadPositionFile(const PositionReading& r, std::string& path, PositionParts& parts, std::string& date,
                              std::string& time, std::optional<std::string> readBefore)
{
    Dialogs& dialogs = r.dialogs;
    int failures = 0;
    int stale = 0;
    for (;;) {
        PositionFix fix{parts, "", "", ""};
        switch (ReadAttempt(r, path, fix, readBefore, date, time)) {
        case Outcome::NoPrimary:
        case Outcome::Silent:
            date.clear();
            time.clear();
            return PositionRead::NoPosition;
        case Outcome::NoFix:
            OwnTimeOrNone(fix, date, time);
            return PositionRead::NoPosition;
        case Outcome::Live:
            r.showStatus(2, "GPS Status: GOOD");
            parts = fix.parts;
            date = fix.date;
            time = fix.time;
            return PositionRead::Done;
        case Outcome::Stale: {
            if (InGracePeriod(r)) {
                r.showStatus(2, "GPS Status: WAITING");
                r.showStatus(1, "Waiting for the GPS input to update " + path);
                return PositionRead::NoPosition;
            }
            ++stale;
            const std::string alternate = AlternatePositionPath(path);
            if (stale < kStaleSwitches && r.files.exists(alternate)) {
                path = alternate;
                r.showStatus(2, "GPS Status: ALT!");
                continue;
            }
            r.showStatus(2, "GPS Status: BAD");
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
            r.waits.wait(std::chrono::seconds(2));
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
