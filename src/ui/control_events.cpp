#include "ui/control_events.h"

#include "ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace morvane::ui {

namespace {

using Notify = std::function<void(ControlEvent)>;

constexpr const char* kAfterDoubleClick = "morvaneAfterDoubleClick";

// Double clicks and focus leaving for another control of the window.
class MouseAndFocusEvents : public QObject {
public:
    MouseAndFocusEvents(QWidget* widget, Notify notify)
        : QObject(widget), widget_(widget), mouseTarget_(MouseTarget(widget)), notify_(std::move(notify))
    {
        widget_->installEventFilter(this);
        if (mouseTarget_ != widget_)
            mouseTarget_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mouseTarget_ && event->type() == QEvent::MouseButtonDblClick) {
            // The release that ends a double click is no further click.
            widget_->setProperty(kAfterDoubleClick, true);
            notify_(ControlEvent::DblClick);
        } else if (watched == mouseTarget_ && event->type() == QEvent::MouseButtonPress) {
            // A fresh click, also when the release that ended the double
            // click before was dropped while its handler ran.
            widget_->setProperty(kAfterDoubleClick, false);
        } else if (watched == widget_ && event->type() == QEvent::FocusOut && widget_->isVisible() &&
                   MovesWithinWindow(static_cast<QFocusEvent*>(event)->reason()))
            // A closed window's control gives up the focus when it is torn
            // down too, when its window's handlers are gone.
            notify_(ControlEvent::LostFocus);
        return false;
    }

private:
    // The part that takes the mouse: the text of an editable combo, the
    // page of a multi-line box.
    static QObject* MouseTarget(QWidget* widget)
    {
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            return combo->lineEdit();
        if (auto* page = qobject_cast<QPlainTextEdit*>(widget))
            return page->viewport();
        return widget;
    }

    // A message box, a menu or another window taking the focus is no move
    // to another control.
    static bool MovesWithinWindow(Qt::FocusReason reason)
    {
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
               reason != Qt::MenuBarFocusReason;
    }

    QWidget* widget_;
    QObject* mouseTarget_;
    Notify notify_;
};

void ForwardEdits(Control& control, QWidget* widget, const Notify& notify)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(line, &QLineEdit::textEdited, line, [&control, notify](const QString& text) {
            control.text = ToCore(text);
            notify(ControlEvent::Change);
        });
    } else if (auto* page = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(page, &QPlainTextEdit::textChanged, page, [&control, page, notify] {
            control.text = LinesToCore(page->toPlainText());
            notify(ControlEvent::Change);
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (QLineEdit* edit = combo->lineEdit())
            QObject::connect(edit, &QLineEdit::textEdited, combo, [&control, notify](const QString& text) {
                control.text = ToCore(text);
                notify(ControlEvent::Change);
            });
        QObject::connect(combo, &QComboBox::textActivated, combo, [&control, notify](const QString& text) {
            control.text = ToCore(text);
            notify(ControlEvent::Click);
        });
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        // An option's Click is its becoming selected: a click on the one
        // already selected is no new pick, and must not put its text back
        // over what the operator typed since.
        QObject::connect(option, &QRadioButton::clicked, option, [&control, option, notify] {
            if (option->property(kAfterDoubleClick).toBool() || control.value) {
                option->setProperty(kAfterDoubleClick, false);
                // The button toggled itself; the core says whether it is selected.
                option->setChecked(control.value);
                return;
            }
            control.value = true;
            notify(ControlEvent::Click);
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        QObject::connect(check, &QCheckBox::clicked, check, [&control, notify](bool checked) {
            control.value = checked;
            notify(ControlEvent::Click);
        });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QObject::connect(button, &QPushButton::clicked, button, [notify] { notify(ControlEvent::Click); });
    }
}

} // namespace

void ForwardOperatorEvents(Control& control, QWidget* widget, std::function<void(ControlEvent)> notify)
{
    ForwardEdits(control, widget, notify);
    new MouseAndFocusEvents(widget, std::move(notify));
}

} // namespace morvane::ui
