/*
 * Mirrors the core's frmActivity state in Qt widgets and sends operator actions and timer ticks
 * back to the core's handlers. Widget signals, mapped keys, menu picks, ticks and the close box
 * meet in notify(), which looks up a handler and passes it to run(); the other windows come in
 * through runner(), so the single running_ flag admits one handler at a time. Afterwards run()
 * draws the whole state again with render(), other windows included. A handler about to wait calls
 * hold() first.
 */
#include "ui/frm_activity_window.h"

#include "ui/control_widgets.h"
#include "ui/frm_comm_check_window.h"
#include "ui/frm_edit_cfg_window.h"
#include "ui/frm_event_edit_window.h"
#include "ui/frm_map_window.h"
#include "ui/frm_sta_list_window.h"
#include "ui/frm_what_act_window.h"
#include "ui/grid_view.h"
#include "ui/input_gate.h"
#include "ui/keyboard_order.h"
#include "ui/menu_bar_view.h"
#include "ui/qt_text.h"
#include "ui/status_panels.h"
#include "ui/twips.h"
#include "ui/window_controls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>

#include <optional>

namespace morvane::ui {

namespace {

// The Windows key code of a Qt key, as the core's key handlers expect it.
std::optional<int> WindowsKeyCode(int key)
{
    // Qt and Windows both number the function keys without gaps, so the offset from F1 carries
    // over: F5 gives 0x70 + 4 = 0x74.
    constexpr int kVirtualKeyF1 = 0x70;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return kVirtualKeyF1 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    return std::nullopt;
}

} // namespace

// Each child window is given by two functions: one builds it, the other tells from the core's
// flags whether it is wanted. No handler may run before the body has built the widgets that
// render() uses.
FrmActivityWindow::FrmActivityWindow(App& app, Bindings bindings, QWidget* parent)
    : QMainWindow(parent), app_(app), bindings_(std::move(bindings)),
      whatAct_([this] { return std::make_unique<FrmWhatActWindow>(app_, this, runner()); },
               [this] {
                   const FrmWhatAct& f = app_.frmWhatAct;
                   return f.visible || f.bringToFront || f.focusComments;
               }),
      staList_([this] { return std::make_unique<FrmStaListWindow>(app_, runner()); },
               [this] { return app_.frmStaList.visible; }),
      // Its timer collects the GPS input while the window is hidden too.
      commCheck_([this] { return std::make_unique<FrmCommCheckWindow>(app_, runner()); },
                 [this] {
                     const FrmCommCheck& f = app_.frmCommCheck;
                     return f.visible || f.bringToFront || f.Timer1.enabled;
                 }),
      editCfg_([this] { return std::make_unique<FrmEditCFGWindow>(app_, this, runner()); },
               [this] { return app_.frmEditCFG.visible || app_.frmEditCFG.bringToFront; }),
      eventEdit_([this] { return std::make_unique<FrmEventEditWindow>(app_, this, runner()); },
                 [this] { return app_.frmEventEdit.visible || app_.frmEventEdit.bringToFront; }),
      map_([this] { return std::make_unique<FrmMapWindow>(app_, runner()); }, [this] { return app_.frmMap.visible; }),
      shown_(app.frmActivity.visible)
{
    FrmActivity& w = app_.frmActivity;
    setObjectName("frmActivity");
    auto* clientArea = new QWidget(this);
    setCentralWidget(clientArea);
    buildControls(clientArea);

    eventLog_ = new GridView(w.EventLog, "Logged events", clientArea);
    eventLog_->setAccessibleDescription("The events logged; double-click a row to correct it");
    eventLog_->setObjectName("EventLog");
    connect(eventLog_, &GridView::clicked, this, [this] { notify("EventLog", -1, ControlEvent::Click); });
    connect(eventLog_, &GridView::doubleClicked, this, [this] { notify("EventLog", -1, ControlEvent::DblClick); });
    eventLog_->setRowFilter([this](int row) { return shownRows_.shows(row); },
                            [this] {
                                const SearchBar& boxes = app_.frmActivity.search;
                                // The line break keeps the boxes apart, so "12" in one box and
                                // nothing in the next differs from the reverse. Five boxes give
                                // four breaks, so four bare breaks mean that all are empty.
                                const std::string key = boxes.txtFind.text + '\n' + boxes.txtFindAct.text + '\n' +
                                                        boxes.txtFindSta.text + '\n' + boxes.txtFindFrom.text + '\n' +
                                                        boxes.txtFindTo.text;
                                // Empty while every box is: no search yet.
                                return key == "\n\n\n\n" ? std::string() : key;
                            },
                            [this] {
                                shownRows_.find(app_.review.rows, app_.frmActivity.EventLog.fixedRows(),
                                                SearchOfBoxes(app_.frmActivity.search), app_.config.EventListName);
                            });

    menus_ = std::make_unique<MenuBarView>(
        menuBar(), w.menus(), [this](const MenuItem& item) { notify(item.name, -1, ControlEvent::Click); });
    panels_ = std::make_unique<StatusPanels>(statusBar(), w.StatusBar1);
    buildTimers();
    // render() uses eventLog_, menus_ and panels_ unchecked, so they must exist by now. It also
    // gives the event log its geometry before the tab order is worked out.
    render();
    OrderTabByPosition(clientArea);
    EnterMovesOn(this);
}

// Defined here because the header only declares MenuBarView and StatusPanels, and unique_ptr needs
// the full types to delete them.
FrmActivityWindow::~FrmActivityWindow() = default;

FrmEditCFGWindow& FrmActivityWindow::editCfgWindow() { return editCfg_.get(); }
FrmEventEditWindow& FrmActivityWindow::eventEditWindow() { return eventEdit_.get(); }

void FrmActivityWindow::buildControls(QWidget* clientArea)
{
    controls_ = BuildControlWidgets(
        app_.frmActivity.controls(), clientArea,
        [this](const Control& control, ControlEvent event) { notify(control.name, control.index, event); });
}

Runner FrmActivityWindow::runner()
{
    return [this](const std::function<void()>& handler) { return run(handler); };
}

void FrmActivityWindow::buildTimers()
{
    FrmActivity& w = app_.frmActivity;
    for (const Timer* timer : {&w.Timer1, &w.Timer2}) {
        auto* qtimer = new QTimer(this);
        qtimer->setObjectName(ToQt(timer->name));
        connect(qtimer, &QTimer::timeout, this, [this, timer] { notify(timer->name, -1, ControlEvent::Timer); });
        timers_.emplace_back(timer, qtimer);
    }
}

void FrmActivityWindow::notify(const std::string& name, int index, ControlEvent event)
{
    const Binding* bound = nullptr;
    // The last match wins if an event is bound twice. Without a match run() is still called, so
    // the state is drawn and handled() is emitted.
    for (const Binding& binding : bindings_)
        if (binding.name == name && binding.event == event)
            bound = &binding;
    run([&] {
        if (bound)
            bound->handler(app_, index);
    });
}

bool FrmActivityWindow::run(const std::function<void()>& handler)
{
    if (running_)
        return false;
    // Both flags and the gate are undone on every way out, in reverse order: gate, held_,
    // running_. They stay in force through the render, the signal and the close below, so a slot
    // on handled() that calls run() directly gets false.
    const QScopedValueRollback<bool> running(running_, true);
    const QScopedValueRollback<bool> held(held_, false);
    const InputGate gate;
    try {
        handler();
    } catch (const std::exception& error) {
        // A handler that fails must not take the logger down mid-cruise.
        app_.ports.dialogs.show({"", std::string("Unexpected problem: ") + error.what(), Buttons::Ok, Icon::Critical});
    }
    render();
    // Input that queued up while the handler waited has to go before the gate comes down, or it
    // would act on the new state.
    if (held_)
        dropQueuedInput();
    emit handled();
    // ending is already set, so closeEvent() accepts this close without asking again.
    if (app_.ending) {
        close();
        QCoreApplication::quit();
    }
    return true;
}

void FrmActivityWindow::hold()
{
    // Outside a handler there is no wait to prepare for. Within one, held_ makes run() clear the
    // queue once more at the end.
    if (!running_)
        return;
    render();
    dropQueuedInput();
    held_ = true;
}

void FrmActivityWindow::dropQueuedInput()
{
    // The gate is up: the operator's input among the queued events goes,
    // the rest (paints, GPS bytes, skipped ticks) is done.
    QCoreApplication::processEvents();
}

void FrmActivityWindow::render()
{
    for (const auto& [control, widget] : controls_)
        RenderControl(*control, widget);
    RenderGeometry(app_.frmActivity.EventLogGeometry, eventLog_);
    eventLog_->render();
    menus_->render();
    panels_->render();
    for (const auto& [timer, qtimer] : timers_)
        RenderTimer(*timer, qtimer);
    renderWindow();
    whatAct_.render();
    staList_.render();
    commCheck_.render();
    editCfg_.render();
    eventEdit_.render();
    map_.render();
}

void FrmActivityWindow::renderWindow()
{
    FrmActivity& w = app_.frmActivity;
    if (windowTitle() != ToQt(w.Caption))
        setWindowTitle(ToQt(w.Caption));
    // Compared with the size last applied, not the window's own, so a size the operator drags
    // stays until the core's changes. The new values are stored before resize(), since
    // resizeEvent() can lead back to render().
    if (w.widthTwips != widthTwips_ || w.heightTwips != heightTwips_) {
        widthTwips_ = w.widthTwips;
        heightTwips_ = w.heightTwips;
        resize(TwipsToPixels(widthTwips_), TwipsToPixels(heightTwips_));
    }
    if (w.visible != shown_) {
        shown_ = w.visible;
        setVisible(shown_);
    }
    if (w.focusMainButton) {
        // A single request, cleared at once so that later renders leave the focus alone. The
        // button is found by address, as controls_ points to the core's own controls.
        w.focusMainButton = false;
        for (const auto& [control, widget] : controls_)
            if (control == &w.Command1[0])
                widget->setFocus(Qt::OtherFocusReason);
    }
}

void FrmActivityWindow::keyPressEvent(QKeyEvent* event)
{
    // The key code travels in the index argument, so F5 reaches a bound handler as 116. The event
    // goes on to QMainWindow below in either case.
    if (const auto code = WindowsKeyCode(event->key()))
        notify("frmActivity", *code, ControlEvent::KeyDown);
    // F10 opens the menu bar, as on the ship's Windows desktops.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && !menuBar()->actions().isEmpty()) {
        menuBar()->setFocus(Qt::MenuBarFocusReason);
        menuBar()->setActiveAction(menuBar()->actions().front());
    }
    QMainWindow::keyPressEvent(event);
}

void FrmActivityWindow::closeEvent(QCloseEvent* event)
{
    // The handler bound to mnuExit may set ending, which is read again below. If another handler
    // is running, run() refuses and the close is ignored.
    if (!app_.ending)
        notify("mnuExit", -1, ControlEvent::Click);
    if (app_.ending)
        event->accept();
    else
        event->ignore();
}

void FrmActivityWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ResizableWindow window = ResizableMainWindow(app_.frmActivity);
    window.innerWidth = centralWidget()->width();
    window.innerHeight = centralWidget()->height();
    window.minimised = isMinimized();
    window.moved = [this] { render(); };
    resize_.ResizeControls(window);
}

} // namespace morvane::ui
