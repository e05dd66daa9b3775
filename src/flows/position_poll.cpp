#include "flows/position_poll.h"

#include "flows/event_number_box.h"
#include "ground/formats.h"
#include "flows/manual_selection.h"
#include "flows/waiting_events.h"
#include "flows/line_sta_modes.h"
#include "grid/line_station.h"
#include "grid/standard_station.h"
#include "flows/station_picker.h"
#include "nav/met_items.h"
#include "ground/text.h"
#include "flows/clock_boxes.h"
#include "flows/quit.h"
#include "flows/window_event.h"
#include "flows/track_keeping.h"
#include "ground/text.h"

#include <climits>
#include <stdexcept>

namespace morvane {

namespace {

// A MET item list that cannot be read or used.
struct MetFailure : std::runtime_error {
    MetFailure() : std::runtime_error("MET item list") {}
};

void SetPollPeriod(App& app)
{
    // A rate beyond a timer's range would stop the poll as surely as none.
    const auto period = WholeNumberIn(NumericValue(app.config.Settings[9]), 1, INT_MAX);
    app.frmActivity.Timer1.interval = period ? static_cast<int>(*period) : 20000;
}

} // namespace

PositionReading PositionReadingOf(App& app)
{
    const Ports& ports = app.ports;
    StatusBar& status = app.frmActivity.StatusBar1;
    return {app.nav,
            app.config,
            ports.files,
            ports.clock,
            ports.dialogs,
            ports.waits,
            std::chrono::milliseconds(app.frmActivity.Timer1.interval),
            PcTimeSetting(app.frmActivity),
            [&status](int panel, std::string text) { status.setText(panel, std::move(text)); }};
}

namespace {

// "GPS", "UDP" and "NETWORK": the NMEA sentences of the position file,
// which the serial GPS window keeps for the first two. Sets `told` when the
// reader has said in panel 1 why there is no position.
Fix ReadNmeaSource(App& app, bool& told, std::string text)
{
    FrmActivity& w = app.frmActivity;
    Nav& nav = app.nav;
    PositionParts parts;
    switch (ReadPositionFile(PositionReadingOf(app), app.config.PositionFilePath, parts, nav.UtcDate, nav.UtcTime,
                             std::move(text))) {
    case PositionRead::ManualSelection:
        EnterSelectedMode(app, false);
        ShowManualClock(app);
        w.StatusBar1.setText(2, "GPS Status: BAD");
        break;
    case PositionRead::NoPosition:
        told = true;
        parts = PositionParts{};
        break;
    case PositionRead::Done:
        break;
    }
    // A valid fix within a degree of the equator or of Greenwich is a
    // position like any other: the fields say whether there is one. The
    // position is kept in the receiver's single precision, as logged.
    Fix fix = NoFix();
    if (const auto decimal = PositionOf(parts))
        fix = LiveFix(static_cast<float>(decimal->latitude), static_cast<float>(decimal->longitude));
    w.Text1[6].text = nav.UtcDate + " " + nav.UtcTime;
    ShowFix(w, fix);
    return fix;
}

// "hhmmss" -> "hh:mm:ss".
std::string MetTime(const std::string& item)
{
    return Left(item, 2) + ":" + item.substr(std::min<std::size_t>(2, item.size()), 2) + ":" + Right(item, 2);
}

// "MET": the meteorological system's item list. Throws MetFailure.
Fix ReadMetSource(App& app)
{
    FrmActivity& w = app.frmActivity;
    Nav& nav = app.nav;
    std::string text;
    try {
        text = app.ports.files.readAll(app.config.PositionFilePath);
    } catch (const FileError&) {
        throw MetFailure();
    }
    int count = 0;
    if (!ReadMetItems(text, nav.MetItems, count))
        throw MetFailure();
    MetTags tags{nav.MetLatIndex, nav.MetLonIndex, 0, 0};
    FindMetTags(nav.MetItems, count, tags);
    if (tags.latitude < 0 || tags.longitude < 0 || tags.temperature < 0 || tags.salinity < 0)
        throw MetFailure();
    nav.MetLatIndex = tags.latitude;
    nav.MetLonIndex = tags.longitude;
    auto item = [&](int k) -> const std::string& { return nav.MetItems[static_cast<std::size_t>(k)]; };

    w.StatusBar1.setText(1, "Reading Current Position file...");
    w.Text1[1].text = FormatNmeaDate(item(1));
    w.Text1[2].text = MetTime(item(2));
    Fix fix = FixOfNumbers(SingleValue(item(tags.latitude)), SingleValue(item(tags.longitude)));
    ShowFix(w, fix);
    w.Text1[6].text = FormatNumber(NumericValue(item(tags.temperature)), "00.00") + ";" +
                      FormatNumber(NumericValue(item(tags.salinity)), "00.000");
    return fix;
}

// The grid line and station of the position, snapped, into the pickers.
void ShowLineStation(App& app, const Fix& p)
{
    FrmActivity& w = app.frmActivity;
    Survey& s = app.survey;
    LineStationFromPosition(static_cast<float>(p.latitude), static_cast<float>(p.longitude), s.CalculatedLine,
                            s.CalculatedStation);
    SnapToStandardStation(s.CalculatedLine, s.CalculatedStation, w.mnuCalcLine.checked, s.StandardLine,
                          s.StandardStation);
    w.Combo3.toolTip = "Calculated line = " + s.CalculatedLine;
    w.Combo4.toolTip = "Calculated station = " + s.CalculatedStation;
    LoadStationPicker(app);
    if (w.mnuCalcLine.checked) {
        w.Combo3.text = s.CalculatedLine;
        SetStaPickerText(app, s.CalculatedStation);
    } else if (w.mnuStndLine.checked) {
        w.Combo3.text = s.StandardLine;
        SetStaPickerText(app, s.StandardStation);
    }
}

bool IsNmeaSource(const std::string& source) { return source == "GPS" || source == "UDP" || source == "NETWORK"; }

// No position file to read: the boxes say there is no position, so that a
// recording asks, and the GPS status is not left saying GOOD.
void ShowNoPosition(App& app)
{
    FrmActivity& w = app.frmActivity;
    ShowFix(w, NoFix());
    w.StatusBar1.setText(2, "GPS Status: NO DATA");
}

// Steps 7 to 11 of a tick: the position of the source, shown. Sets `told`
// when panel 1 now says why there is no position. Throws MetFailure for the
// MET source's own retry; any other failure travels up.
Fix ReadAndShowPosition(App& app, bool& told)
{
    FrmActivity& w = app.frmActivity;
    const std::string& source = app.nav.PositionSource;
    const std::string& path = app.config.PositionFilePath;
    // A source the poll does not read gives nothing: 0, 0.
    Fix p = FixOfNumbers(0, 0);
    const bool nmea = IsNmeaSource(source);
    // The clock is the computer's: it runs whatever the drive of the
    // position file does.
    if (nmea)
        ShowPacificClock(app);
    // The NMEA sources read the file at once: on a network drive one
    // request, where a test and a read would be two.
    std::optional<std::string> text = nmea ? app.ports.files.readIfThere(path) : std::nullopt;
    const bool present = nmea ? text.has_value() : app.ports.files.exists(path);
    if (!present && nmea)
        ShowNoPosition(app);
    if (!present) {
        w.StatusBar1.setText(1, source == "KNORR" ? "Reading Current Position file..."
                                                  : "Unable to find " + path + " file - retrying...");
    } else if (nmea) {
        p = ReadNmeaSource(app, told, std::move(*text));
    } else if (source == "MET") {
        p = ReadMetSource(app);
    }
    // No grid position is made without a position.
    const bool position = p.status != FixStatus::NoFix;
    if (position && p.latitude > 0 && p.longitude < 0) {
        ShowLineStation(app, p);
    } else if (!told && !w.mnuSelectLine.checked && source != "KNORR") {
        told = true;
        w.StatusBar1.setText(1, present && position && p.latitude != 0
                                    ? "No survey line and station at " + FixText(p, 0, FixForm::Shown) + ", " +
                                          FixText(p, 1, FixForm::Shown) + ": outside the grid"
                                    : "Unable to find " + path + " file...retrying");
    }
    told = told || (!present && source != "KNORR");
    return p;
}

// The event-number step writes its line into panel 1 too: the reason the
// tick has no position stays in front of it, so that it is seen.
void KeepTheReason(StatusBar& status, const std::string& reason)
{
    if (!reason.empty() && status.text(1) != reason)
        status.setText(1, reason + "; " + status.text(1));
}

enum class MetAnswer { Retry, EndTick };

// A failed MET read: the wait, the count in the status bar and, at the
// bound, the operator's choice between quitting, manual entry and retrying.
MetAnswer MetFailed(App& app, int& failures)
{
    FrmActivity& w = app.frmActivity;
    app.ports.waits.wait(std::chrono::seconds(2));
    ++failures;
    w.StatusBar1.setText(1, "Unable to find " + app.config.PositionFilePath +
                                " file...retry: " + std::to_string(failures));
    if (failures < kMetAttemptsBeforeAsking) {
        w.StatusBar1.setText(1, "Unable to find Current Position file...Retry " + std::to_string(failures) + ".");
        return MetAnswer::Retry;
    }
    const Answer answer = app.ports.dialogs.show(
        {"Can't Find the MET data file, Quit?",
         "Unable to find Current Position file...Quit & Restart the program?\r[Yes] to quit or [No] for manual "
         "entry, [Cancel] to retry",
         Buttons::YesNoCancel, Icon::Exclamation});
    if (answer == Answer::Yes) {
        QuitSequence(app);
    } else if (answer == Answer::No) {
        EnterSelectedMode(app, false);
        failures = 0;
    }
    return MetAnswer::EndTick;
}

} // namespace

void PollPosition(App& app)
{
    FrmActivity& w = app.frmActivity;
    if (!w.mnuAuto.checked) {
        w.Timer1.enabled = false;
        return;
    }
    SetPollPeriod(app);
    Fix p = FixOfNumbers(0, 0);
    std::string reason;      // why this tick has no position
    bool unreadable = false; // the position file's drive failed the read
    if (w.Command1[0].text == "RECORD EVENT") {
        const LocalTime now = app.ports.clock.now();
        w.Text2.text = FormatDate(now) + "," + FormatLongTime(now);
        int metFailures = 0;
        for (;;) {
            try {
                bool told = false;
                p = ReadAndShowPosition(app, told);
                if (told)
                    reason = w.StatusBar1.text(1);
                break;
            } catch (const MetFailure&) {
                if (MetFailed(app, metFailures) == MetAnswer::EndTick)
                    return;
            } catch (const std::exception& e) {
                // A drive that does not answer ends the position part, not
                // the tick: the clock, the event number and what panel 1
                // says go on; the next tick reads again.
                unreadable = true;
                if (IsNmeaSource(app.nav.PositionSource))
                    ShowNoPosition(app);
                reason = "No position: " + std::string(e.what());
                w.StatusBar1.setText(1, reason);
                break;
            }
        }
    }
    if (!unreadable) {
        app.nav.LastFix = p;
        AddTrackFix(app, p);
    } else if (app.nav.LastFix) {
        app.nav.LastFix->status = FixStatus::Stale;
    }
    if (!PollEventNumber(app)) {
        QuitSequence(app);
        return;
    }
    KeepTheReason(w.StatusBar1, reason);
    // Cheap while nothing waits; else the shared drive may be back.
    if (app.recording.JournalPending > 0 && !app.numbering.SharedDriveAwaySince)
        ForwardWaitingEvents(app);
}

} // namespace morvane
