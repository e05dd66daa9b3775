#include "order_occupied.h"

#include "formats.h"

namespace morvane {

namespace {

std::string OrderOccupiedPath(const App& app) { return app.config.DataDirectory + "OrderOcc.txt"; }

} // namespace

void LoadOrderOccupied(App& app)
{
    Files& files = app.ports.files;
    const std::string path = OrderOccupiedPath(app);
    app.frmActivity.mnuOrderOccFile.caption = path;
    if (files.exists(path)) {
        // An unreadable file keeps the number this computer knows; it is read again at the next event.
        try {
            app.recording.OrderOccupied = ReadFirstLine(files, path);
            app.frmActivity.StatusBar1.setText(6, "OrderOcc: " + app.recording.OrderOccupied);
        } catch (const FileError&) {
        }
        return;
    }
    try {
        files.replace(path, "1\r\n");
        app.recording.OrderOccupied = "1";
    } catch (const FileError&) {
    }
}

void AdvanceOrderOccupied(App& app)
{
    Files& files = app.ports.files;
    const std::string path = OrderOccupiedPath(app);
    std::string& order = app.recording.OrderOccupied;
    if (!files.exists(path)) {
        order = "-99";
        return;
    }
    try {
        order = std::to_string(RoundHalfEven(NumericValue(ReadFirstLine(files, path)) + 1));
    } catch (const FileError&) {
        // The shared count is out of reach: the event carries the marker of an unknown order.
        order = "-99";
        app.frmActivity.StatusBar1.setText(6, "Order_Occ: " + order);
        return;
    }
    app.frmActivity.StatusBar1.setText(6, "Order_Occ: " + order);
    try {
        files.replace(path, order + "\r\n");
    } catch (const FileError&) {
        app.ports.dialogs.show({"Order occupied not saved",
                                "Unable to write " + path + ". This event carries order occupied " + order +
                                    ", but the other logging computers will not see it until the file can be written.",
                                Buttons::Ok, Icon::Exclamation});
    }
}

} // namespace morvane
