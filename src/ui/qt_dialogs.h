#pragma once

#include "platform/dialogs.h"
#include "platform/drive_map.h"

#include <QString>

#include <functional>

namespace morvane::ui {

// The program's message boxes and file dialogs as Qt's modal dialogs. File
// dialogs open in the folder the drive map gives for the start folder (a
// save dialog without one: the user's documents folder) and return the
// chosen file in the configuration's path form. The reports' charts and
// PDFs are drawn and written by Qt. Before a box
// opens, the windows are shown as the asking handler has left them so far.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(DriveMap drives) : drives_(std::move(drives)) {}

    // What shows the windows' state before each box.
    void setBeforeShow(std::function<void()> show) { beforeShow_ = std::move(show); }

    Answer show(const Message& message) override;
    std::optional<std::string> openFileName(const std::string& startFolder) override;
    std::optional<std::string> saveFileName(const SaveAs& request) override;
    std::optional<std::string> chartPng(const ReportChart& chart) override;
    std::optional<std::string> pdfOfHtml(const std::string& html) override;

private:
    QString nativeFolder(const std::string& startFolder) const;
    std::optional<std::string> configForm(const QString& chosen) const;

    void showWindows() const;

    DriveMap drives_;
    std::function<void()> beforeShow_;
};

} // namespace morvane::ui
