#pragma once

#include "forms/app.h"
#include "ui/bindings.h"

#include <QObject>

#include <memory>

namespace morvane::ui {

class FrmActivityWindow;
class FrmEditCFGWindow;
class FrmEventEditWindow;

// One run of the logger: the run-time state, the main window and the
// configuration tools' windows. When a handler asks for a restart, the main
// window is loaded anew once that handler is over: every window and the
// whole run-time state are made again and start-up runs on the rewritten
// configuration, as at a fresh start, with the same ports.
class LoggerSession : public QObject {
    Q_OBJECT
public:
    explicit LoggerSession(Ports ports, Bindings bindings = MainWindowBindings());
    ~LoggerSession() override;

    // Start-up and the main window shown; false when the program cannot
    // start (no configuration, and the operator declined the starter folder).
    bool start();

    App& app() { return *app_; }
    FrmActivityWindow& window() { return *window_; }
    FrmEditCFGWindow& editCfgWindow();
    FrmEventEditWindow& eventEditWindow();

    // A handler is about to wait or ask: the windows show its state as it
    // stands (none are up yet while the logger starts).
    void hold();

signals:
    // The main window was loaded anew; the earlier App and windows are gone.
    void restarted();

private:
    bool load();
    // After every handler: a restart scheduled when the handler asked for one.
    void afterHandler();
    void restart();

    Ports ports_;
    Bindings bindings_;
    std::unique_ptr<App> app_;
    std::unique_ptr<FrmActivityWindow> window_;
    bool restartScheduled_ = false;
};

} // namespace morvane::ui
