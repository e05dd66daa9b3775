#include "flows/configuration_load.h"

#include "ground/configuration.h"

namespace morvane {

void LoadConfiguration(App& app)
{
    Config& c = app.config;
    TakeSettings(c, ReadLines(app.ports.files, c.ConfigurationPath()));
    DeriveValues(c);
    const auto& s = c.Settings;
    FrmActivity& w = app.frmActivity;
    w.mnuEventNumFile.caption = c.EventNumberPath;
    w.mnuCurrPos.caption = c.PositionFilePath;
    app.review.DisplayMode = s[17];
    w.Caption = s[1] + " " + s[2] + " " + w.designTitle;
    w.frmSelectEvent.text = c.EventListName + " Events";
    w.frmSelectEvent.toolTip = "Events loaded from " + c.EventListPath + " (Double-click to edit)";
    w.Text1[0].text = s[2];
    // A rate that is no positive number of a timer's range would stop the
    // position poll at the next recording: the default serves instead, and
    // the operator is told once, at loading.
    if (!SamplingIntervalOf(s[9]))
        app.ports.dialogs.show({"Sampling rate not used",
                                "Line 9 of " + c.ConfigurationPath() + ", the sampling rate, reads \"" + s[9] +
                                    "\", which is not a positive number of milliseconds. Morvane samples every " +
                                    std::to_string(kDefaultSamplingInterval) + " ms instead.",
                                Buttons::Ok, Icon::Exclamation});
}

void WriteConfiguration(App& app)
{
    WriteConfigurationFile(app.ports.files, app.config.ConfigurationPath(), app.config.Settings);
}

} // namespace morvane
