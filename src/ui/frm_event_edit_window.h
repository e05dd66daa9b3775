#pragma once

#include "forms/app.h"
#include "ui/control_set.h"
#include "ui/runner.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace morvane::ui {

class GridView;

// The event list editor: the grid of the list in use and its three buttons,
// in a window without a close box. It draws app.frmEventEdit; the keys typed
// into the grid and the buttons reach the core through the runner of the
// main window.
class FrmEventEditWindow : public QWidget {
public:
    FrmEventEditWindow(App& app, QWidget* mainWindow, Runner run);

    // Shows, hides, raises and redraws the window as the core holds it.
    void render();

protected:
    // A close asked of the window (Alt+F4) goes back to the logger, as Exit does.
    void closeEvent(QCloseEvent* event) override;
    // Keys typed into the grid edit its current cell in the core.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& handler);
    void showCurrentCell();

    App& app_;
    QWidget* mainWindow_;
    Runner run_;
    GridView* grid_ = nullptr;
    std::unique_ptr<ControlSet> controls_;
};

} // namespace morvane::ui
