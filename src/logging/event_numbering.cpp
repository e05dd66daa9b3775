#include "logging/event_numbering.h"
#include "ground/cruise_files.h"

#include "logging/cruise_logs.h"
#include "ground/event_table.h"
#include "logging/journal.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "logging/shared_drive.h"
#include "logging/shared_lock.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace morvane {

namespace {

constexpr int kPollFailuresBeforeQuestion = 6;

// The largest event number: one more must still fit the count.
constexpr long long kTopEventNumber = std::numeric_limits<std::int32_t>::max() - 1;

// An event number read from a file or a log row. A garbled one ("2E57",
// "-5") fails as an unreadable file does.
std::int32_t EventNumberIn(const std::string& text, const std::string& path)
{
    const auto number = WholeNumberIn(NumericValue(text), 0, kTopEventNumber);
    if (!number)
        throw FileError(path, "Not an event number: " + text);
    return static_cast<std::int32_t>(*number);
}

// The number in the first line of the file's text, or nothing when it is
// blank. The line ends at its LF, less the CR before it; a lone CR is the line's
// own, as the file's readers take it. Read on every tick of the poll, so
// without splitting the whole text.
std::optional<std::int32_t> NumberInFile(const std::string& text, const std::string& path)
{
    const std::size_t end = text.find('\n');
    std::string_view line = std::string_view(text).substr(0, end);
    if (end != std::string::npos && line.ends_with('\r'))
        line.remove_suffix(1);
    if (Trim(line).empty())
        return std::nullopt;
    return EventNumberIn(std::string(line), path);
}

std::optional<std::int32_t> FileNumber(Files& files, const std::string& path)
{
    return NumberInFile(files.readAll(path), path);
}

// The operator has typed a number of his own: the box was taken over and
// changed since. A box taken over and left as it was (No to the poll's
// question, and nothing typed) is raised to the file's next number when an
// event is recorded; the poll leaves it alone for the operator to type in.
bool NumberTyped(const Numbering& n, const std::string& box) { return n.ManualEventNumber && box != n.ReleasedBoxText; }

// The program's own number in the box; taken over, the box still holds
// nothing the operator typed.
void ShowNextEventNumber(Numbering& n, std::string& box)
{
    box = std::to_string(n.NextEventNumber);
    if (n.ManualEventNumber)
        n.ReleasedBoxText = box;
}

void ShowReading(LogDesk& desk, const Numbering& n)
{
    desk.status(1, "Reading Event Number file... " + std::to_string(n.NextEventNumber));
}

// Raises the box to the number the file holds when another computer has
// recorded; that number, if the file holds one.
std::optional<std::int32_t> Raise(Numbering& n, std::string& box, std::optional<std::int32_t> number)
{
    if (number) {
        n.NextEventNumber = *number + 1;
        if (!NumberTyped(n, box) && NumericValue(box) < n.NextEventNumber)
            ShowNextEventNumber(n, box);
    }
    return number;
}

// Whether this computer logged the event: its local event log holds a row
// of the same number, event and UTC time (the last-event file may name
// this computer's own event, once the number file has moved on before it,
// or after it waited in the journal).
bool LoggedHere(LogDesk& desk, const Event& event)
{
    const std::string path = CruiseFile(desk.config.ProgramFolder, desk.cruise, "Events.csv");
    try {
        if (!desk.files.exists(path))
            return false;
        for (const std::string& line : SplitLines(desk.files.readTail(path, 64 * 1024))) {
            const Event own = EventOfRow(line);
            if (own.number == event.number && own.event == event.event && own.utcDate == event.utcDate &&
                own.utcTime == event.utcTime)
                return true;
        }
    } catch (const FileError&) {
        // The local log cannot tell: the event is shown, as one of another computer.
    }
    return false;
}

// Shows another computer's last event, once, and follows its number.
void AdoptLastEvent(LogDesk& desk, Numbering& n, std::string& lastEventLine,
                    const std::function<void(const Event&)>& showAnothersEvent)
{
    const std::string path = CruiseFile(desk.config.DataDirectory, desk.cruise, "LastEvent.csv");
    if (!desk.files.exists(path))
        return;
    const std::string line = ReadFirstLine(desk.files, path);
    if (line == lastEventLine)
        return;
    lastEventLine = line;
    const Event event = EventOfRow(line);
    if (LoggedHere(desk, event))
        return;
    showAnothersEvent(event);
    n.NextEventNumber = EventNumberIn(event.number, path) + 1;
}

std::string RetryText(int count) { return "Unable to find Event Number file...Retry " + std::to_string(count) + "."; }

// No number file this poll, or no drive to read it from: counted from poll
// to poll, without a wait or a question, so that the window stays the
// operator's while the drive is away, and said plainly when it is.
void NoNumberFile(LogDesk& desk, Numbering& n, bool away)
{
    if (!away)
        n.SharedDriveAwaySince.reset();
    else if (!n.SharedDriveAwaySince)
        n.SharedDriveAwaySince = desk.clock.elapsed();
    const std::string retry = RetryText(++n.NumberFileRetries);
    desk.status(1, away ? SharedDriveAwayText(desk.config) + " " + retry : retry);
}

bool NotErased(LogDesk& desk, const std::string& why)
{
    desk.dialogs.show({"Last event not erased", why, Buttons::Ok, Icon::Exclamation});
    return false;
}

// The number of the last row of a log, if it has one.
std::optional<std::int32_t> LastNumberOfLog(Files& files, const std::string& path)
{
    if (!files.exists(path))
        return std::nullopt;
    const auto lines = SplitLines(files.readTail(path, 64 * 1024));
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (const auto number = WholeNumberIn(NumericValue(EventOfRow(*line).number), 1, kTopEventNumber))
            return static_cast<std::int32_t>(*number);
    return std::nullopt;
}

// What the cruise's numbers have reached, by the other places that hold
// them, for a number file read blank: this computer's copy, the last event
// of the shared event log, the journal's highest number.
struct NumbersFound {
    std::optional<std::int32_t> copy, log, journal;
    std::int32_t highest() const { return std::max({copy.value_or(0), log.value_or(0), journal.value_or(0)}); }
};

NumbersFound FindNumbers(LogDesk& desk)
{
    NumbersFound found;
    auto attempt = [](auto read) {
        try {
            return read();
        } catch (const FileError&) {
            return std::optional<std::int32_t>();
        }
    };
    Files& files = desk.files;
    const Config& c = desk.config;
    if (c.LocalEventNumberPath != c.EventNumberPath)
        found.copy = attempt([&] {
            const auto text = files.readIfThere(c.LocalEventNumberPath);
            return text ? NumberInFile(*text, c.LocalEventNumberPath) : std::nullopt;
        });
    found.log = attempt([&] { return LastNumberOfLog(files, CruiseFile(c.DataDirectory, desk.cruise, "Events.csv")); });
    found.journal = attempt([&] {
        std::optional<std::int32_t> highest;
        if (files.exists(JournalPath(c)))
            for (const JournalEntry& e : ReadJournal(files, c))
                if (const auto n = WholeNumberIn(NumericValue(e.number), 1, kTopEventNumber);
                    n && e.number != kPendingNumber)
                    highest = std::max<std::int32_t>(highest.value_or(0), static_cast<std::int32_t>(*n));
        return highest;
    });
    return found;
}

std::string Said(const std::optional<std::int32_t>& number) { return number ? std::to_string(*number) : "none"; }

// A number file read blank never sends the numbers back: the file is given
// the highest number found elsewhere, under its lock, and the operator is
// told what was found.
void RecoverBlankNumberFile(LogDesk& desk, Numbering& numbering, std::string& box)
{
    const std::string& path = desk.config.EventNumberPath;
    const NumbersFound found = FindNumbers(desk);
    std::optional<std::int32_t> inFile;
    WithSharedLock(desk, path, [&] {
        inFile = FileNumber(desk.files, path);
        if (!inFile && found.highest() > 0)
            ReplaceUnderLock(desk, path, std::to_string(found.highest()) + "\r\n");
    });
    // Another computer wrote the file meanwhile: its number stands.
    numbering.NextEventNumber = std::max(inFile.value_or(0), found.highest()) + 1;
    ShowNextEventNumber(numbering, box);
    if (inFile)
        return;
    desk.dialogs.show({"Event number file blank",
                       path + " was blank. Found: this computer's copy " + Said(found.copy) +
                           ", the shared event log's last event " + Said(found.log) + ", the journal's last event " +
                           Said(found.journal) + ". The next event number is " +
                           std::to_string(numbering.NextEventNumber) + ".",
                       Buttons::Ok, Icon::Exclamation});
}

// A share replaces a file by removing the old one and renaming the new: for
// a moment there is none, and a client may say so for a few seconds more.
// Start looks again for that long, on the clock that only goes forward, before
// the operator is asked or told.
constexpr std::chrono::milliseconds kShareLooks{4000};
constexpr std::chrono::milliseconds kLookPause{200};

bool LookedLongEnough(LogDesk& desk, std::chrono::milliseconds since, std::chrono::milliseconds looks = kShareLooks)
{
    if (desk.clock.elapsed() - since >= looks)
        return true;
    desk.waits.wait(kLookPause);
    return false;
}

bool ThereAfterALookOrTwo(LogDesk& desk, const std::string& path, std::chrono::milliseconds looks = kShareLooks)
{
    const auto since = desk.clock.elapsed();
    while (!desk.files.exists(path))
        if (LookedLongEnough(desk, since, looks))
            return false;
    return true;
}

// The highest number in the temporary files of the number file that a
// replace left in its folder: a share's client that removed the old file and
// could not rename the new one leaves its number there.
std::int32_t HighestInTemporaries(Files& files, const std::string& path)
{
    const auto cut = path.find_last_of("\\/");
    const std::string folder = path.substr(0, cut + 1), name = path.substr(cut + 1);
    std::int32_t highest = 0;
    for (const FolderEntry& entry : files.list(folder)) {
        if (entry.folder || !entry.name.starts_with(name + ".") || !entry.name.ends_with(".tmp"))
            continue;
        try {
            if (const auto text = files.readIfThere(folder + entry.name))
                highest = std::max(highest, NumberInFile(*text, path).value_or(0));
        } catch (const FileError&) {
            // Garbled or gone: it names no number.
        }
    }
    return highest;
}

struct NumberRead {
    std::optional<std::int32_t> number;
    bool remade = false; // the file was missing and was made again
};

std::string RemadeText(const std::string& path, std::int32_t number)
{
    return path + " was missing and was made again with the last event number found, " + std::to_string(number) + ".";
}

// The number file read under its lock. A file that is not there while its
// folder is, and stays away for a moment, was lost by a share's replace (the
// old file removed, the new one never renamed): it is made again from the
// highest number found elsewhere, so that the numbers go on and never go
// back. Briefly looked for, as the lock's lease runs for others meanwhile.
NumberRead NumberUnderLock(LogDesk& desk, const std::string& path)
{
    constexpr std::chrono::milliseconds kLooksUnderLock{2000};
    Files& files = desk.files;
    if (const auto text = files.readIfThere(path))
        return {NumberInFile(*text, path)};
    if (ThereAfterALookOrTwo(desk, path, kLooksUnderLock))
        return {FileNumber(files, path)};
    // A client that answers for a file just replaced elsewhere may still list
    // it: only a file that neither a look nor the folder's list shows is lost.
    const auto cut = path.find_last_of("\\/");
    const std::string folder = path.substr(0, cut + 1), name = ToUpper(path.substr(cut + 1));
    const auto listed = files.list(folder);
    for (const FolderEntry& entry : listed)
        if (ToUpper(entry.name) == name)
            throw FileError(path, "Listed, but not to be read");
    // Only a share that answers, with the folder listed and the shared event
    // log read, shows a lost file: one cut off answers "not there" from its
    // client's memory, and a number made from what it could not read would go
    // back.
    const NumbersFound found = FindNumbers(desk);
    const std::int32_t highest = std::max(found.highest(), HighestInTemporaries(files, path));
    if (listed.empty() || !found.log || !files.exists(folder) || highest == 0)
        throw FileError(path, "Not found", FileFault::NotFound);
    ReplaceUnderLock(desk, path, std::to_string(highest) + "\r\n");
    return {highest, true};
}

} // namespace

