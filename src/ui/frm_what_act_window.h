#pragma once

#include "forms/app.h"
#include "ui/runner.h"

#include <QWidget>

#include <array>
#include <functional>

class QPushButton;

namespace morvane::ui {

// The ancillary picker "What Activity?": a window of its own beside the
// main window, not modal. It draws app.frmWhatAct and passes its buttons
// and its close box to the core's handlers.
class FrmWhatActWindow : public QWidget {
public:
    // A handler runner: runs one core handler as the main window runs its
    // own (one at a time, then the main window drawn); FrmActivityWindow::run.
    FrmWhatActWindow(App& app, QWidget* mainWindow, Runner run);

    // Shows, hides, raises and redraws the window as the core holds it, and
    // hands the main window's comments box the focus when asked. The main
    // window calls it after each of its own handlers.
    void render();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void press(int k);
    void focusComments();

    App& app_;
    QWidget* mainWindow_;
    Runner run_;
    std::array<QPushButton*, 15> buttons_{};
};

} // namespace morvane::ui
