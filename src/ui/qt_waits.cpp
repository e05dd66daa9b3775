#include "ui/qt_waits.h"

#include <QEventLoop>
#include <QTimer>

namespace morvane::ui {

void QtWaits::wait(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace morvane::ui