bool JulianScheme(const Config& config) { return config.NumberScheme == "JULIAN"; }

std::string JulianEventNumber(Numbering& numbering, Clock& clock, const Config& config)
{
    const JulianParts parts = MakeJulianParts(clock.now(), ToUpper(config.Settings[20]) == "LONG");
    numbering.JulianDate = parts.date;
    numbering.JulianDay = parts.day;
    return parts.day + "." + parts.time;
}

StartNumber TakeEventNumberAtStart(LogDesk& desk, Numbering& numbering, std::string& box)
{
    if (JulianScheme(desk.config)) {
        box = JulianEventNumber(numbering, desk.clock, desk.config);
        return StartNumber::Taken;
    }
    const auto startFrom = [&](std::optional<std::int32_t> number) {
        if (!number)
            return RecoverBlankNumberFile(desk, numbering, box);
        numbering.NextEventNumber = *number + 1;
        ShowNextEventNumber(numbering, box);
    };
    for (auto since = desk.clock.elapsed();;) {
        const std::string& path = desk.config.EventNumberPath;
        try {
            if (ThereAfterALookOrTwo(desk, path)) {
                startFrom(FileNumber(desk.files, path));
                return StartNumber::Taken;
            }
        } catch (const FileError& e) {
            // Gone between the look and the read, as a share replaces it, or
            // a read the share failed: read again under the file's lock, where
            // no other computer replaces it, and looked for again, briefly.
            std::string failure = e.what();
            try {
                std::optional<std::string> text;
                WithSharedLock(desk, path, [&] { text = desk.files.readIfThere(path); });
                if (text) {
                    startFrom(NumberInFile(*text, path));
                    return StartNumber::Taken;
                }
            } catch (const FileError& again) {
                failure = again.what();
            }
            if (!LookedLongEnough(desk, since))
                continue;
            desk.dialogs.show(Notice(SavedLocallyMessage(desk, "csv") + ". " + failure));
            return StartNumber::Unreadable;
        }
        const Answer answer = desk.dialogs.show(
            {"Unable to find Eventnumber.txt!",
             "Unable to find " + path + "! 'Retry' tries to read from Q; 'Cancel' creates a local version)",
             Buttons::RetryCancel, Icon::None});
        if (answer == Answer::Retry) {
            since = desk.clock.elapsed();
            continue;
        }
        return StartNumber::LocalFiles;
    }
}

