#pragma once

#include "forms/app.h"
#include "ui/runner.h"

#include <QMainWindow>

#include <functional>

namespace morvane::ui {

class MapCanvas;

// The cruise map window, drawn from the core's state of it. A click on a
// marker reaches the core through the runner of the main window, so it
// waits its turn like every other handler; the main window renders the map
// after each handler, which redraws only what changed.
class FrmMapWindow : public QMainWindow {
    Q_OBJECT
public:
    FrmMapWindow(App& app, Runner run, QWidget* parent = nullptr);

    void render();

protected:
    // Closing the window hides it; the track goes on being kept.
    void closeEvent(QCloseEvent* event) override;

private:
    App& app_;
    Runner run_;
    MapCanvas* canvas_ = nullptr;
};

} // namespace morvane::ui
