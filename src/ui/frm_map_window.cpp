/*
 * Hosts the map canvas and follows the core's visible flag, passing marker clicks and the close
 * request to the core through run_.
 */
#include "ui/frm_map_window.h"

#include "flows/cruise_map.h"
#include "ui/map_canvas.h"
#include "ui/qt_text.h"

#include <QCloseEvent>

namespace morvane::ui {

FrmMapWindow::FrmMapWindow(App& app, Runner run, QWidget* parent) : QMainWindow(parent), app_(app), run_(std::move(run))
{
    setObjectName("frmMap");
    setWindowTitle(ToQt(app_.frmMap.Caption));
    canvas_ = new MapCanvas(
        app_, [this](const std::string& number) { run_([this, number] { frmMap_MarkerClick(app_, number); }); }, this);
    setCentralWidget(canvas_);
    resize(app_.frmMap.view.width, app_.frmMap.view.height);
}

void FrmMapWindow::render()
{
    if (isVisible() != app_.frmMap.visible)
        setVisible(app_.frmMap.visible);
    // Checked after the change above, so a map that has just been shown is drawn in the same pass,
    // while a hidden one costs no drawing.
    if (isVisible())
        canvas_->render();
}

void FrmMapWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    run_([this] { frmMap_Close(app_); });
}

} // namespace morvane::ui
