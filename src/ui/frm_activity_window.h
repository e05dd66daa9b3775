#pragma once

#include "forms/app.h"
#include "flows/search_boxes.h"
#include "ui/bindings.h"
#include "ui/on_first_use.h"
#include "ui/resize.h"
#include "ui/runner.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QTimer;

namespace morvane::ui {

class FrmEditCFGWindow;
class FrmEventEditWindow;
class FrmWhatActWindow;
class FrmCommCheckWindow;
class FrmStaListWindow;
class FrmMapWindow;
class GridView;
class MenuBarView;
class StatusPanels;

// The main window, drawn from the core's state of it. Every operator action
// and timer tick reaches the core through run(), one handler at a time; the
// operator's input that comes while a handler runs is dropped.
class FrmActivityWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmActivityWindow(App& app, Bindings bindings = MainWindowBindings(), QWidget* parent = nullptr);
    ~FrmActivityWindow() override;

    // Runs one core handler, then shows its outcome, and closes the window
    // when the handler ended the program. While another handler runs,
    // returns false without running it. The operator's input to the windows
    // is dropped until the handler ends.
    bool run(const std::function<void()>& handler);

    // Shows the core's state on every widget.
    void render();

    // The running handler is about to hold the windows in a wait or a
    // question: they show its state as it stands, and the operator's input
    // queued so far is dropped, as is what queues up until the handler ends.
    void hold();

    FrmEditCFGWindow& editCfgWindow();
    FrmEventEditWindow& eventEditWindow();

signals:
    // A handler has run and its outcome is shown.
    void handled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The close box asks as "Exit" does; the window closes only on Yes.
    void closeEvent(QCloseEvent* event) override;
    // The controls follow the window's size in proportion.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls(QWidget* clientArea);
    void buildTimers();
    // What the other windows run their handlers through.
    Runner runner();
    // Runs the bound handler of the event, if the core has one.
    void notify(const std::string& name, int index, ControlEvent event);
    void renderWindow();
    void dropQueuedInput();

    App& app_;
    Bindings bindings_;
    std::vector<std::pair<const Control*, QWidget*>> controls_;
    std::vector<std::pair<const Timer*, QTimer*>> timers_;
    GridView* eventLog_ = nullptr;
    std::unique_ptr<MenuBarView> menus_;
    std::unique_ptr<StatusPanels> panels_;
    // A window of its own, so that its controls are not among the main window's.
    OnFirstUse<FrmWhatActWindow> whatAct_;
    OnFirstUse<FrmStaListWindow> staList_;
    OnFirstUse<FrmCommCheckWindow> commCheck_;
    OnFirstUse<FrmEditCFGWindow> editCfg_;
    OnFirstUse<FrmEventEditWindow> eventEdit_;
    OnFirstUse<FrmMapWindow> map_;
    // The event log's rows that the search boxes show.
    ShownRows shownRows_;
    bool running_ = false;
    // The running handler has waited or asked.
    bool held_ = false;
    Resize resize_;
    // The first show is the caller's; from then on the window follows the
    // core's visible flag.
    bool shown_;
    int widthTwips_ = 0;
    int heightTwips_ = 0;
};

} // namespace morvane::ui
