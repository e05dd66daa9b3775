#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace morvane::testing {

// Hands the next modal dialog of that type to `act` once it is up.
template <class Dialog> void WhenShown(std::function<void(Dialog&)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start(10);
}

} // namespace morvane::testing
