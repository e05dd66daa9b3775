/*
 * Shows the core's frmEditCFG state and passes two kinds of event to the core: a Text1 box losing
 * the focus and a click on a Command1 button. Both go through run_, which may refuse them, and the
 * window then draws itself again from the core's state.
 */
#include "ui/frm_edit_cfg_window.h"

#include "ui/keyboard_order.h"
#include "ui/qt_text.h"
#include "tools/edit_cfg.h"
#include "tools/new_cruise.h"

#include <QCloseEvent>
#include <QLabel>

namespace morvane::ui {

FrmEditCFGWindow::FrmEditCFGWindow(App& app, QWidget* mainWindow, Runner run)
    : QWidget(nullptr, Qt::Window), app_(app), mainWindow_(mainWindow), run_(std::move(run))
{
    FrmEditCFG& form = app_.frmEditCFG;
    setObjectName("FrmEditCFG");
    QFont small(QStringLiteral("Sans Serif"));
    small.setStyleHint(QFont::SansSerif);
    small.setPointSizeF(FrmEditCFG::kFontPoints);
    setFont(small);
    controls_ = std::make_unique<ControlSet>(
        form.controls(), this, [this](const Control& control, ControlEvent event) { notify(control, event); });
    for (Control& label : form.Label1)
        if (auto* widget = qobject_cast<QLabel*>(controls_->widgetOf(label))) {
            widget->setWordWrap(false);
            widget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    const Geometry area = form.clientArea();
    setFixedSize(area.width, area.height);
    render();
    OrderTabByPosition(this);
    EnterMovesOn(this);
}

void FrmEditCFGWindow::render()
{
    const FrmEditCFG& form = app_.frmEditCFG;
    if (windowTitle() != ToQt(form.Caption))
        setWindowTitle(ToQt(form.Caption));
    controls_->render();
    if (form.visible && !isVisible()) {
        // Centred only on the change from hidden to shown, so a place the operator chose survives
        // later renders. With the main window's centre at (600, 400) and a window of 400 by 300,
        // rect().center() is (199, 149) and the corner goes to (401, 251).
        if (mainWindow_)
            move(mainWindow_->geometry().center() - rect().center());
        show();
    } else if (!form.visible && isVisible()) {
        hide();
    }
    if (form.bringToFront) {
        app_.frmEditCFG.bringToFront = false;
        raise();
        activateWindow();
    }
}

void FrmEditCFGWindow::notify(const Control& control, ControlEvent event)
{
    const int index = control.index;
    if (control.name == "Text1" && event == ControlEvent::LostFocus)
        run_([this, index] { FrmEditCFG_Text1_LostFocus(app_, index); });
    else if (control.name == "Command1" && event == ControlEvent::Click)
        run_([this, index] { FrmEditCFG_Command1_Click(app_, index); });
    else
        return;
    // Reached even when the runner refused the handler, so the widgets show what the core holds.
    render();
}

// Accepts the close when the core already holds the window as hidden, without running a handler,
// or when the click handler for button 1 was run.
void FrmEditCFGWindow::closeEvent(QCloseEvent* event)
{
    // While another handler runs, the window stays open.
    if (!app_.frmEditCFG.visible || run_([this] { FrmEditCFG_Command1_Click(app_, 1); }))
        event->accept();
    else
        event->ignore();
    render();
}

} // namespace morvane::ui
