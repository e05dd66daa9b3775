#pragma once

#include "test_app.h"
#include "ui/frm_activity_window.h"
#include "ui/qt_waits.h"

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace morvane::testing {

// The logger started on a fresh copy of the demo drives, its main window
// shown. `prepare` may change the copy before the start.
class DemoWindow {
public:
    explicit DemoWindow(ui::Bindings bindings = ui::MainWindowBindings(),
                        const std::function<void(TempDrives&)>& prepare = {});
    // The logger waiting for real through `waits`, which shows the window's
    // state before each wait as the program does.
    DemoWindow(ui::QtWaits& waits, ui::Bindings bindings = ui::MainWindowBindings(),
               const std::function<void(TempDrives&)>& prepare = {});

    TestApp t;
    App& app() { return t.app; }
    FrmActivity& core() { return t.app.frmActivity; }
    ui::FrmActivityWindow& window() { return *window_; }

private:
    void start(ui::Bindings bindings, const std::function<void(TempDrives&)>& prepare);

    std::unique_ptr<ui::FrmActivityWindow> window_;
};

// The one object of that name under the root; the test fails when there is
// none or more than one.
template <class T> T* Find(QObject& root, const std::string& objectName)
{
    const auto found = root.findChildren<T*>(QString::fromStdString(objectName));
    EXPECT_EQ(found.size(), 1) << "objects named " << objectName;
    return found.size() == 1 ? found.front() : nullptr;
}

} // namespace morvane::testing