void FallBackToLocalFiles(LogDesk& desk, Config& c, Numbering& numbering, std::string& box)
{
    Files& files = desk.files;
    c.EventNumberPath = c.ProgramFolder + c.Settings[7];
    c.DataDirectory = c.ProgramFolder + c.CruisePrefix + "\\";
    // The logs can only land in the local data folder if it exists.
    try {
        files.makeFolder(c.DataDirectory);
    } catch (const FileError&) {
    }
    // A local file left by an earlier fall-back holds this computer's numbers: keep it.
    {
        try {
            const std::string number = std::to_string(numbering.NextEventNumber + 1);
            files.create(c.EventNumberPath, " " + number + "\r\n");
        } catch (const FileError&) {
            desk.dialogs.show({"Unable to write the event number",
                               "Unable to write " + c.EventNumberPath + "; the event numbers start again at " +
                                   std::to_string(numbering.NextEventNumber) + ".",
                               Buttons::Ok, Icon::Exclamation});
        }
    }
    desk.dialogs.show(Notice("Set the data path locally, to " + c.DataDirectory));
    c.PositionFilePath = c.DataDirectory + c.Settings[8];
    c.NavDirectory = c.DataDirectory;
    try {
        if (const auto number = FileNumber(files, c.EventNumberPath))
            numbering.NextEventNumber = *number + 1;
    } catch (const FileError&) {
    }
    ShowNextEventNumber(numbering, box);
}

