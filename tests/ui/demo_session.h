#pragma once

#include "demo_window.h"
#include "ui/frm_activity_window.h"
#include "ui/logger_session.h"

#include <QAction>

namespace morvane::testing {

// The logger run by its session on a fresh copy of the demo drives, with
// the configuration tools' menus bound, its main window shown.
class DemoSession {
public:
    explicit DemoSession(const std::function<void(TempDrives&)>& prepare = {});

    TestApp t;
    ui::LoggerSession& session() { return *session_; }
    App& app() { return session_->app(); }
    ui::FrmActivityWindow& window() { return session_->window(); }
    // Chooses a menu item of the main window.
    void choose(const std::string& menu);

private:
    std::unique_ptr<ui::LoggerSession> session_;
};

} // namespace morvane::testing
