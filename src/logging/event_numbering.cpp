#include "logging/event_numbering.h"
#include "ground/cruise_files.h"

#include "logging/cruise_logs.h"
#include "logging/event_record.h"
#include "ground/event_table.h"
#include "logging/journal.h"
#include "events/comments.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "review/event_log_rows.h"
#include "logging/shared_drive.h"
#include "logging/shared_lock.h"
#include "ground/text.h"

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

Control& Box(App& app) { return app.frmActivity.Text1[5]; }

// The operator has typed a number of his own: the box was taken over and
// changed since. A box taken over and left as it was (No to the poll's
// question, and nothing typed) is raised to the file's next number when an
// event is recorded; the poll leaves it alone for the operator to type in.
bool NumberTyped(App& app) { return app.numbering.ManualEventNumber && Box(app).text != app.numbering.ReleasedBoxText; }

// The program's own number in the box; taken over, the box still holds
// nothing the operator typed.
void ShowNextEventNumber(App& app)
{
    Box(app).text = std::to_string(app.numbering.NextEventNumber);
    if (app.numbering.ManualEventNumber)
        app.numbering.ReleasedBoxText = Box(app).text;
}

void ShowReading(App& app)
{
    app.frmActivity.StatusBar1.setText(1,
                                       "Reading Event Number file... " + std::to_string(app.numbering.NextEventNumber));
}

// Raises the box to the number the file holds when another computer has
// recorded; that number, if the file holds one.
std::optional<std::int32_t> Raise(App& app, std::optional<std::int32_t> number)
{
    if (number) {
        app.numbering.NextEventNumber = *number + 1;
        if (!NumberTyped(app) && NumericValue(Box(app).text) < app.numbering.NextEventNumber)
            ShowNextEventNumber(app);
    }
    return number;
}

