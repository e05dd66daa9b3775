#pragma once

#include "forms/app.h"
#include "ui/control_set.h"
#include "ui/runner.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace morvane::ui {

// The configuration editor "C:\Morvane.cfg Current Settings": a window of
// its own beside the main window, not modal. It draws app.frmEditCFG and
// passes its buttons and the focus leaving its text boxes to the core,
// through the runner of the main window, so that they wait their turn like
// every other handler.
class FrmEditCFGWindow : public QWidget {
public:
    FrmEditCFGWindow(App& app, QWidget* mainWindow, Runner run);

    // Shows, hides, raises and redraws the window as the core holds it.
    void render();

protected:
    // The close box closes the editor as Close Window does.
    void closeEvent(QCloseEvent* event) override;

private:
    void notify(const Control& control, ControlEvent event);

    App& app_;
    QWidget* mainWindow_;
    Runner run_;
    std::unique_ptr<ControlSet> controls_;
};

} // namespace morvane::ui
