/*
 * Swallows operator input for the application by sitting as an event filter on the application
 * object from construction to destruction. Returning true from eventFilter() stops an event and
 * false lets it through, so painting, timers and other events outside the list go on as usual. The
 * application object must exist before a gate is made and outlive it.
 */
#include "ui/input_gate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

namespace morvane::ui {

namespace {

bool IsOperatorInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

InputGate::InputGate() { QCoreApplication::instance()->installEventFilter(this); }

InputGate::~InputGate() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputGate::eventFilter(QObject* receiver, QEvent* event)
{
    // The window system's own windows pass the input on to the widgets,
    // where it is stopped; Qt's bookkeeping of the mouse stays right.
    if (!IsOperatorInput(event->type()) || receiver->isWindowType() || QApplication::activeModalWidget())
        return false;
    // The button does not get the release that is swallowed here, so its pressed state is undone
    // by hand; setDown(false) emits no clicked().
    const bool release = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease;
    if (auto* button = qobject_cast<QAbstractButton*>(receiver); button && release && button->isDown())
        button->setDown(false);
    return true;
}

} // namespace morvane::ui
