#pragma once

#include "forms/app.h"
#include "ui/window_controls.h"
#include "ui/runner.h"

#include <QWidget>

#include <functional>
#include <string>

class QTimer;

namespace morvane::ui {

// The serial GPS window "GPS Settings", drawn from the core's state of it:
// a window of its own without a close box. Its buttons, options and the
// collection timer reach the core through the main window's runner, so
// that they wait their turn like every other handler; the main window
// renders it after each handler.
class FrmCommCheckWindow : public QWidget {
    Q_OBJECT
public:
    FrmCommCheckWindow(App& app, Runner run);

    // Shows, hides, raises and redraws the window as the core holds it.
    void render();

protected:
    // Closing the window another way (Alt+F4) hides it, as Hide GPS does.
    void closeEvent(QCloseEvent* event) override;

private:
    void notify(const std::string& name, int index, ControlEvent event);

    App& app_;
    Runner run_;
    ControlWidgets controls_;
    QTimer* timer_ = nullptr;
};

} // namespace morvane::ui
