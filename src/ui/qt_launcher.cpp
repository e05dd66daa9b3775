/*
 * Opens files by their native path, in the configured editor or through the desktop's URL
 * handling, and reports a path on an unmapped drive as a failure.
 */
#include "ui/qt_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace morvane::ui {

std::optional<QString> QtLauncher::native(const std::string& path) const
{
    if (!files_.drives().toNative(path))
        return std::nullopt;
    return QString::fromLocal8Bit(files_.nativePath(path));
}

bool QtLauncher::startEditor(const std::string& path)
{
    if (editor_.empty())
        return openDocument(path);
    const auto file = native(path);
    // True means the editor started, not that it could read the file.
    return file && QProcess::startDetached(QString::fromLocal8Bit(editor_), {*file});
}

bool QtLauncher::openDocument(const std::string& path)
{
    const auto file = native(path);
    return file && QDesktopServices::openUrl(QUrl::fromLocalFile(*file));
}

} // namespace morvane::ui