NumberPoll PollEventNumber(LogDesk& desk, Numbering& n, std::string& box, std::string& lastEventLine,
                           const std::function<void(const Event&)>& showAnothersEvent)
{
    if (JulianScheme(desk.config)) {
        box = JulianEventNumber(n, desk.clock, desk.config);
        return NumberPoll::Read;
    }
    const std::string& path = desk.config.EventNumberPath;
    for (;;) {
        try {
            const auto text = desk.files.readIfThere(path);
            if (!text) {
                NoNumberFile(desk, n, SharedDriveIsAway(desk.files, desk.config));
                return NumberPoll::Read;
            }
            n.NumberFileRetries = 0;
            n.SharedDriveAwaySince.reset();
            if (const auto number = NumberInFile(*text, path)) {
                n.NextEventNumber = *number + 1;
                // The box changes only once the other computer's event is
                // shown, so that a failed read of it is tried again.
                if (!n.ClearingEvent && !n.ManualEventNumber && NumericValue(box) < n.NextEventNumber) {
                    AdoptLastEvent(desk, n, lastEventLine, showAnothersEvent);
                    ShowNextEventNumber(n, box);
                }
            }
            ShowReading(desk, n);
            return NumberPoll::Read;
        } catch (const FileError&) {
            // A drive that is away answers no retry within this tick.
            if (SharedDriveIsAway(desk.files, desk.config)) {
                NoNumberFile(desk, n, true);
                return NumberPoll::Read;
            }
            desk.waits.wait(std::chrono::seconds(1));
            ++n.EventNumberFailures;
            if (n.EventNumberFailures <= kPollFailuresBeforeQuestion) {
                desk.status(1, RetryText(n.EventNumberFailures));
                continue;
            }
            const Answer answer = desk.dialogs.show(
                {"Can't Find the Event Number file, Quit?",
                 "Unable to find Event Number file...Quit the program?\r  [Yes] to quit or [No] for manual entry",
                 Buttons::YesNo, Icon::Exclamation});
            if (answer == Answer::Yes)
                return NumberPoll::Quit;
            n.EventNumberFailures = 0;
            return NumberPoll::TypeTheNumber;
        }
    }
}

