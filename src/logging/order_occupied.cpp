#include "logging/order_occupied.h"

#include "ground/formats.h"
#include "logging/shared_lock.h"

namespace morvane {

namespace {

// Far more stations than any cruise occupies, and one more still fits.
constexpr long long kTopOrder = 999999;

} // namespace

std::string OrderOccupiedPath(const Config& config) { return config.DataDirectory + "OrderOcc.txt"; }

void LoadOrderOccupied(LogDesk& desk, Recording& recording)
{
    Files& files = desk.files;
    const std::string path = OrderOccupiedPath(desk.config);
    // An unreadable file keeps the number this computer knows; it is read
    // again at the next event.
    try {
        // A first file of the cruise, unless another computer has just made it.
        auto text = files.readIfThere(path);
        if (!text && files.create(path, "1\r\n")) {
            recording.OrderOccupied = "1";
            return;
        }
        if (!text)
            text = files.readAll(path);
        recording.OrderOccupied = FirstLine(*text);
        desk.status(6, "OrderOcc: " + recording.OrderOccupied);
    } catch (const FileError&) {
    }
}

void AdvanceOrderOccupied(LogDesk& desk, Recording& recording)
{
    Files& files = desk.files;
    const std::string path = OrderOccupiedPath(desk.config);
    std::string& order = recording.OrderOccupied;
    bool saved = true;
    try {
        if (!files.exists(path)) {
            order = "-99";
            return;
        }
        // Under the file's lock, so that two computers arriving at once do
        // not both take the same place in the order.
        WithSharedLock(desk, path, [&] {
            const auto last = WholeNumberIn(NumericValue(ReadFirstLine(files, path)), 0, kTopOrder);
            if (!last)
                throw FileError(path, "Not an order-occupied number");
            order = std::to_string(*last + 1);
            try {
                ReplaceUnderLock(desk, path, order + "\r\n");
            } catch (const FileError&) {
                saved = false;
            }
        });
    } catch (const FileError&) {
        // The shared count is out of reach: the event carries the marker of an unknown order.
        order = "-99";
        desk.status(6, "Order_Occ: " + order);
        return;
    }
    desk.status(6, "Order_Occ: " + order);
    if (!saved)
        desk.dialogs.show({"Order occupied not saved",
                           "Unable to write " + path + ". This event carries order occupied " + order +
                               ", but the other logging computers will not see it until the file can be written.",
                           Buttons::Ok, Icon::Exclamation});
}

} // namespace morvane
