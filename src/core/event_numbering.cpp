/*
 * Keeps the number in the event box in step with an event-number file that several computers may
 * write, or builds it from the clock under the JULIAN scheme. The file names the last recorded
 * event, so reading 41 makes the next number 42. Start, poll and refresh read the file, commit
 * writes the box's number back, and roll-back steps the file down. All of them share app.numbering
 * and the box: ManualEventNumber keeps file readings out of the box, and ClearingEvent holds back
 * the poll alone. Without the file, Start can move number and data paths to the program folder.
 */
#include "event_numbering.h"

#include "cruise_logs.h"
#include "event_record.h"
#include "events/comments.h"
#include "formats.h"
#include "module1.h"
#include "quit.h"
#include "review/event_log_rows.h"
#include "text.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace morvane {

namespace {

// Counting from 0, failures one to six are retried and the seventh brings up the question.
constexpr int kPollFailuresBeforeQuestion = 6;

// The first line of a file, or nothing when it is blank.
std::optional<std::string> NumberLine(Files& files, const std::string& path)
{
    std::string line = ReadFirstLine(files, path);
    // Trim serves the test alone: the line goes back with its blanks, and the file written by
    // FallBackToLocalFiles does start with one.
    if (Trim(line).empty())
        return std::nullopt;
    return line;
}

// A garbled file must not wrap the count into negative or undefined numbers.
std::int32_t ClampedNumber(double value)
{
    // The clamp comes before the cast because casting an out-of-range double is undefined. Each
    // bound stops one short of the type's limit, so adding 1 to a stored number still fits:
    // 9999999999 becomes 2147483646, not 2147483647.
    constexpr double top = std::numeric_limits<std::int32_t>::max() - 1;
    constexpr double bottom = std::numeric_limits<std::int32_t>::min() + 1;
    return static_cast<std::int32_t>(RoundHalfEven(std::clamp(value, bottom, top)));
}

// The 1 is added while the value is still a double, ahead of the clamp, so the sum cannot overflow
// an integer.
std::int32_t NextAfter(const std::string& text) { return ClampedNumber(NumericValue(text) + 1); }

Control& Box(App& app) { return app.frmActivity.Text1[5]; }

void ShowNextEventNumber(App& app) { Box(app).text = std::to_string(app.numbering.NextEventNumber); }

void ShowReading(App& app)
{
    // Shares panel 1 with ShowRetry, so a good reading replaces the retry message.
    app.frmActivity.StatusBar1.setText(1, "Reading Event Number file... " + std::to_string(app.numbering.NextEventNumber));
}

// Reads the file and raises the box when another computer has recorded.
void ReadAndRaise(App& app)
{
    if (const auto line = NumberLine(app.ports.files, app.config.EventNumberPath)) {
        app.numbering.NextEventNumber = NextAfter(*line);
        // The box is raised but never lowered here: with 41 in the file, a box showing 40 goes to
        // 42, while one showing 45 stays. A number being entered by hand is left alone.
        if (!app.numbering.ManualEventNumber && NumericValue(Box(app).text) < app.numbering.NextEventNumber)
            ShowNextEventNumber(app);
    }
}

// Puts another computer's last event into the next grid row.
void AdoptLastEvent(App& app)
{
    const std::string path = app.config.DataDirectory + app.frmActivity.Text1[0].text + "LastEvent.csv";
    if (!app.ports.files.exists(path))
        return;
    const std::string line = ReadFirstLine(app.ports.files, path);
    // The same line means the event is already in the grid; without this test it could be listed
    // twice. A read that throws leaves LastEventLine as it was, so the next try still sees the row
    // as new.
    if (line == app.review.LastEventLine)
        return;
    app.review.LastEventLine = line;
    const EventRecord fields = RecordOfRow(line);
    // Row 0 is the header: an empty grid starts at row 1, as the recorder does.
    int& row = app.review.NextGridRow;
    if (row == 0)
        row = 1;
    EnsureEventLogRow(app, row);
    // Position is the grid column and value the record field it shows: column 3 takes field 13. A
    // change to the grid's columns or the record's layout must be matched here.
    static const int fromField[] = {1, 2, 3, 13, 14, 11, 8, 9, 12, 15};
    for (int col = 0; col < 10; ++col)
        app.frmActivity.EventLog.setCell(row, col, fields[static_cast<std::size_t>(fromField[col])]);
    // The reference makes this advance NextGridRow itself, so the next event lands below this one.
    ++row;
    // The number in the adopted row replaces the one worked out from the event-number file: field
    // 1 holding 57 gives 58.
    app.numbering.NextEventNumber = NextAfter(fields[1]);
}

void ShowRetry(App& app)
{
    app.frmActivity.StatusBar1.setText(
        1, "Unable to find Event Number file...Retry " + std::to_string(app.numbering.EventNumberFailures) + ".");
}

// Returns false so that RollBackEventNumber can hand the result straight on. The message holds
// true because the file is written there before the box or the counter changes.
bool RollBackFailed(App& app)
{
    app.ports.dialogs.show({"Last event not erased",
                            "Unable to write " + app.config.EventNumberPath +
                                ". The last event was not erased and the event number is unchanged; check the data "
                                "drive and press Clear Last again.",
                            Buttons::Ok, Icon::Exclamation});
    return false;
}

// Cancel at Start: the event number and the data path move to the program folder.
void FallBackToLocalFiles(App& app)
{
    Config& c = app.config;
    Files& files = app.ports.files;
    // The parts are joined without a separator, so ProgramFolder has to end in one.
    c.EventNumberPath = c.ProgramFolder + c.Settings[7];
    c.DataDirectory = c.ProgramFolder + c.CruisePrefix + "\\";
    // The logs can only land in the local data folder if it exists.
    try {
        files.makeFolder(c.DataDirectory);
    } catch (const FileError&) {
    }
    // A local file left by an earlier fall-back holds this computer's numbers: keep it.
    if (!files.exists(c.EventNumberPath)) {
        try {
            files.replace(c.EventNumberPath, " " + std::to_string(app.numbering.NextEventNumber + 1) + "\r\n");
        } catch (const FileError&) {
            app.ports.dialogs.show({"Unable to write the event number",
                                    "Unable to write " + c.EventNumberPath + "; the event numbers start again at " +
                                        std::to_string(app.numbering.NextEventNumber) + ".",
                                    Buttons::Ok, Icon::Exclamation});
        }
    }
    app.ports.dialogs.show(Notice("Set the data path locally, to " + c.DataDirectory));
    // These paths are built from DataDirectory and must follow its change, or they would still
    // point at the old data folder.
    c.PositionFilePath = c.DataDirectory + c.Settings[8];
    c.NavDirectory = c.DataDirectory;
    app.frmActivity.mnuEventNumFile.caption = c.EventNumberPath;
    app.frmActivity.mnuCurrPos.caption = c.PositionFilePath;
    try {
        if (const auto line = NumberLine(files, c.EventNumberPath))
            app.numbering.NextEventNumber = NextAfter(*line);
    } catch (const FileError&) {
    }
    ShowNextEventNumber(app);
}

} // namespace

