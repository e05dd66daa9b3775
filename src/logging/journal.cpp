/*
 * Keeps a text journal of recordings in the program folder, so that rows which did not reach their
 * logs can be written later. JournalRecording appends a recording with its rows under an id, and
 * the later WRITTEN, NUMBERED and ABANDONED lines refer to that id. ReadJournal replays those
 * lines into entries; CompleteJournal numbers the waiting ones, writes their rows and journals
 * what got through. ForwardWaitingEvents runs it in batches and words the progress for the
 * operator. The Recording object carries the count of waiting events and their logs between calls,
 * and the journal is emptied when that count is zero.
 */
#include "logging/journal.h"

#include "ground/csv_row.h"
#include "ground/formats.h"
#include "platform/computer_name.h"
#include "ground/text.h"
#include "logging/cruise_logs.h"
#include "logging/event_numbering.h"
#include "logging/event_record.h"
#include "logging/leftovers.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <unordered_map>

namespace morvane {

namespace {

constexpr int kRecordingsBetweenCompactions = 100;
// Events forwarded on one tick of the poll: the window stays the operator's.
constexpr std::size_t kForwardBatch = 250;

// 1,000 as the operator reads it.
std::string Thousands(int n)
{
    // Commas go in from the right, so the positions still to come do not shift: 1234567 gets one
    // at 4, then at 1, giving 1,234,567. With 999 the loop starts at 0 and adds none.
    std::string digits = std::to_string(n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// A step as one word of a journal line, and back.
std::string Word(std::string text)
{
    // Journal lines are split at spaces, so a step's spaces become hyphens. Unword turns every
    // hyphen back into a space, so a step name matches again after reading only if it holds no
    // hyphen itself.
    std::replace(text.begin(), text.end(), ' ', '-');
    return text.empty() ? "-" : text;
}
std::string Unword(std::string word)
{
    std::replace(word.begin(), word.end(), '-', ' ');
    return word;
}

const char* KindWord(LogRow::Kind kind)
{
    switch (kind) {
    case LogRow::Kind::Html:
        return "html";
    case LogRow::Kind::LastEvent:
        return "last";
    case LogRow::Kind::Csv:
        break;
    }
    return "csv";
}

void Append(LogDesk& desk, const std::string& lines) { desk.files.append(JournalPath(desk.config), lines); }

void Compact(LogDesk& desk, Recording& recording)
{
    // Reset before the attempt, so that after a failure AfterRecording counts a full hundred again
    // rather than trying at every recording. The whole journal is dropped here, which is why
    // callers first check that nothing is waiting.
    recording.RecordingsSinceCompaction = 0;
    try {
        desk.files.replace(JournalPath(desk.config), "");
    } catch (const FileError&) {
        // A longer journal does no harm; the next compaction tries again.
    }
}

bool Has(const std::vector<std::string>& steps, const std::string& step)
{
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// Gives the waiting events of the batch that have no number yet the next
// numbers of the number file, under one lock; false when the file cannot
// be had (they wait on).
bool NumberPending(LogDesk& desk, Numbering& numbering, std::string& box, const std::vector<JournalEntry*>& batch)
{
    std::vector<JournalEntry*> pending;
    for (JournalEntry* e : batch)
        if (e->number == kPendingNumber)
            pending.push_back(e);
    if (pending.empty())
        return true;
    try {
        // The numbers run on from the first: with 120 and three pending events they become 120,
        // 121 and 122. The NUMBERED lines are appended while the number file is still locked, so a
        // later reading of the journal finds the same numbers instead of taking new ones.
        TakeEventNumbers(desk, numbering, box, static_cast<int>(pending.size()), [&](std::int32_t first) {
            std::string lines;
            for (std::size_t i = 0; i < pending.size(); ++i) {
                pending[i]->number = std::to_string(first + static_cast<std::int32_t>(i));
                lines += "NUMBERED " + pending[i]->id + " " + pending[i]->number + "\r\n";
            }
            Append(desk, lines);
        });
        return true;
    } catch (const FileError&) {
        // The numbers may already be set in memory when the journal append fails. Putting the
        // pending mark back keeps the entries in step with the journal, and keeps rows from going
        // out under numbers it does not hold.
        for (JournalEntry* e : pending)
            e->number = kPendingNumber;
        return false;
    }
}

// Numbered events go in the order of their numbers; those that wait for a
// number follow them, in the order they were recorded.
double Order(const JournalEntry& e)
{
    // Infinity sorts behind any finite number, and pending events compare equal to one another, so
    // it takes a stable sort to keep them as recorded.
    return e.number == kPendingNumber ? std::numeric_limits<double>::infinity() : NumericValue(e.number);
}

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// The next word of a journal line, and the line after it and its space.
std::string_view NextWord(std::string_view& line)
{
    // Both ends are clamped to the line's size, so an exhausted line yields an empty word instead
    // of failing. Just one space is removed after the word, which leaves the rest of a ROW line
    // starting exactly at its path.
    const auto start = std::min(line.find_first_not_of(' '), line.size());
    const auto end = std::min(line.find(' ', start), line.size());
    const std::string_view word = line.substr(start, end - start);
    line.remove_prefix(std::min(end + 1, line.size()));
    return word;
}

} // namespace

bool JournalEntry::waiting() const
{
    // An entry without rows is not waiting, and an abandoned one never is, whatever rows it has
    // left.
    return !abandoned && std::any_of(rows.begin(), rows.end(), [&](const LogRow& r) { return !Has(written, r.step); });
}

std::string JournalPath(const Config& config) { return config.ProgramFolder + "Journal.txt"; }

// Reads the text twice: the first pass notes where the last RECORDING and WRITTEN lines stand, the
// second builds the entries in the order their ids first appear. Without sharedRows, shared rows
// keep their step and path but have empty header and text, so they can be listed but not written.
std::vector<JournalEntry> ReadJournal(Files& files, const Config& config, bool sharedRows)
{
    std::vector<JournalEntry> entries;
    // By id: a backlog of a thousand events is read at start-up, before the window.
    std::unordered_map<std::string, std::size_t> index;
    // The index holds positions, not pointers, because the vector moves its entries as it grows. A
    // pointer returned here is good only until the next entry is added.
    auto entryOf = [&](std::string_view id) -> JournalEntry* {
        const auto at = index.find(std::string(id));
        return at == index.end() ? nullptr : &entries[at->second];
    };
    // The maps below use views into this string as their keys, so it must stay alive and unchanged
    // until the second pass is over.
    const std::string text = files.readAll(JournalPath(config));
    const auto eachLine = [&](const auto& take) {
        // A last line without a newline is still taken: end becomes the text's size, and the next
        // start lies past it and ends the loop.
        for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
            end = std::min(text.find('\n', start), text.size());
            std::string_view line(text.data() + start, end - start);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            take(start, line);
        }
    };
    // The line's words after its verb: "<id>", or "<id> <step>" as a ROW and
    // a WRITTEN line hold them.
    const auto idAndStep = [](std::string_view line, bool withStep) {
        // The result spans from the id's first character to the step's last, without copying. This
        // works because both words are views into the same line, and the ROW and WRITTEN spans
        // compare equal because the writers put one space between id and step.
        NextWord(line);
        const std::string_view id = NextWord(line);
        if (!withStep)
            return id;
        const std::string_view step = NextWord(line);
        return std::string_view(id.data(), static_cast<std::size_t>(step.data() + step.size() - id.data()));
    };
    // A row written since its recording was last journaled is not kept: a
    // backlog of a thousand events holds thousands of rows already in
    // their logs, read at start-up before the window shows.
    std::unordered_map<std::string_view, std::size_t> lastJournaled, lastWritten;
    eachLine([&](std::size_t at, std::string_view line) {
        if (line.starts_with("RECORDING "))
            lastJournaled[idAndStep(line, false)] = at;
        else if (line.starts_with("WRITTEN "))
            lastWritten[idAndStep(line, true)] = at;
    });
    const auto writtenSince = [&](std::string_view line, std::string_view id) {
        // The order in the file decides. With RECORDING at 0 and WRITTEN at 300 the row is
        // skipped; if the recording is journaled again at 400, the row counts as unwritten and is
        // kept.
        const auto written = lastWritten.find(idAndStep(line, true));
        const auto journaled = lastJournaled.find(id);
        return written != lastWritten.end() && journaled != lastJournaled.end() && written->second > journaled->second;
    };
    eachLine([&](std::size_t, std::string_view line) {
        // NextWord eats the line as it goes, while writtenSince needs it from the verb on.
        const std::string_view whole = line;
        const std::string_view verb = NextWord(line), id = NextWord(line);
        if (verb == "RECORDING") {
            // A later entry for the same recording (its number raised on a retry) replaces the earlier.
            JournalEntry* e = entryOf(id);
            if (!e) {
                // The size before the entry is added is the position the new entry will have.
                index.emplace(id, entries.size());
                e = &entries.emplace_back();
            }
            *e = JournalEntry{};
            e->id = id;
            e->number = NextWord(line);
            const std::string_view computer = NextWord(line), date = NextWord(line), time = NextWord(line);
            e->when = std::string(computer) + " " + std::string(date) + " " + std::string(time);
        } else if (JournalEntry* e = entryOf(id); e && verb == "ROW") {
            if (writtenSince(whole, id))
                return;
            const std::string_view step = NextWord(line), kind = NextWord(line), where = NextWord(line);
            // The first two bars separate path, header and text. Further bars belong to the text,
            // so a comment typed with a bar survives, while a path or header must not hold one.
            const auto bar = line.find('|');
            const auto bar2 = bar == std::string_view::npos ? bar : line.find('|', bar + 1);
            if (bar2 == std::string_view::npos)
                return; // a line cut short by a crash: its recording never began writing
            LogRow row;
            row.step = Unword(std::string(step));
            row.kind = kind == "html"   ? LogRow::Kind::Html
                       : kind == "last" ? LogRow::Kind::LastEvent
                                        : LogRow::Kind::Csv;
            row.shared = where == "shared";
            row.path = line.substr(0, bar);
            if (sharedRows || !row.shared) {
                row.header = line.substr(bar + 1, bar2 - bar - 1);
                row.text = line.substr(bar2 + 1);
            }
            e->rows.push_back(std::move(row));
        } else if (e && verb == "NUMBERED") {
            // Takes the place of the pending mark that the RECORDING line carried.
            e->number = NextWord(line);
        } else if (e && verb == "WRITTEN") {
            e->written.push_back(Unword(std::string(NextWord(line))));
        } else if (e && verb == "ABANDONED") {
            e->abandoned = true;
        }
    });
    return entries;
}

void JournalRecording(LogDesk& desk, RecordProgress& progress, const std::string& shownNumber, bool numbered)
{
    static std::atomic<unsigned> recordings{0};
    // The process id keeps programs running at the same time apart, and the counter tells this
    // run's recordings apart. A second call for the same progress keeps its id, which is what lets
    // the new entry replace the earlier one on reading.
    if (progress.journalId.empty())
        progress.journalId = std::to_string(ProcessId()) + "-" + std::to_string(++recordings);
    // The number has to be a single word in the line: inner spaces become underscores, and an
    // empty number is written as 0 so that the computer name does not slide into its place.
    std::string number = numbered ? Trim(shownNumber) : kPendingNumber;
    std::replace(number.begin(), number.end(), ' ', '_');
    const LocalTime now = desk.clock.now();
    std::string lines = "RECORDING " + progress.journalId + " " + (number.empty() ? "0" : number) + " " +
                        ComputerName() + " " + FormatDate(now) + " " + FormatLongTime(now) + "\r\n";
    for (const LogRow& row : progress.rows)
        lines += "ROW " + progress.journalId + " " + Word(row.step) + " " + KindWord(row.kind) + " " +
                 (row.shared ? "shared " : "local ") + row.path + "|" + row.header + "|" + row.text + "\r\n";
    Append(desk, lines);
    // Reached only when the append went through, since a failure throws before it.
    progress.journaledNumber = shownNumber;
}

void JournalWritten(LogDesk& desk, const RecordProgress& progress, const std::string& step)
{
    const std::string& id = progress.journalId;
    // Without an id the recording was never journaled, and there is no entry for the line to refer
    // to.
    if (!id.empty())
        Append(desk, "WRITTEN " + id + " " + Word(step) + "\r\n");
}

void JournalAbandoned(LogDesk& desk, const RecordProgress& progress)
{
    const std::string& id = progress.journalId;
    if (!id.empty())
        Append(desk, "ABANDONED " + id + "\r\n");
}

void AfterRecording(LogDesk& desk, Recording& recording)
{
    const RecordProgress& progress = recording.progress;
    bool waiting = false;
    // The recording adds one to the pending count however many of its rows are missing, but each
    // missing row's log is noted.
    for (const LogRow& row : progress.rows)
        if (!progress.stepsDone.count(row.step)) {
            waiting = true;
            recording.WaitingLogs.insert(row.path);
        }
    if (waiting)
        ++recording.JournalPending;
    // The counter goes up only while nothing is pending, because the first condition stops the
    // evaluation otherwise. Compacting with events waiting would lose their rows.
    if (recording.JournalPending == 0 && ++recording.RecordingsSinceCompaction >= kRecordingsBetweenCompactions)
        Compact(desk, recording);
}

// Works from the journal, not from memory: reads it, picks a batch, numbers it, writes it log by
// log, then rebuilds the pending count and the waiting logs. Returns how many events of the batch
// have no row left to write. Without shared, an event whose shared rows still wait is therefore
// not counted.
int CompleteJournal(LogDesk& desk, Numbering& numbering, Recording& recording, std::string& box, bool shared,
                    std::size_t batch)
{
    std::vector<JournalEntry> entries;
    try {
        if (desk.files.exists(JournalPath(desk.config)))
            entries = ReadJournal(desk.files, desk.config, shared);
    } catch (const FileError&) {
        // The pending count and the waiting logs keep their earlier values, so a journal that
        // cannot be read for a moment does not look like an empty one.
        return 0;
    }
    std::vector<JournalEntry*> waiting;
    // These pointers hold because entries neither grows nor shrinks from here on.
    for (auto& e : entries)
        if (e.waiting())
            waiting.push_back(&e);
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const JournalEntry* a, const JournalEntry* b) { return Order(*a) < Order(*b); });
    std::vector<JournalEntry*> now(waiting.begin(),
                                   waiting.begin() + static_cast<std::ptrdiff_t>(std::min(batch, waiting.size())));
    // False whenever shared is false, so a local pass takes no number and leaves pending events
    // alone, their local rows included.
    const bool numbered = shared && NumberPending(desk, numbering, box, now);
    // Each log takes the batch's rows in one append, in number order; a log
    // that fails keeps its rows waiting, the others go on.
    std::vector<std::string> paths;
    for (const JournalEntry* e : now)
        for (const LogRow& row : e->rows)
            if (std::find(paths.begin(), paths.end(), row.path) == paths.end())
                paths.push_back(row.path);
    std::string written;
    for (const std::string& path : paths) {
        std::vector<LogRow> rows;
        std::vector<std::pair<JournalEntry*, std::string>> steps;
        // Pending events are last in the batch, so the break below cuts off only them: with 12, 13
        // and a pending one, 12 and 13 are still gathered for this log.
        for (JournalEntry* e : now) {
            if (e->number == kPendingNumber && !numbered)
                break; // behind an event without its number, nothing moves
            for (const LogRow& row : e->rows)
                if (row.path == path && !Has(e->written, row.step) && (shared || !row.shared)) {
                    rows.push_back(row);
                    // The row's text was made when the event was recorded and may hold an older or
                    // pending number. The change is made in the copy, not in the entry's row.
                    rows.back().text = WithEventNumber(row.text, row.kind == LogRow::Kind::Html, e->number);
                    steps.emplace_back(e, row.step);
                }
        }
        if (rows.empty())
            continue;
        try {
            PutLogRows(desk, rows, true);
        } catch (const FileError& error) {
            if (error.fault() == FileFault::InUse)
                desk.status(1, InUseMessage(error.path()));
            continue;
        }
        // Steps are marked only after the log took the rows, so a failed log's rows stay unwritten
        // in memory and in the journal.
        for (auto& [e, step] : steps) {
            e->written.push_back(step);
            written += "WRITTEN " + e->id + " " + Word(step) + "\r\n";
        }
    }
    try {
        if (!written.empty())
            Append(desk, written);
    } catch (const FileError&) {
        // The rows are in their logs; a later completion finds them there.
    }
    const int completed =
        static_cast<int>(std::count_if(now.begin(), now.end(), [](const JournalEntry* e) { return !e->waiting(); }));
    // Counts all that were waiting, not just the batch: of 1,000 events with 250 completed, 750
    // remain.
    recording.JournalPending = static_cast<int>(
        std::count_if(waiting.begin(), waiting.end(), [](const JournalEntry* e) { return e->waiting(); }));
    recording.WaitingLogs.clear();
    for (const JournalEntry* e : waiting)
        for (const LogRow& row : e->rows)
            if (!e->abandoned && !Has(e->written, row.step))
                recording.WaitingLogs.insert(row.path);
    // An empty journal is not rewritten, and one with a waiting event is kept whole, finished
    // entries included.
    if (recording.JournalPending == 0 && !entries.empty())
        Compact(desk, recording);
    return completed;
}

ForwardTick ForwardWaitingEvents(LogDesk& desk, Numbering& numbering, Recording& recording, std::string& box)
{
    Recording& r = recording;
    // Taken before the batch runs, so events recorded meanwhile raise the total. After 250 of
    // 1,000 are forwarded and 3 more recorded, it is 250 + 753 = 1,003.
    r.ForwardBacklog = std::max(r.ForwardBacklog, r.Forwarded + r.JournalPending);
    r.Forwarded += CompleteJournal(desk, numbering, recording, box, true, kForwardBatch);
    if (r.JournalPending > 0)
        return {r.Forwarded > 0 ? "Forwarding " + Thousands(r.Forwarded) + " of " + Thousands(r.ForwardBacklog) +
                                      " events to the shared drive"
                                : WaitingEventsText(r),
                std::nullopt};
    // Kept for the message, since the totals go back to zero here for the next outage to count
    // afresh.
    const int forwarded = r.Forwarded;
    r.Forwarded = r.ForwardBacklog = 0;
    // Nothing was waiting on this tick or the ones before, so no message box comes up.
    if (forwarded == 0)
        return {WaitingEventsText(r), std::nullopt};
    // What failed writes of this outage could not remove goes now the drive is back.
    ClearLeftovers(desk.files, desk.config.DataDirectory);
    return {WaitingEventsText(r),
            Message{"Shared drive back",
                    Plural(forwarded, "event", "events") + " recorded while the shared drive was away " +
                        (forwarded == 1 ? "is" : "are") + " now in the shared logs.",
                    Buttons::Ok, Icon::Information}};
}

std::string WaitingEventsText(const Recording& recording)
{
    const int n = recording.JournalPending;
    return n > 0 ? Plural(n, "event", "events") + " waiting for the shared drive" : "";
}

Message WaitingEventsReport(Files& files, const Config& config)
{
    std::string text;
    try {
        if (files.exists(JournalPath(config)))
            for (const JournalEntry& e : ReadJournal(files, config)) {
                if (!e.waiting())
                    continue;
                std::string logs;
                // An event can be in some logs and not in others; those still lacking it are the
                // ones listed.
                for (const LogRow& row : e.rows)
                    if (!Has(e.written, row.step))
                        logs += (logs.empty() ? "" : ", ") + row.path;
                const std::string number = e.number == kPendingNumber ? "(its number to come)" : e.number;
                text += "Event " + number + " (" + e.when + "): " + logs + "\r";
            }
    } catch (const FileError&) {
        text = "Unable to read " + JournalPath(config) + "\r";
    }
    return {"Events Waiting for the Shared Drive", text.empty() ? "No event is waiting for the shared drive." : text,
            Buttons::Ok, Icon::Information};
}

} // namespace morvane