void RefreshEventNumber(LogDesk& desk, Numbering& numbering, std::string& box)
{
    try {
        Raise(numbering, box, FileNumber(desk.files, desk.config.EventNumberPath));
    } catch (const FileError&) {
    }
}

void CommitEventNumber(LogDesk& desk, Numbering& numbering, RecordProgress& progress, std::string& box,
                       const std::function<void(bool)>& onceTheNumberIsKnown)
{
    const Config& c = desk.config;
    // Kept with the recording: a retry of the local copy alone writes it too.
    std::string& written = progress.numberFileText;
    OnceStep(progress, "event number file", [&] {
        std::optional<std::string> remade;
        WithSharedLock(desk, c.EventNumberPath, [&] {
            const auto readRaised = [&] {
                const NumberRead read = NumberUnderLock(desk, c.EventNumberPath);
                if (read.remade)
                    remade = RemadeText(c.EventNumberPath, *read.number);
                return Raise(numbering, box, read.number);
            };
            auto last = readRaised();
            // A file read blank is read once more (a share's client may have
            // answered for a file being replaced), then the numbers go on
            // from the highest found elsewhere.
            if (!last) {
                desk.waits.wait(kLookPause);
                last = readRaised();
            }
            if (!last) {
                last = std::max(FindNumbers(desk).highest(), numbering.NextEventNumber - 1);
                if (*last > 0)
                    ReplaceUnderLock(desk, c.EventNumberPath, std::to_string(*last) + "\r\n");
                if (!NumberTyped(numbering, box) && NumericValue(box) <= *last) {
                    numbering.NextEventNumber = *last + 1;
                    ShowNextEventNumber(numbering, box);
                }
            }
            ShowReading(desk, numbering);
            const double own = NumericValue(box);
            // A number typed below the file's numbers its own event only:
            // the file never goes back, and the next number follows it.
            if (last && own <= *last) {
                onceTheNumberIsKnown(false);
                written = std::to_string(*last);
                numbering.NextEventNumber = *last;
                return;
            }
            if (own > kTopEventNumber)
                throw FileError(c.EventNumberPath, "No event number is left below " + std::to_string(own));
            // The file names the number before anything else does: a logger
            // that dies from here on skips a number, never gives it twice.
            ReplaceUnderLock(desk, c.EventNumberPath, box + "\r\n");
            written = box;
            numbering.NextEventNumber =
                static_cast<std::int32_t>(RoundHalfEven(std::min<double>(own, kTopEventNumber)));
            onceTheNumberIsKnown(true);
        });
        // Told with what the rows' making found to say, once the rows are planned.
        if (remade)
            progress.notices.push_back(*remade);
    });
    // The copy is this computer's own, read by no other: written in place,
    // it takes no new file on every event.
    if (c.EventNumberPath != c.LocalEventNumberPath)
        OnceStep(progress, "local event number copy",
                 [&] { desk.files.overwrite(c.LocalEventNumberPath, written + "\r\n"); });
}

