#include "logging/order_occupied.h"

#include "ground/formats.h"
#include "logging/shared_lock.h"

namespace morvane {

namespace {

std::string OrderOccupiedPath(const App& app) { return app.config.DataDirectory + "OrderOcc.txt"; }

// Far more stations than any cruise occupies, and one more still fits.
constexpr long long kTopOrder = 999999;

} // namespace

void LoadOrderOccupied(App& app)
{
    Files& files = app.ports.files;
    const std::string path = OrderOccupiedPath(app);
    app.frmActivity.mnuOrderOccFile.caption = path;
    // An unreadable file keeps the number this computer knows; it is read
    // again at the next event.
    try {
        // A first file of the cruise, unless another computer has just made it.
        auto text = files.readIfThere(path);
        if (!text && files.create(path, "1\r\n")) {
            app.recording.OrderOccupied = "1";
            return;
        }
        if (!text)
            text = files.readAll(path);
        app.recording.OrderOccupied = FirstLine(*text);
        app.frmActivity.StatusBar1.setText(6, "OrderOcc: " + app.recording.OrderOccupied);
    } catch (const FileError&) {
    }
}

void AdvanceOrderOccupied(App& app)
{
    Files& files = app.ports.files;
    const std::string path = OrderOccupiedPath(app);
    std::string& order = app.recording.OrderOccupied;
    bool saved = true;
    try {
        if (!files.exists(path)) {
            order = "-99";
            return;
        }
        // Under the file's lock, so that two computers arriving at once do
        // not both take the same place in the order.
        WithSharedLock(app, path, [&] {
            const auto last = WholeNumberIn(NumericValue(ReadFirstLine(files, path)), 0, kTopOrder);
            if (!last)
                throw FileError(path, "Not an order-occupied number");
            order = std::to_string(*last + 1);
            try {
                ReplaceUnderLock(app, path, order + "\r\n");
            } catch (const FileError&) {
                saved = false;
            }
        });
    } catch (const FileError&) {
        // The shared count is out of reach: the event carries the marker of an unknown order.
        order = "-99";
        app.frmActivity.StatusBar1.setText(6, "Order_Occ: " + order);
        return;
    }
    app.frmActivity.StatusBar1.setText(6, "Order_Occ: " + order);
    if (!saved)
        app.ports.dialogs.show({"Order occupied not saved",
                                "Unable to write " + path + ". This event carries order occupied " + order +
                                    ", but the other logging computers will not see it until the file can be written.",
                                Buttons::Ok, Icon::Exclamation});
}

} // namespace morvane
