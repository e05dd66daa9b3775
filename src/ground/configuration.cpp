#include "ground/configuration.h"

#include "ground/app.h"

#include "ground/formats.h"
#include "ground/text.h"

#include <limits>

namespace morvane {

namespace {

constexpr int kLinesWritten = 21;
constexpr long kDefaultSamplingInterval = 15000;

// Line 9 in milliseconds. A rate that is no positive number of a timer's
// range would stop the position poll at the next recording: the default
// serves instead, and the operator is told once, at loading.
long SamplingInterval(App& app)
{
    const std::string& line = app.config.Settings[9];
    const double value = NumericValue(line);
    if (RoundHalfEven(value) == 0)
        return kDefaultSamplingInterval;
    if (const auto rate = WholeNumberIn(value, 1, std::numeric_limits<int>::max()))
        return static_cast<long>(*rate);
    app.ports.dialogs.show({"Sampling rate not used",
                            "Line 9 of " + app.config.ConfigurationPath() + ", the sampling rate, reads \"" + line +
                                "\", which is not a positive number of milliseconds. Morvane samples every " +
                                std::to_string(kDefaultSamplingInterval) + " ms instead.",
                            Buttons::Ok, Icon::Exclamation});
    return kDefaultSamplingInterval;
}

void DeriveValues(App& app)
{
    Config& c = app.config;
    FrmActivity& w = app.frmActivity;
    const auto& s = c.Settings;
    c.DataDirectory = s[3];
    c.NavDirectory = s[4];
    c.CommentOptionsPath = c.ProgramFolder + s[18];
    c.EventListPath = c.ProgramFolder + s[5];
    c.EventListName = ReplaceAll(s[5], "Events.txt", "");
    c.InitialsPath = c.ProgramFolder + s[6];
    c.EventNumberPath = c.DataDirectory + s[7];
    w.mnuEventNumFile.caption = c.EventNumberPath;
    c.LocalEventNumberPath = c.ProgramFolder + s[7];
    c.PositionFilePath = c.NavDirectory + s[8];
    w.mnuCurrPos.caption = c.PositionFilePath;
    app.review.DisplayMode = s[17];
    c.NumberScheme = ToUpper(s[19]);
    w.Caption = s[1] + " " + s[2] + " " + w.designTitle;
    w.frmSelectEvent.text = c.EventListName + " Events";
    w.frmSelectEvent.toolTip = "Events loaded from " + c.EventListPath + " (Double-click to edit)";
    c.CruisePrefix = Left(s[2], 4);
    w.Text1[0].text = s[2];
    c.SamplingInterval = SamplingInterval(app);
}

} // namespace

void LoadConfiguration(App& app)
{
    Config& c = app.config;
    const auto lines = ReadLines(app.ports.files, c.ConfigurationPath());
    c.Settings.fill("");
    // Slot numbers follow physical line numbers; lines past the last slot are ignored.
    for (std::size_t n = 1; n <= lines.size() && n < c.Settings.size(); ++n) {
        if (!lines[n - 1].empty())
            c.Settings[n] = Trim(lines[n - 1]);
    }
    DeriveValues(app);
}

void WriteConfigurationFile(Files& files, const std::string& path, const std::array<std::string, Config::kSlots>& slots)
{
    std::string text;
    for (int n = 1; n <= kLinesWritten; ++n)
        text += slots[static_cast<std::size_t>(n)] + "\r\n";
    files.replace(path, text);
}

void WriteConfiguration(App& app)
{
    WriteConfigurationFile(app.ports.files, app.config.ConfigurationPath(), app.config.Settings);
}

} // namespace morvane
