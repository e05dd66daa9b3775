/*
 * Waits in a nested event loop that a single-shot timer quits after the given duration.
 */
#include "ui/qt_waits.h"

#include <QEventLoop>
#include <QTimer>

namespace morvane::ui {

void QtWaits::wait(std::chrono::milliseconds duration)
{
    if (beforeWait_)
        beforeWait_();
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace morvane::ui