std::int32_t TakeEventNumbers(LogDesk& desk, Numbering& n, std::string& box, int count,
                              const std::function<void(std::int32_t)>& onceTheFileNamesThem)
{
    const std::string& path = desk.config.EventNumberPath;
    std::int32_t first = 0;
    WithSharedLock(desk, path, [&] {
        const NumberRead read = NumberUnderLock(desk, path);
        if (read.remade)
            desk.status(1, RemadeText(path, *read.number));
        auto last = read.number;
        // A file read blank goes on from the highest number found elsewhere.
        if (!last)
            last = FindNumbers(desk).highest();
        const auto top = WholeNumberIn(*last + static_cast<double>(count), 1, kTopEventNumber);
        if (!top)
            throw FileError(path, "No event number is left");
        first = *last + 1;
        ReplaceUnderLock(desk, path, std::to_string(*top) + "\r\n");
        onceTheFileNamesThem(first);
    });
    n.NextEventNumber = std::max<std::int32_t>(n.NextEventNumber, first + count);
    if (!NumberTyped(n, box) && NumericValue(box) < n.NextEventNumber)
        ShowNextEventNumber(n, box);
    return first;
}

bool RollBackEventNumber(LogDesk& desk, Numbering& numbering, std::string& box)
{
    // The Julian numbers need no file, and one less than a Julian number is
    // no event's number.
    if (JulianScheme(desk.config)) {
        numbering.ClearingEvent = true;
        box = JulianEventNumber(numbering, desk.clock, desk.config);
        return true;
    }
    const std::string& path = desk.config.EventNumberPath;
    const double shown = NumericValue(box);
    const auto erased = WholeNumberIn(shown - 1, 1, kTopEventNumber);
    if (!erased)
        return NotErased(desk, "The event number is not known yet (the box shows " + box +
                                   "), so no event was erased. Press Clear Last again once the event number shows.");
    const std::int32_t previous = static_cast<std::int32_t>(*erased - 1);
    std::optional<std::int32_t> later;
    try {
        WithSharedLock(desk, path, [&] {
            const auto last = FileNumber(desk.files, path);
            // Another computer's later events keep their numbers.
            if (last && *last > *erased) {
                later = last;
                return;
            }
            ReplaceUnderLock(desk, path, std::to_string(previous) + "\r\n");
        });
    } catch (const FileError&) {
        return NotErased(desk, "Unable to write " + path +
                                   ". The last event was not erased and the event number is unchanged; check the data "
                                   "drive and press Clear Last again.");
    }
    if (later)
        return NotErased(desk, "Another logging computer has recorded event " + std::to_string(*later) +
                                   " since, so event " + std::to_string(*erased) +
                                   " cannot give its number back. The last event was not erased.");
    box = std::to_string(previous);
    numbering.NextEventNumber = static_cast<std::int32_t>(*erased);
    numbering.ClearingEvent = true;
    ShowNextEventNumber(numbering, box);
    return true;
}

bool CheckTypedEventNumber(Dialogs& dialogs, const Config& config, const Numbering& numbering, std::string& box)
{
    if (!NumberTyped(numbering, box) || JulianScheme(config))
        return true;
    const std::string typed = Trim(box);
    const bool digits = !typed.empty() && typed.size() <= 10 &&
                        std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    const long long number = digits ? std::stoll(typed) : 0;
    if (number >= 1 && number <= kTopEventNumber) {
        box = std::to_string(number);
        return true;
    }
    dialogs.show({"Enter Event Number Manually Y/N?",
                  "\"" + typed + "\" is not an event number: type a whole number from 1 to " +
                      std::to_string(kTopEventNumber) + ". Nothing was recorded.",
                  Buttons::Ok, Icon::Exclamation});
    return false;
}

} // namespace morvane
