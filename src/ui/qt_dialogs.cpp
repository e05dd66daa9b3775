/*
 * Turns the core's requests for message boxes, file choices and report files into Qt dialogs and
 * Qt-made data. A message box or file dialog first runs the hook that shows the windows, if one is
 * set, then blocks until the operator answers. Paths pass through the drive map both ways: the
 * start folder to its native place before the dialog, the chosen file back to the configuration's
 * form after it. Charts and PDFs are handed straight on to the report functions.
 */
#include "ui/qt_dialogs.h"

#include "ui/qt_text.h"
#include "ui/report_printing.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include <utility>
#include <vector>

namespace morvane::ui {

namespace {

using Choice = std::pair<QMessageBox::StandardButton, Answer>;

// The buttons of a box in their order; the first is the default, the last
// answers a box closed without a button.
std::vector<Choice> ChoicesOf(Buttons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case Buttons::Ok:
        break;
    case Buttons::OkCancel:
        return {{B::Ok, Answer::Ok}, {B::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
        return {{B::Yes, Answer::Yes}, {B::No, Answer::No}};
    case Buttons::YesNoCancel:
        return {{B::Yes, Answer::Yes}, {B::No, Answer::No}, {B::Cancel, Answer::Cancel}};
    case Buttons::RetryCancel:
        return {{B::Retry, Answer::Retry}, {B::Cancel, Answer::Cancel}};
    }
    // A single OK also answers for a value outside the enumeration, so the list is never empty and
    // show() may take its front and back.
    return {{B::Ok, Answer::Ok}};
}

QMessageBox::Icon IconOf(Icon icon)
{
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtDialogs::showWindows() const
{
    if (beforeShow_)
        beforeShow_();
}

Answer QtDialogs::show(const Message& message)
{
    showWindows();
    const QString title = message.title.empty() ? QStringLiteral("Morvane") : ToQt(message.title);
    QMessageBox box(IconOf(message.icon), title, LinesToQt(message.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const std::vector<Choice> choices = ChoicesOf(message.buttons);
    for (const auto& choice : choices)
        box.addButton(choice.first);
    box.setDefaultButton(choices.front().first);
    box.exec();
    // A box closed with no button gives NoButton here, which matches none of the choices.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& [button, answer] : choices)
        if (button == clicked)
            return answer;
    return choices.back().second;
}

// A folder on a drive the map does not hold gives a null string: the open dialog then gets no
// start folder, and saveFileName falls back to the documents folder.
QString QtDialogs::nativeFolder(const std::string& startFolder) const
{
    const auto native = drives_.toNative(startFolder);
    return native ? QString::fromStdU16String(native->u16string()) : QString();
}

std::optional<std::string> QtDialogs::configForm(const QString& chosen) const
{
    // Qt returns an empty name when the operator cancels.
    if (chosen.isEmpty())
        return std::nullopt;
    return drives_.toConfigForm(std::filesystem::path(chosen.toStdU16String()));
}

std::optional<std::string> QtDialogs::openFileName(const std::string& startFolder)
{
    showWindows();
    return configForm(
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Open"), nativeFolder(startFolder)));
}

std::optional<std::string> QtDialogs::saveFileName(const SaveAs& request)
{
    showWindows();
    QString folder = request.folder.empty() ? QString() : nativeFolder(request.folder);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A mapped folder that does not exist leads to the home folder, not to the documents.
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    // Without a name the folder alone is passed, so the dialog opens there and proposes no file.
    const QString proposed = request.name.empty() ? folder : QDir(folder).filePath(ToQt(request.name));
    return configForm(QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save As"), proposed,
                                                   ToQt(request.filter)));
}

std::optional<std::string> QtDialogs::chartPng(const ReportChart& chart) { return ChartPng(chart); }

std::optional<std::string> QtDialogs::pdfOfHtml(const std::string& html) { return PdfOfHtml(html); }

} // namespace morvane::ui