// The match is exact, so "Julian" does not select the scheme, whereas the LONG setting below is
// compared in upper case.
bool JulianScheme(const App& app) { return app.config.NumberScheme == "JULIAN"; }

std::string JulianEventNumber(App& app)
{
    const JulianParts parts = MakeJulianParts(app.ports.clock.now(), ToUpper(app.config.Settings[20]) == "LONG");
    // Date and day are stored from the same clock reading as the returned text, so the three agree
    // even at midnight.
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
    // Retry goes round again for as long as the file is missing. A file that exists but cannot be
    // read ends the start with false, and a blank one is accepted, leaving number and box as they
    // were.
    for (;;) {
        const std::string& path = app.config.EventNumberPath;
        if (app.ports.files.exists(path)) {
            try {
                if (const auto line = NumberLine(app.ports.files, path)) {
                    app.numbering.NextEventNumber = NextAfter(*line);
                    ShowNextEventNumber(app);
                }
                return true;
            } catch (const FileError&) {
                app.ports.dialogs.show(Notice(SavedLocallyMessage(app, "csv")));
                return false;
            }
        }
        const Answer answer = app.ports.dialogs.show(
            {"Unable to find Eventnumber.txt!",
             "Unable to find " + path + "! 'Retry' tries to read from Q; 'Cancel' creates a local version)",
             Buttons::RetryCancel, Icon::None});
        if (answer == Answer::Retry)
            continue;
        FallBackToLocalFiles(app);
        return true;
    }
}

