/*
 * Draws the picker's core state as a fixed-size window of push buttons and turns clicks into core
 * handler calls. The constructor makes the buttons once from the core's controls. After that,
 * render() copies captions, tool tips and visibility from the core and consumes two one-shot
 * requests, one to raise the window and one to focus the comments box.
 */
#include "ui/frm_what_act_window.h"

#include "flows/what_act_clicks.h"
#include "ui/keyboard_order.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace morvane::ui {

namespace {

constexpr int kMargin = 8;

QRect ToRect(const Geometry& g) { return {g.left, g.top, g.width, g.height}; }

} // namespace

FrmWhatActWindow::FrmWhatActWindow(App& app, QWidget* mainWindow, Runner run)
    : QWidget(nullptr, Qt::Window), app_(app), mainWindow_(mainWindow), run_(std::move(run))
{
    setObjectName("frmWhatAct");
    QRect area;
    for (Control& c : app_.frmWhatAct.Command1) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromStdString(c.objectName()));
        QFont font = button->font();
        font.setBold(c.bold);
        font.setPointSize(c.fontSize);
        button->setFont(font);
        button->setGeometry(ToRect(c.geometry));
        area = area.united(button->geometry());
        const int k = c.index;
        connect(button, &QPushButton::clicked, this, [this, k] { press(k); });
        // The control's index must lie in 0 to 14, the size of the array; render() finds the
        // button again by the same index.
        buttons_[static_cast<std::size_t>(k)] = button;
    }
    // QRect::right() is left + width - 1, hence the 1: buttons reaching from 8 over 100 pixels
    // have right() 107, so the window becomes 107 + 1 + 8 = 116 wide.
    setFixedSize(area.right() + 1 + kMargin, area.bottom() + 1 + kMargin);
    OrderTabByPosition(this);
    render();
}

void FrmWhatActWindow::render()
{
    FrmWhatAct& window = app_.frmWhatAct;
    setWindowTitle(QString::fromLatin1(window.Caption.c_str()));
    for (const Control& c : window.Command1) {
        QPushButton* button = buttons_[static_cast<std::size_t>(c.index)];
        button->setText(QString::fromLatin1(c.text.c_str()));
        button->setToolTip(QString::fromLatin1(c.toolTip.c_str()));
    }
    if (window.visible && !isVisible()) {
        if (mainWindow_)
            move(mainWindow_->geometry().center() - rect().center());
        show();
    } else if (!window.visible && isVisible()) {
        hide();
    }
    // Each request is cleared before it is acted on, so it takes effect once and later renders
    // leave the window order and the focus alone.
    if (window.bringToFront) {
        window.bringToFront = false;
        raise();
        activateWindow();
    }
    if (window.focusComments) {
        window.focusComments = false;
        focusComments();
    }
}

// A window the core already holds as hidden closes without running the unload handler again.
void FrmWhatActWindow::closeEvent(QCloseEvent* event)
{
    // While another handler runs, the window stays open.
    if (!app_.frmWhatAct.visible || run_([this] { frmWhatAct_Unload(app_); }))
        event->accept();
    else
        event->ignore();
}

void FrmWhatActWindow::press(int k)
{
    run_([this, k] { frmWhatAct_Command1_Click(app_, k); });
    render();
}

// The remark goes straight after the prefix: focus with the caret at the end.
void FrmWhatActWindow::focusComments()
{
    if (!mainWindow_)
        return;
    QWidget* box = mainWindow_->findChild<QWidget*>("txtComments");
    if (!box)
        return;
    box->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->moveCursor(QTextCursor::End);
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->moveCursor(QTextCursor::End);
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->end(false);
}

} // namespace morvane::ui
