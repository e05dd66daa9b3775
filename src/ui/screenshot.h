#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace morvane::ui {

// Once the shown window has been painted, saves a picture of it to the file
// and passes whether that worked to `done`.
void SaveWhenPainted(QWidget& window, const QString& file, std::function<void(bool saved)> done);

} // namespace morvane::ui
