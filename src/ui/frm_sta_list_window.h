#pragma once

#include "forms/app.h"
#include "ui/runner.h"

#include <QMainWindow>

#include <functional>

class QPushButton;

namespace morvane::ui {

class GridView;

// The station list viewer, drawn from the core's state of it. Its buttons
// reach the core through the runner of the main window, so that they wait
// their turn like every other handler; the main window renders it after
// each handler.
class FrmStaListWindow : public QMainWindow {
    Q_OBJECT
public:
    FrmStaListWindow(App& app, Runner run, QWidget* parent = nullptr);

    // Shows or hides the window as the core says, with the grid's content.
    void render();

protected:
    // Closing the window hides it, as "Exit" does; it stays loaded.
    void closeEvent(QCloseEvent* event) override;

private:
    App& app_;
    Runner run_;
    GridView* grid_ = nullptr;
};

} // namespace morvane::ui
