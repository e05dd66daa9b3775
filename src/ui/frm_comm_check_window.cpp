/*
 * Draws the core's frmCommCheck state and turns the window's signals into core handlers, looked up
 * by control name and event in a fixed table. Each handler goes through run_, which refuses it
 * while another one runs; a refused timer tick still collects input. Visibility, caption and timer
 * settings flow one way, from the core to the widgets in render().
 */
#include "ui/frm_comm_check_window.h"

#include "ui/control_widgets.h"
#include "flows/gps_settings.h"
#include "flows/gps_window.h"
#include "nav/gps_input.h"
#include "ui/keyboard_order.h"
#include "ui/qt_text.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace morvane::ui {

namespace {

// Every handler the core has for the window.
const Bindings& CommCheckBindings()
{
    // Built once, on first use. The option handlers take the control's index and are listed
    // directly; the others have no use for it and are wrapped.
    static const Bindings bindings = {
        {"btnGo", ControlEvent::Click, [](App& app, int) { frmCommCheck_btnGo_Click(app); }},
        {"Command1", ControlEvent::Click, [](App& app, int) { frmCommCheck_Command1_Click(app); }},
        {"Command2", ControlEvent::Click, [](App& app, int) { frmCommCheck_Command2_Click(app); }},
        {"Option1", ControlEvent::Click, frmCommCheck_Option1_Click},
        {"Option2", ControlEvent::Click, frmCommCheck_Option2_Click},
        {"Option3", ControlEvent::Click, frmCommCheck_Option3_Click},
        {"Option4", ControlEvent::Click, frmCommCheck_Option4_Click},
        {"Option5", ControlEvent::Click, frmCommCheck_Option5_Click},
        {"txtSilent", ControlEvent::Change, [](App& app, int) { frmCommCheck_txtSilent_Change(app); }},
    };
    return bindings;
}

} // namespace

FrmCommCheckWindow::FrmCommCheckWindow(App& app, Runner run)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app), run_(std::move(run))
{
    FrmCommCheck& form = app_.frmCommCheck;
    setObjectName("frmCommCheck");
    controls_ = BuildControlWidgets(form.controls(), this, [this](const Control& control, ControlEvent event) {
        notify(control.name, control.index, event);
    });
    for (const auto& [control, widget] : controls_)
        if (auto* display = qobject_cast<QPlainTextEdit*>(widget))
            display->setLineWrapMode(QPlainTextEdit::NoWrap); // both scroll bars
    timer_ = new QTimer(this);
    timer_->setObjectName(ToQt(form.Timer1.name));
    connect(timer_, &QTimer::timeout, this, [this] {
        // A tick that falls while another handler waits or asks still
        // collects, so that the handler's Retry reads fresh input.
        if (!run_([this] { frmCommCheck_Timer1_Timer(app_); }))
            CollectWhileBusy(app_);
    });
    setFixedSize(form.width, form.height);
    // RenderTimer() needs timer_, so the first render waits until the timer has been made.
    render();
    OrderTabByPosition(this);
    EnterMovesOn(this);
}

void FrmCommCheckWindow::render()
{
    FrmCommCheck& form = app_.frmCommCheck;
    if (windowTitle() != ToQt(form.Caption))
        setWindowTitle(ToQt(form.Caption));
    for (const auto& [control, widget] : controls_)
        RenderControl(*control, widget);
    // Done whether or not the window is visible, so the core can keep the timer going while the
    // window is hidden.
    RenderTimer(form.Timer1, timer_);
    if (isVisible() != form.visible)
        setVisible(form.visible);
    // The flag is cleared when it is served. Left set, it would pull the window to the front again
    // after every handler.
    if (form.bringToFront) {
        form.bringToFront = false;
        raise();
        activateWindow();
    }
}

void FrmCommCheckWindow::closeEvent(QCloseEvent* event)
{
    // Qt never closes the window itself: it disappears when render() finds the core's visible flag
    // cleared. If the runner refuses the handler, the window simply stays.
    event->ignore();
    run_([this] { frmCommCheck_Command2_Click(app_); });
}

void FrmCommCheckWindow::notify(const std::string& name, int index, ControlEvent event)
{
    // The lookup happens inside the handler, so an event without a binding still takes a turn at
    // the runner.
    run_([&] {
        for (const Binding& binding : CommCheckBindings())
            if (binding.name == name && binding.event == event)
                binding.handler(app_, index);
    });
}

} // namespace morvane::ui