// Whether this computer logged the event: its local event log holds a row
// of the same number, event and UTC time (the last-event file may name
// this computer's own event, once the number file has moved on before it,
// or after it waited in the journal).
bool LoggedHere(App& app, const Event& event)
{
    const std::string path = CruiseFile(app.config.ProgramFolder, app.frmActivity.Text1[0].text, "Events.csv");
    try {
        if (!app.ports.files.exists(path))
            return false;
        for (const std::string& line : SplitLines(app.ports.files.readTail(path, 64 * 1024))) {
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

// Puts another computer's last event into the next grid row.
void AdoptLastEvent(App& app)
{
    const std::string path = CruiseFile(app.config.DataDirectory, app.frmActivity.Text1[0].text, "LastEvent.csv");
    if (!app.ports.files.exists(path))
        return;
    const std::string line = ReadFirstLine(app.ports.files, path);
    if (line == app.review.LastEventLine)
        return;
    app.review.LastEventLine = line;
    const Event event = EventOfRow(line);
    if (LoggedHere(app, event))
        return;
    // Row 0 is the header: an empty grid starts at row 1, as the recorder does.
    int& row = app.review.NextGridRow;
    if (row == 0)
        row = 1;
    EnsureEventLogRow(app.review, row);
    // The grid's date and time are the computer's own (PST), as for the events recorded here.
    const auto cells = GridCells(event, FixForm::Shown);
    for (std::size_t col = 0; col < cells.size(); ++col)
        app.frmActivity.EventLog.setCell(row, static_cast<int>(col), cells[col]);
    ++row;
    app.numbering.NextEventNumber = EventNumberIn(event.number, path) + 1;
}

void ShowRetry(App& app, int count)
{
    app.frmActivity.StatusBar1.setText(1, "Unable to find Event Number file...Retry " + std::to_string(count) + ".");
}

// No number file this poll, or no drive to read it from: counted from poll
// to poll, without a wait or a question, so that the window stays the
// operator's while the drive is away, and said plainly when it is.
void NoNumberFile(App& app, bool away)
{
    Numbering& n = app.numbering;
    if (!away)
        n.SharedDriveAwaySince.reset();
    else if (!n.SharedDriveAwaySince)
        n.SharedDriveAwaySince = app.ports.clock.elapsed();
    ShowRetry(app, ++n.NumberFileRetries);
    if (away)
        app.frmActivity.StatusBar1.setText(1, SharedDriveAwayText(app) + " " + app.frmActivity.StatusBar1.text(1));
}

bool NotErased(App& app, const std::string& why)
{
    app.ports.dialogs.show({"Last event not erased", why, Buttons::Ok, Icon::Exclamation});
    return false;
}

// Cancel at Start: the event number and the data path move to the program folder.
void FallBackToLocalFiles(App& app)
{
    Config& c = app.config;
    Files& files = app.ports.files;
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
            const std::string number = std::to_string(app.numbering.NextEventNumber + 1);
            files.create(c.EventNumberPath, " " + number + "\r\n");
        } catch (const FileError&) {
            app.ports.dialogs.show({"Unable to write the event number",
                                    "Unable to write " + c.EventNumberPath + "; the event numbers start again at " +
                                        std::to_string(app.numbering.NextEventNumber) + ".",
                                    Buttons::Ok, Icon::Exclamation});
        }
    }
    app.ports.dialogs.show(Notice("Set the data path locally, to " + c.DataDirectory));
    c.PositionFilePath = c.DataDirectory + c.Settings[8];
    c.NavDirectory = c.DataDirectory;
    app.frmActivity.mnuEventNumFile.caption = c.EventNumberPath;
    app.frmActivity.mnuCurrPos.caption = c.PositionFilePath;
    try {
        if (const auto number = FileNumber(files, c.EventNumberPath))
            app.numbering.NextEventNumber = *number + 1;
    } catch (const FileError&) {
    }
    ShowNextEventNumber(app);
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

NumbersFound FindNumbers(App& app)
{
    NumbersFound found;
    auto attempt = [](auto read) {
        try {
            return read();
        } catch (const FileError&) {
            return std::optional<std::int32_t>();
        }
    };
    Files& files = app.ports.files;
    const Config& c = app.config;
    if (c.LocalEventNumberPath != c.EventNumberPath)
        found.copy = attempt([&] {
            const auto text = files.readIfThere(c.LocalEventNumberPath);
            return text ? NumberInFile(*text, c.LocalEventNumberPath) : std::nullopt;
        });
    found.log = attempt([&] {
        return LastNumberOfLog(files, CruiseFile(c.DataDirectory, app.frmActivity.Text1[0].text, "Events.csv"));
    });
    found.journal = attempt([&] {
        std::optional<std::int32_t> highest;
        if (files.exists(JournalPath(app)))
            for (const JournalEntry& e : ReadJournal(app))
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
void RecoverBlankNumberFile(App& app)
{
    const std::string& path = app.config.EventNumberPath;
    const NumbersFound found = FindNumbers(app);
    std::optional<std::int32_t> inFile;
    WithSharedLock(app, path, [&] {
        inFile = FileNumber(app.ports.files, path);
        if (!inFile && found.highest() > 0)
            ReplaceUnderLock(app, path, std::to_string(found.highest()) + "\r\n");
    });
    // Another computer wrote the file meanwhile: its number stands.
    app.numbering.NextEventNumber = std::max(inFile.value_or(0), found.highest()) + 1;
    ShowNextEventNumber(app);
    if (inFile)
        return;
    app.ports.dialogs.show({"Event number file blank",
                            path + " was blank. Found: this computer's copy " + Said(found.copy) +
                                ", the shared event log's last event " + Said(found.log) +
                                ", the journal's last event " + Said(found.journal) + ". The next event number is " +
                                std::to_string(app.numbering.NextEventNumber) + ".",
                            Buttons::Ok, Icon::Exclamation});
}

// A share replaces a file by removing the old one and renaming the new: for
// a moment there is none, and a client may say so for a few seconds more.
// Start looks again for that long, on the clock that only goes forward, before
// the operator is asked or told.
constexpr std::chrono::milliseconds kShareLooks{4000};
constexpr std::chrono::milliseconds kLookPause{200};

bool LookedLongEnough(App& app, std::chrono::milliseconds since, std::chrono::milliseconds looks = kShareLooks)
{
    if (app.ports.clock.elapsed() - since >= looks)
        return true;
    app.ports.waits.wait(kLookPause);
    return false;
}

bool ThereAfterALookOrTwo(App& app, const std::string& path, std::chrono::milliseconds looks = kShareLooks)
{
    const auto since = app.ports.clock.elapsed();
    while (!app.ports.files.exists(path))
        if (LookedLongEnough(app, since, looks))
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
NumberRead NumberUnderLock(App& app, const std::string& path)
{
    constexpr std::chrono::milliseconds kLooksUnderLock{2000};
    Files& files = app.ports.files;
    if (const auto text = files.readIfThere(path))
        return {NumberInFile(*text, path)};
    if (ThereAfterALookOrTwo(app, path, kLooksUnderLock))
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
    const NumbersFound found = FindNumbers(app);
    const std::int32_t highest = std::max(found.highest(), HighestInTemporaries(files, path));
    if (listed.empty() || !found.log || !files.exists(folder) || highest == 0)
        throw FileError(path, "Not found", FileFault::NotFound);
    ReplaceUnderLock(app, path, std::to_string(highest) + "\r\n");
    return {highest, true};
}

} // namespace

bool JulianScheme(const App& app) { return app.config.NumberScheme == "JULIAN"; }

std::string JulianEventNumber(App& app)
{
    const JulianParts parts = MakeJulianParts(app.ports.clock.now(), ToUpper(app.config.Settings[20]) == "LONG");
    app.numbering.JulianDate = parts.date;
    app.numbering.JulianDay = parts.day;
    return parts.day + "." + parts.time;
}

bool TakeEventNumberAtStart(App& app)
{
    if (JulianScheme(app)) {
        Box(app).text = JulianEventNumber(app);
        return true;
    }
    const auto startFrom = [&](std::optional<std::int32_t> number) {
        if (!number)
            return RecoverBlankNumberFile(app);
        app.numbering.NextEventNumber = *number + 1;
        ShowNextEventNumber(app);
    };
    for (auto since = app.ports.clock.elapsed();;) {
        const std::string& path = app.config.EventNumberPath;
        try {
            if (ThereAfterALookOrTwo(app, path)) {
                startFrom(FileNumber(app.ports.files, path));
                return true;
            }
        } catch (const FileError& e) {
            // Gone between the look and the read, as a share replaces it, or
            // a read the share failed: read again under the file's lock, where
            // no other computer replaces it, and looked for again, briefly.
            std::string failure = e.what();
            try {
                std::optional<std::string> text;
                WithSharedLock(app, path, [&] { text = app.ports.files.readIfThere(path); });
                if (text) {
                    startFrom(NumberInFile(*text, path));
                    return true;
                }
            } catch (const FileError& again) {
                failure = again.what();
            }
            if (!LookedLongEnough(app, since))
                continue;
            app.ports.dialogs.show(Notice(SavedLocallyMessage(app, "csv") + ". " + failure));
            return false;
        }
        const Answer answer = app.ports.dialogs.show(
            {"Unable to find Eventnumber.txt!",
             "Unable to find " + path + "! 'Retry' tries to read from Q; 'Cancel' creates a local version)",
             Buttons::RetryCancel, Icon::None});
        if (answer == Answer::Retry) {
            since = app.ports.clock.elapsed();
            continue;
        }
        FallBackToLocalFiles(app);
        return true;
    }
}

bool PollEventNumber(App& app)
{
    if (JulianScheme(app)) {
        Box(app).text = JulianEventNumber(app);
        return true;
    }
    Numbering& n = app.numbering;
    // While the poll waits for the file, and asks about it, the main button
    // shows that a press is not taken now; it is as it was afterwards.
    Control& button = app.frmActivity.Command1[0];
    const bool enabled = button.enabled;
    struct Restore {
        Control& button;
        bool enabled;
        ~Restore() { button.enabled = enabled; }
    } restore{button, enabled};
    for (;;) {
        try {
            const auto text = app.ports.files.readIfThere(app.config.EventNumberPath);
            if (!text) {
                NoNumberFile(app, SharedDriveIsAway(app));
                return true;
            }
            n.NumberFileRetries = 0;
            n.SharedDriveAwaySince.reset();
            if (const auto number = NumberInFile(*text, app.config.EventNumberPath)) {
                n.NextEventNumber = *number + 1;
                // The box changes only once the other computer's event is in the
                // grid, so that a failed read of it is tried again.
                if (!n.ClearingEvent && !n.ManualEventNumber && NumericValue(Box(app).text) < n.NextEventNumber) {
                    AdoptLastEvent(app);
                    ShowNextEventNumber(app);
                }
            }
            ShowReading(app);
            return true;
        } catch (const FileError&) {
            // A drive that is away answers no retry within this tick.
            if (SharedDriveIsAway(app)) {
                NoNumberFile(app, true);
                return true;
            }
            button.enabled = false;
            app.ports.waits.wait(std::chrono::seconds(1));
            ++n.EventNumberFailures;
            if (n.EventNumberFailures <= kPollFailuresBeforeQuestion) {
                ShowRetry(app, n.EventNumberFailures);
                continue;
            }
            const Answer answer = app.ports.dialogs.show(
                {"Can't Find the Event Number file, Quit?",
                 "Unable to find Event Number file...Quit the program?\r  [Yes] to quit or [No] for manual entry",
                 Buttons::YesNo, Icon::Exclamation});
            if (answer == Answer::Yes)
                return false;
            ReleaseEventNumberBox(app);
            n.EventNumberFailures = 0;
            return true;
        }
    }
}

void RefreshEventNumber(App& app)
{
    try {
        Raise(app, FileNumber(app.ports.files, app.config.EventNumberPath));
    } catch (const FileError&) {
    }
}

void CommitEventNumber(App& app, const std::function<void(bool)>& onceTheNumberIsKnown)
{
    Config& c = app.config;
    // Kept with the recording: a retry of the local copy alone writes it too.
    std::string& written = app.recording.progress.numberFileText;
    OnceStep(app, "event number file", [&] {
        std::optional<std::string> remade;
        WithSharedLock(app, c.EventNumberPath, [&] {
            const auto readRaised = [&] {
                const NumberRead read = NumberUnderLock(app, c.EventNumberPath);
                if (read.remade)
                    remade = RemadeText(c.EventNumberPath, *read.number);
                return Raise(app, read.number);
            };
            auto last = readRaised();
            // A file read blank is read once more (a share's client may have
            // answered for a file being replaced), then the numbers go on
            // from the highest found elsewhere.
            if (!last) {
                app.ports.waits.wait(kLookPause);
                last = readRaised();
            }
            if (!last) {
                last = std::max(FindNumbers(app).highest(), app.numbering.NextEventNumber - 1);
                if (*last > 0)
                    ReplaceUnderLock(app, c.EventNumberPath, std::to_string(*last) + "\r\n");
                if (!NumberTyped(app) && NumericValue(Box(app).text) <= *last) {
                    app.numbering.NextEventNumber = *last + 1;
                    ShowNextEventNumber(app);
                }
            }
            ShowReading(app);
            const double own = NumericValue(Box(app).text);
            // A number typed below the file's numbers its own event only:
            // the file never goes back, and the next number follows it.
            if (last && own <= *last) {
                onceTheNumberIsKnown(false);
                written = std::to_string(*last);
                app.numbering.NextEventNumber = *last;
                return;
            }
            if (own > kTopEventNumber)
                throw FileError(c.EventNumberPath, "No event number is left below " + std::to_string(own));
            // The file names the number before anything else does: a logger
            // that dies from here on skips a number, never gives it twice.
            ReplaceUnderLock(app, c.EventNumberPath, Box(app).text + "\r\n");
            written = Box(app).text;
            app.numbering.NextEventNumber =
                static_cast<std::int32_t>(RoundHalfEven(std::min<double>(own, kTopEventNumber)));
            onceTheNumberIsKnown(true);
        });
        // Told with what the rows' making found to say, once the rows are planned.
        if (remade)
            app.recording.progress.notices.push_back(*remade);
    });
    // The copy is this computer's own, read by no other: written in place,
    // it takes no new file on every event.
    if (c.EventNumberPath != c.LocalEventNumberPath)
        OnceStep(app, "local event number copy",
                 [&] { app.ports.files.overwrite(c.LocalEventNumberPath, written + "\r\n"); });
}

std::int32_t TakeEventNumbers(App& app, int count, const std::function<void(std::int32_t)>& onceTheFileNamesThem)
{
    std::int32_t first = 0;
    WithSharedLock(app, app.config.EventNumberPath, [&] {
        const NumberRead read = NumberUnderLock(app, app.config.EventNumberPath);
        if (read.remade)
            app.frmActivity.StatusBar1.setText(1, RemadeText(app.config.EventNumberPath, *read.number));
        auto last = read.number;
        // A file read blank goes on from the highest number found elsewhere.
        if (!last)
            last = FindNumbers(app).highest();
        const auto top = WholeNumberIn(*last + static_cast<double>(count), 1, kTopEventNumber);
        if (!top)
            throw FileError(app.config.EventNumberPath, "No event number is left");
        first = *last + 1;
        ReplaceUnderLock(app, app.config.EventNumberPath, std::to_string(*top) + "\r\n");
        onceTheFileNamesThem(first);
    });
    Numbering& n = app.numbering;
    n.NextEventNumber = std::max<std::int32_t>(n.NextEventNumber, first + count);
    if (!NumberTyped(app) && NumericValue(Box(app).text) < n.NextEventNumber)
        ShowNextEventNumber(app);
    return first;
}

bool RollBackEventNumber(App& app)
{
    // The Julian numbers need no file, and one less than a Julian number is
    // no event's number.
    if (JulianScheme(app)) {
        app.numbering.ClearingEvent = true;
        Box(app).text = JulianEventNumber(app);
        return true;
    }
    const double shown = NumericValue(Box(app).text);
    const auto erased = WholeNumberIn(shown - 1, 1, kTopEventNumber);
    if (!erased)
        return NotErased(app, "The event number is not known yet (the box shows " + Box(app).text +
                                  "), so no event was erased. Press Clear Last again once the event number shows.");
    const std::int32_t previous = static_cast<std::int32_t>(*erased - 1);
    std::optional<std::int32_t> later;
    try {
        WithSharedLock(app, app.config.EventNumberPath, [&] {
            const auto last = FileNumber(app.ports.files, app.config.EventNumberPath);
            // Another computer's later events keep their numbers.
            if (last && *last > *erased) {
                later = last;
                return;
            }
            ReplaceUnderLock(app, app.config.EventNumberPath, std::to_string(previous) + "\r\n");
        });
    } catch (const FileError&) {
        return NotErased(app, "Unable to write " + app.config.EventNumberPath +
                                  ". The last event was not erased and the event number is unchanged; check the data "
                                  "drive and press Clear Last again.");
    }
    if (later)
        return NotErased(app, "Another logging computer has recorded event " + std::to_string(*later) +
                                  " since, so event " + std::to_string(*erased) +
                                  " cannot give its number back. The last event was not erased.");
    Box(app).text = std::to_string(previous);
    app.numbering.NextEventNumber = static_cast<std::int32_t>(*erased);
    app.numbering.ClearingEvent = true;
    ShowNextEventNumber(app);
    SetCommentsText(app, app.frmActivity.txtComments.text + "erase previous event ;");
    return true;
}

bool CheckTypedEventNumber(App& app)
{
    if (!NumberTyped(app) || JulianScheme(app))
        return true;
    const std::string typed = Trim(Box(app).text);
    const bool digits = !typed.empty() && typed.size() <= 10 &&
                        std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    const long long number = digits ? std::stoll(typed) : 0;
    if (number >= 1 && number <= kTopEventNumber) {
        Box(app).text = std::to_string(number);
        return true;
    }
    app.ports.dialogs.show({"Enter Event Number Manually Y/N?",
                            "\"" + typed + "\" is not an event number: type a whole number from 1 to " +
                                std::to_string(kTopEventNumber) + ". Nothing was recorded.",
                            Buttons::Ok, Icon::Exclamation});
    return false;
}

void Text1_DblClick(App& app, int)
{
    const Answer answer = app.ports.dialogs.show(
        {"Enter Event Number Manually Y/N?",
         "This field is auto-incremented by the program! Manual entry override? Y/N?", Buttons::YesNo, Icon::Critical});
    if (answer == Answer::Yes)
        ReleaseEventNumberBox(app);
}

void ReleaseEventNumberBox(App& app)
{
    app.numbering.ManualEventNumber = true;
    app.numbering.ReleasedBoxText = Box(app).text;
    Box(app).locked = false;
}

void EndManualEventNumber(App& app)
{
    app.numbering.ManualEventNumber = false;
    Box(app).locked = true;
}

} // namespace morvane
