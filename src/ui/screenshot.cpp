/*
 * Waits for a window's first paint event, then grabs the window and reports through the callback
 * whether the picture was saved. The waiting object is a child of the window, so it goes when the
 * window does, and the callback is then not called.
 */
#include "ui/screenshot.h"

#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace morvane::ui {

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, QString file, std::function<void(bool)> done)
        : QObject(&window), window_(window), file_(std::move(file)), done_(std::move(done))
    {
        window_.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Taken off first, because grab() below paints the window again and would otherwise
            // start another save.
            window_.removeEventFilter(this);
            // After this paint has ended, so that the picture shows it.
            QTimer::singleShot(0, this, [this] {
                done_(window_.grab().save(file_));
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    QString file_;
    std::function<void(bool)> done_;
};

} // namespace

void SaveWhenPainted(QWidget& window, const QString& file, std::function<void(bool saved)> done)
{
    new FirstPaint(window, file, std::move(done));
}

} // namespace morvane::ui
