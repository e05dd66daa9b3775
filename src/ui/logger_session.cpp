#include "logger_session.h"

#include "frm_activity_window.h"
#include "frm_edit_cfg.h"
#include "frm_event_edit_window.h"
#include "startup.h"

#include <QCoreApplication>
#include <QTimer>

namespace morvane::ui {

namespace {

// A handler still running when a restart falls due is waited for this long
// at a time.
constexpr int kBusyRetryMs = 50;

} // namespace

LoggerSession::LoggerSession(Ports ports, Bindings bindings) : ports_(ports)
{
    // Every handler of the main window is followed by the tools' drawing.
    for (Binding& binding : bindings) {
        bindings_.push_back({binding.name, binding.event, [this, handler = binding.handler](App& app, int index) {
                                 try {
                                     handler(app, index);
                                 } catch (...) {
                                     afterHandler();
                                     throw;
                                 }
                                 afterHandler();
                             }});
    }
}

LoggerSession::~LoggerSession() = default;

bool LoggerSession::start()
{
    if (!load())
        return false;
    window_->show();
    return true;
}

bool LoggerSession::load()
{
    app_ = std::make_unique<App>(ports_);
    if (!LoadMainWindow(*app_))
        return false;
    window_ = std::make_unique<frmActivity>(*app_, bindings_);
    const FrmEditCFGWindow::Runner runner = [this](const std::function<void()>& handler) {
        return window_->run([this, &handler] {
            handler();
            afterHandler();
        });
    };
    editCfg_ = std::make_unique<FrmEditCFGWindow>(*app_, window_.get(), runner);
    eventEdit_ = std::make_unique<FrmEventEditWindow>(*app_, window_.get(), runner);
    return true;
}

void LoggerSession::afterHandler()
{
    editCfg_->render();
    eventEdit_->render();
    if (app_->restartRequested && !restartScheduled_) {
        restartScheduled_ = true;
        QTimer::singleShot(0, this, &LoggerSession::restart);
    }
}

void LoggerSession::restart()
{
    // A handler whose dialog runs an event loop of its own ends first.
    if (!window_->run([] {})) {
        QTimer::singleShot(kBusyRetryMs, this, &LoggerSession::restart);
        return;
    }
    restartScheduled_ = false;
    editCfg_.reset();
    eventEdit_.reset();
    window_.reset(); // its timers stop: the poll starts again with the new window
    // Without a configuration now, and the starter folder declined, the
    // program ends as it would at a fresh start.
    if (!start()) {
        QCoreApplication::quit();
        return;
    }
    emit restarted();
}

} // namespace morvane::ui
