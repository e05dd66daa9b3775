#include "ui/logger_session.h"

#include "ui/frm_activity_window.h"
#include "ui/frm_edit_cfg_window.h"
#include "ui/frm_event_edit_window.h"
#include "flows/gps_window.h"
#include "flows/startup.h"

#include <QCoreApplication>
#include <QTimer>

namespace morvane::ui {

namespace {

// A handler still running when a restart falls due is waited for this long
// at a time.
constexpr int kBusyRetryMs = 50;

} // namespace

LoggerSession::LoggerSession(Ports ports, Bindings bindings) : ports_(ports), bindings_(std::move(bindings)) {}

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
    window_ = std::make_unique<FrmActivityWindow>(*app_, bindings_);
    connect(window_.get(), &FrmActivityWindow::handled, this, &LoggerSession::afterHandler);
    return true;
}

FrmEditCFGWindow& LoggerSession::editCfgWindow() { return window_->editCfgWindow(); }
FrmEventEditWindow& LoggerSession::eventEditWindow() { return window_->eventEditWindow(); }

void LoggerSession::hold()
{
    if (window_)
        window_->hold();
}

void LoggerSession::afterHandler()
{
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
    // The GPS window goes with the main window, and its port with it.
    UnloadCommCheck(*app_);
    window_.reset(); // it takes its timers and its other windows along: the poll starts again with the new window
    // Without a configuration now, and the starter folder declined, the
    // program ends as it would at a fresh start.
    if (!start()) {
        QCoreApplication::quit();
        return;
    }
    emit restarted();
}

} // namespace morvane::ui
