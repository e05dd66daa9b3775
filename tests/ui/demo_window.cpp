/*
 * Starts the logger's main window on a temporary copy of the demo drives. Both constructors end in
 * start(), which copies, lets the caller alter the copy, loads the program and then shows the
 * window.
 */
#include "demo_window.h"

#include "flows/startup.h"

#include <QTest>

#include <filesystem>

#ifndef MORVANE_DEMO
#error "MORVANE_DEMO must name the demo folder"
#endif

namespace fs = std::filesystem;

namespace morvane::testing {

DemoWindow::DemoWindow(ui::Bindings bindings, const std::function<void(TempDrives&)>& prepare)
{
    start(std::move(bindings), prepare);
}

DemoWindow::DemoWindow(ui::QtWaits& waits, ui::Bindings bindings, const std::function<void(TempDrives&)>& prepare)
    : t(waits)
{
    // Set before start(), so a wait during loading can call this while window_ is still null; the
    // check lets such a wait pass.
    waits.setBeforeWait([this] {
        if (window_)
            window_->hold();
    });
    start(std::move(bindings), prepare);
}

void DemoWindow::start(ui::Bindings bindings, const std::function<void(TempDrives&)>& prepare)
{
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(fs::path(MORVANE_DEMO) / "C", t.drives.c(), options);
    fs::copy(fs::path(MORVANE_DEMO) / "Q", t.drives.q(), options);
    if (prepare)
        prepare(t.drives);
    EXPECT_TRUE(LoadMainWindow(t.app));
    window_ = std::make_unique<ui::FrmActivityWindow>(t.app, std::move(bindings));
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

} // namespace morvane::testing