void PollEventNumber(App& app)
{
    if (JulianScheme(app)) {
        Box(app).text = JulianEventNumber(app);
        return;
    }
    Numbering& n = app.numbering;
    // A missing file is neither waited for nor counted as a failure; the panel says so and the
    // next poll looks again.
    if (!app.ports.files.exists(app.config.EventNumberPath)) {
        ShowRetry(app);
        return;
    }
    // Retries happen within one poll, a second apart, so the call can last several seconds before
    // it returns or asks.
    for (;;) {
        try {
            if (const auto line = NumberLine(app.ports.files, app.config.EventNumberPath)) {
                n.NextEventNumber = NextAfter(*line);
                // The box changes only once the other computer's event is in the
                // grid, so that a failed read of it is tried again.
                if (!n.ClearingEvent && !n.ManualEventNumber && NumericValue(Box(app).text) < n.NextEventNumber) {
                    // The row is adopted before the box changes and may change NextEventNumber, so
                    // the box is filled from the counter afterwards.
                    AdoptLastEvent(app);
                    ShowNextEventNumber(app);
                }
            }
            ShowReading(app);
            return;
        } catch (const FileError&) {
            app.ports.waits.wait(std::chrono::seconds(1));
            ++n.EventNumberFailures;
            if (n.EventNumberFailures <= kPollFailuresBeforeQuestion) {
                ShowRetry(app);
                continue;
            }
            const Answer answer = app.ports.dialogs.show(
                {"Can't Find the Event Number file, Quit?",
                 "Unable to find Event Number file...Quit the program?\r  [Yes] to quit or [No] for manual entry",
                 Buttons::YesNo, Icon::Exclamation});
            if (answer == Answer::Yes) {
                QuitSequence(app);
                return;
            }
            // Manual entry keeps later polls from overwriting the box, and the cleared count gives
            // a later failure its retries again.
            ReleaseEventNumberBox(app);
            n.EventNumberFailures = 0;
            return;
        }
    }
}

void RefreshEventNumber(App& app)
{
    // A failed read is passed over without a message, and the last known number stays in use.
    try {
        ReadAndRaise(app);
    } catch (const FileError&) {
    }
}

void CommitEventNumber(App& app)
{
    Config& c = app.config;
    OnceStep(app, "event number file", [&] {
        // Reading again just before the write picks up events recorded elsewhere in the meantime:
        // with 42 in the box and 43 now in the file, the box goes to 44 and 44 is written. A
        // number typed by hand is written as typed.
        ReadAndRaise(app);
        ShowReading(app);
        app.ports.files.replace(c.EventNumberPath, Box(app).text + "\r\n");
        // The file now names this event; the next one follows it, also after a
        // number typed ahead of the file.
        app.numbering.NextEventNumber = ClampedNumber(NumericValue(Box(app).text));
    });
    // With both paths the same, the step above has already written this file.
    if (c.EventNumberPath != c.LocalEventNumberPath)
        OnceStep(app, "local event number copy",
                 [&] { app.ports.files.replace(c.LocalEventNumberPath, Box(app).text + "\r\n"); });
}

bool RollBackEventNumber(App& app)
{
    char number[32];
    // The box shows the next event, so the last one is box - 1 and the one before it box - 2. With
    // 12 in the box, 11 is erased, the file gets 10 and the box ends at 11. The %.10g format
    // prints 10 without decimals.
    std::snprintf(number, sizeof number, "%.10g", NumericValue(Box(app).text) - 2);
    const std::string previous = number;
    try {
        // Written before any state changes, so that a failure outside the Julian scheme leaves box
        // and counter untouched.
        app.ports.files.replace(app.config.EventNumberPath, previous + "\r\n");
    } catch (const FileError&) {
        // The Julian numbers need no file: the erasure goes on without it.
        if (!JulianScheme(app))
            return RollBackFailed(app);
    }
    Box(app).text = previous;
    app.numbering.NextEventNumber = ClampedNumber(NumericValue(previous) + 1);
    // While this is set, PollEventNumber still reads the number but neither adopts a row nor
    // raises the box.
    app.numbering.ClearingEvent = true;
    if (JulianScheme(app)) {
        Box(app).text = JulianEventNumber(app);
    } else {
        ShowNextEventNumber(app);
        SetCommentsText(app, app.frmActivity.txtComments.text + "erase previous event ;");
    }
    return true;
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
    // Flag and lock change together: the flag stops file readings from overwriting the box, and
    // the unlocked box accepts typing.
    app.numbering.ManualEventNumber = true;
    Box(app).locked = false;
}

void EndManualEventNumber(App& app)
{
    // The typed number stays in the box; later readings can raise it again if it is behind the
    // file.
    app.numbering.ManualEventNumber = false;
    Box(app).locked = true;
}

} // namespace morvane
