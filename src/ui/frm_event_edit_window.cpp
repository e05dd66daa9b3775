/*
 * Shows the core's event list in a grid and keeps the current cell the same on both sides: a move
 * in the grid is written to the core at once, and render() moves the grid to the core's cell.
 * Typed characters are caught in eventFilter() before the grid sees them and go, like the button
 * clicks, through run() to the core's handlers.
 */
#include "ui/frm_event_edit_window.h"

#include "ui/keyboard_order.h"

#include "ui/control_widgets.h"
#include "ui/grid_view.h"
#include "ui/qt_text.h"
#include "tools/event_list_editor.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace morvane::ui {

namespace {

// The character code the core's key handler expects, for keys that type.
std::optional<int> KeyAscii(const QKeyEvent& key)
{
    // Tested first, because the text of Backspace is a control character that the range check
    // below would reject.
    if (key.key() == Qt::Key_Backspace)
        return kKeyBackspace;
    const QString text = key.text();
    // Lets through single characters from 32 to 255: é (233) passes, while Enter (13) and the
    // arrow keys, which have no text, do not.
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 255)
        return std::nullopt;
    return text[0].unicode();
}

} // namespace

FrmEventEditWindow::FrmEventEditWindow(App& app, QWidget* mainWindow, Runner run)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app), mainWindow_(mainWindow),
      run_(std::move(run))
{
    FrmEventEdit& form = app_.frmEventEdit;
    setObjectName("frmEventEdit");
    grid_ = new GridView(form.EventList, "Event list", this);
    grid_->setObjectName("EventList");
    // The operator edits one cell at a time: the one clicked or moved to.
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->installEventFilter(this);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!current.isValid())
            return;
        Grid& grid = app_.frmEventEdit.EventList;
        // The view's rows leave out the fixed ones: with one fixed row, view row 0 is grid row 1.
        // This write bypasses the runner, so it also happens while a handler is running.
        grid.setRow(current.row() + grid.fixedRows());
        grid.setCol(current.column());
    });
    std::vector<Control*> buttons;
    for (Control& button : form.Command1)
        buttons.push_back(&button);
    controls_ = std::make_unique<ControlSet>(buttons, this, [this](const Control& control, ControlEvent event) {
        // Written as this->run because the constructor's parameter run hides the method.
        if (event == ControlEvent::Click)
            this->run([this, index = control.index] { frmEventEdit_Command1_Click(app_, index); });
    });
    const Geometry area = form.clientArea();
    setFixedSize(area.width, area.height);
    OrderTabByPosition(this);
    render();
}

void FrmEventEditWindow::render()
{
    const FrmEventEdit& form = app_.frmEventEdit;
    if (windowTitle() != ToQt(form.Caption))
        setWindowTitle(ToQt(form.Caption));
    RenderGeometry(form.EventListGeometry, grid_);
    grid_->render();
    showCurrentCell();
    controls_->render();
    if (form.visible && !isVisible()) {
        if (mainWindow_)
            move(mainWindow_->geometry().center() - rect().center());
        show();
        grid_->setFocus();
    } else if (!form.visible && isVisible()) {
        hide();
    }
    if (form.bringToFront) {
        app_.frmEventEdit.bringToFront = false;
        raise();
        activateWindow();
    }
}

void FrmEventEditWindow::showCurrentCell()
{
    const Grid& grid = app_.frmEventEdit.EventList;
    // The reverse of the conversion in the constructor: with one fixed row, grid row 3 is view row
    // 2. A current row among the fixed ones gives a negative number and so an invalid index, which
    // is skipped.
    const QModelIndex cell = grid_->model()->index(grid.row() - grid.fixedRows(), grid.col());
    if (cell.isValid() && grid_->currentIndex() != cell)
        grid_->setCurrentIndex(cell);
}

void FrmEventEditWindow::run(const std::function<void()>& handler)
{
    run_(handler);
    render();
}

bool FrmEventEditWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        if (const auto key = KeyAscii(*static_cast<QKeyEvent*>(event))) {
            run([this, code = *key] { frmEventEdit_EventList_KeyPress(app_, code); });
            // The key counts as used even if the runner refused it, so the grid does not act on it
            // too. Keys without a code, such as the arrows, go on to the grid and move the current
            // cell.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmEventEditWindow::closeEvent(QCloseEvent* event)
{
    // The window hides only through render(), once the handler for button 2 has cleared the
    // visible flag.
    event->ignore();
    if (app_.frmEventEdit.visible)
        run([this] { frmEventEdit_Command1_Click(app_, 2); });
}

} // namespace morvane::ui
