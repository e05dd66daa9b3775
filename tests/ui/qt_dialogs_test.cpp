/*
 * Opens the real Qt message and file dialogs and checks what they show and what they return, then
 * checks the chart image and the PDF made for a report. A modal dialog blocks its caller, so each
 * test first registers a WhenShown callback that inspects and closes the dialog, and only then
 * makes the call that opens it. File dialog tests map drive letters to temporary folders and
 * expect answers in drive-letter form. The PDF is opened with external tools when they are
 * installed.
 */
#include "ui/qt_dialogs.h"

#include "temp_drives.h"
#include "when_shown.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace morvane::ui {
namespace {

using testing::WhenShown;

// Copy of what a message box displayed, taken while it was open because the box is gone once
// show() returns.
struct Shown {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows the message and presses `press` (NoButton: closes the box with
// Escape); returns the answer and what the box showed.
std::pair<Answer, Shown> Ask(const Message& message, QMessageBox::StandardButton press)
{
    Shown shown;
    WhenShown<QMessageBox>([&shown, press](QMessageBox& box) {
        // Everything is read before a button is pressed. defaultButton() returns a push button,
        // which standardButton() turns into the enum value the cases compare with.
        shown = {box.windowTitle(), box.text(), box.standardButtons(), box.standardButton(box.defaultButton()),
                 box.icon()};
        if (press == QMessageBox::NoButton)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.button(press)->click();
    });
    // The braces matter: with parentheses this line would declare a function instead of an object.
    // Message boxes touch no files, so an empty drive map is enough.
    QtDialogs dialogs{DriveMap()};
    const Answer answer = dialogs.show(message);
    return {answer, shown};
}

TEST(QtDialogs, MessageBoxesShowTheQuestionAndReturnTheButtonPressed)
{
    using B = QMessageBox;
    struct Case {
        Message message;
        B::StandardButton press;
        Answer answer;
        B::StandardButtons buttons;
        B::StandardButton defaultButton;
        B::Icon icon;
    };
    // The cases with NoButton close the box with Escape, which must give the negative answer: No
    // for YesNo and Cancel for RetryCancel. The default is the first button of each set, and
    // Exclamation appears as Qt's Warning icon.
    const Case cases[] = {
        {{"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo, Icon::None},
         B::No,
         Answer::No,
         B::Yes | B::No,
         B::Yes,
         B::NoIcon},
        {{"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo, Icon::None},
         B::Yes,
         Answer::Yes,
         B::Yes | B::No,
         B::Yes,
         B::NoIcon},
        {{"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo, Icon::None},
         B::NoButton,
         Answer::No,
         B::Yes | B::No,
         B::Yes,
         B::NoIcon},
        {{"", "Unable to find C:\\Morvane\\Buttons.txt", Buttons::Ok, Icon::None},
         B::Ok,
         Answer::Ok,
         B::Ok,
         B::Ok,
         B::NoIcon},
        {{"Network", "Unable to write", Buttons::OkCancel, Icon::Critical},
         B::Cancel,
         Answer::Cancel,
         B::Ok | B::Cancel,
         B::Ok,
         B::Critical},
        {{"Event #", "Use it?", Buttons::YesNoCancel, Icon::Question},
         B::Cancel,
         Answer::Cancel,
         B::Yes | B::No | B::Cancel,
         B::Yes,
         B::Question},
        {{"GPS", "No fix", Buttons::RetryCancel, Icon::Exclamation},
         B::Retry,
         Answer::Retry,
         B::Retry | B::Cancel,
         B::Retry,
         B::Warning},
        {{"GPS", "No fix", Buttons::RetryCancel, Icon::Information},
         B::NoButton,
         Answer::Cancel,
         B::Retry | B::Cancel,
         B::Retry,
         B::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.title + " / " + c.message.text);
        const auto [answer, shown] = Ask(c.message, c.press);
        EXPECT_EQ(answer, c.answer);
        // A message without a title gets the program's name.
        EXPECT_EQ(shown.title, c.message.title.empty() ? "Morvane" : QString::fromStdString(c.message.title));
        EXPECT_EQ(shown.text, QString::fromStdString(c.message.text));
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.defaultButton, c.defaultButton);
        EXPECT_EQ(shown.icon, c.icon);
    }
}

// Checks three things in one text: \r\n becomes \n without losing the blank line, the angle
// brackets come through unescaped, and the single byte 0xE9 becomes the character U+00E9. Read as
// UTF-8, that lone byte would be malformed.
TEST(QtDialogs, TextsKeepTheirLinesAndAreNeverMarkup)
{
    const auto [answer, shown] =
        Ask({"", "Unable to read <C:\\Morvane\\Morvane.cfg>\r\n\r\nCreate it? \xe9", Buttons::Ok, Icon::None},
            QMessageBox::Ok);
    EXPECT_EQ(shown.text, QString("Unable to read <C:\\Morvane\\Morvane.cfg>\n\nCreate it? ") + QChar(0xe9));
}

TEST(QtDialogs, FileDialogsStartInTheMappedFolderAndAnswerInTheConfigurationsForm)
{
    testing::TempDrives drives;
    // The file is created first so that the dialog has something to select.
    drives.write("C:\\Morvane\\CruiseEvents.txt", "CTD\r\n");
    QtDialogs dialogs(drives.map());
    QString startedIn;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        startedIn = dialog.directory().absolutePath();
        // The dialog works with native paths, so the choice is made by the file's temporary path;
        // the answer below must be translated back to C:\.
        dialog.selectFile(QString::fromStdString(drives.native("C:\\Morvane\\CruiseEvents.txt").string()));
        // QFileDialog overrides accept() as protected, so it is called through the QDialog base,
        // where it is public.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(dialogs.openFileName("C:\\Morvane\\"), "C:\\Morvane\\CruiseEvents.txt");
    EXPECT_EQ(startedIn, QString::fromStdString(drives.native("C:\\Morvane\\").string()));

    // The first callback dealt with the open dialog, so the save dialog gets its own. Dismissing
    // it must give no name at all rather than an empty one.
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.saveFileName({"Q:\\Pelorin\\", "", ""}), std::nullopt);
}

// With an empty start folder the dialog opens in the user's documents folder, or in the home
// folder if that doesn't exist. It is rejected after being read, so nothing is saved.
TEST(QtDialogs, AnExportsSaveDialogOffersItsTypeAndNameInTheDocumentsFolderAtFirst)
{
    testing::TempDrives drives;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QtDialogs dialogs(drives.map());
    QString startedIn, proposed;
    QStringList filters;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        startedIn = dialog.directory().absolutePath();
        // value(0) gives an empty string if nothing is proposed, so the check below fails cleanly
        // where indexing an empty list would not.
        proposed = dialog.selectedFiles().value(0);
        filters = dialog.nameFilters();
        dialog.reject();
    });
    EXPECT_EQ(dialogs.saveFileName({"", "2612SHEvents.geojson", "GeoJSON (*.geojson)"}), std::nullopt);
    EXPECT_EQ(startedIn, QDir(documents).exists() ? documents : QDir::homePath()) << "home, without a documents folder";
    EXPECT_TRUE(proposed.endsWith("/2612SHEvents.geojson")) << proposed.toStdString();
    EXPECT_EQ(filters, QStringList{"GeoJSON (*.geojson)"});
}

TEST(QtDialogs, TheSummaryPrintsAsAPdfWithItsChart)
{
    QtDialogs dialogs{DriveMap()};
    ReportChart chart;
    // The view size is the image size in pixels, as the decoded PNG confirms below.
    chart.view.width = 320;
    chart.view.height = 200;
    chart.stations = {{"93.3 26.7", {32.9564, -117.3054}}};
    chart.track = {{32.9, -117.4}, {32.95, -117.3}};
    const auto png = dialogs.chartPng(chart);
    ASSERT_TRUE(png);
    const QImage image = QImage::fromData(QByteArray(png->data(), static_cast<qsizetype>(png->size())), "PNG");
    EXPECT_EQ(image.size(), QSize(320, 200));

    // The chart is embedded as a base64 data URI, so the page needs no image file. The length is
    // passed along because PNG data contains zero bytes, which would cut off a plain C string.
    const std::string html = "<html><head><title>2612SH Cruise Summary</title></head><body><h1>2612SH Cruise "
                             "Summary</h1><p>Operations per station</p><img src=\"data:image/png;base64," +
                             QByteArray(png->data(), static_cast<qsizetype>(png->size())).toBase64().toStdString() +
                             "\"></body></html>";
    const auto pdf = dialogs.pdfOfHtml(html);
    ASSERT_TRUE(pdf);
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // PDF signature as a prefix.
    EXPECT_EQ(pdf->rfind("%PDF-", 0), 0u);
    // The checks above have already run by now; without the tool only the look inside the PDF is
    // skipped.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils' pdftotext and pdfimages are not installed: the PDF was not opened";
    testing::TempDrives drives;
    const QString file = QString::fromStdString((drives.root() / "summary.pdf").string());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf->data(), static_cast<qsizetype>(pdf->size()));
    // Closing flushes the data to disk before another process reads the file.
    out.close();
    QProcess text;
    // The "-" sends the extracted text to standard output, where the test reads it.
    text.start("pdftotext", {file, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(text.exitCode(), 0);
    EXPECT_TRUE(text.readAllStandardOutput().contains("Operations per station"));
    QProcess images;
    images.start("pdfimages", {"-list", file});
    ASSERT_TRUE(images.waitForFinished(30000));
    // The image list includes pixel widths, so 320 points to the chart made above.
    EXPECT_TRUE(images.readAllStandardOutput().contains("320")) << "the chart is in the PDF";
}

} // namespace
} // namespace morvane::ui
