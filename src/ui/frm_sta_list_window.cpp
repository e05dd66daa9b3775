/*
 * Builds the station list window from the core's form state and keeps the two in step. The menu
 * entry, the exit button and the window's close box each hand a core handler to the runner, and
 * none of them hides the window directly. The visible flag in the core decides that, and render()
 * applies it.
 */
#include "ui/frm_sta_list_window.h"

#include "flows/station_list_window.h"
#include "ui/grid_view.h"
#include "ui/qt_text.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvane::ui {

FrmStaListWindow::FrmStaListWindow(App& app, Runner run, QWidget* parent)
    : QMainWindow(parent), app_(app), run_(std::move(run))
{
    const FrmStaList& form = app_.frmStaList;
    setObjectName("frmStaList");
    setWindowTitle(ToQt(form.Caption));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    QAction* close = menuBar()->addAction(ToQt(form.mnuCloseForm.caption));
    close->setObjectName("mnuCloseForm(0)");
    connect(close, &QAction::triggered, this, [this] { run_([this] { frmStaList_mnuCloseForm_Click(app_, 0); }); });

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    grid_ = new GridView(app_.frmStaList.msfStalst, "Station list", client);
    grid_->setObjectName("msfStalst");
    layout->addWidget(grid_);
    auto* exit = new QPushButton(ToQt(form.Command1.text), client);
    exit->setObjectName("Command1");
    connect(exit, &QPushButton::clicked, this, [this] { run_([this] { frmStaList_Command1_Click(app_); }); });
    layout->addWidget(exit, 0, Qt::AlignRight);
    setCentralWidget(client);
    resize(540, 520);
}

void FrmStaListWindow::render()
{
    grid_->render();
    if (isVisible() != app_.frmStaList.visible)
        setVisible(app_.frmStaList.visible);
}

void FrmStaListWindow::closeEvent(QCloseEvent* event)
{
    // The event is refused whatever the runner returns, so Qt does not close the window on its
    // own. It goes away when render() finds the core's visible flag cleared.
    event->ignore();
    run_([this] { frmStaList_Command1_Click(app_); });
}

} // namespace morvane::ui
