/*
 * Builds a logger session on a temporary copy of the demo drives and triggers its menu items by
 * object name. The copy and the caller's changes to it come first, because the session reads those
 * drives once it starts.
 */
#include "demo_session.h"

#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

namespace morvane::testing {

DemoSession::DemoSession(const std::function<void(TempDrives&)>& prepare)
{
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(fs::path(MORVANE_DEMO) / "C", t.drives.c(), options);
    fs::copy(fs::path(MORVANE_DEMO) / "Q", t.drives.q(), options);
    if (prepare)
        prepare(t.drives);
    session_ = std::make_unique<ui::LoggerSession>(t.app.ports);
    EXPECT_TRUE(session_->start());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&session_->window()));
}

void DemoSession::choose(const std::string& menu)
{
    QAction* action = Find<QAction>(window(), menu);
    ASSERT_TRUE(action) << menu;
    action->trigger();
}

} // namespace morvane::testing
