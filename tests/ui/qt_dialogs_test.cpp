#include "ui/qt_dialogs.h"

#include "temp_drives.h"
#include "when_shown.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace morvane::ui {
namespace {

using testing::WhenShown;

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
        shown = {box.windowTitle(), box.text(), box.standardButtons(), box.standardButton(box.defaultButton()),
                 box.icon()};
        if (press == QMessageBox::NoButton)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.button(press)->click();
    });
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
    const Case cases[] = {
        {{"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo, Icon::None}, B::No, Answer::No,
         B::Yes | B::No, B::Yes, B::NoIcon},
        {{"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo, Icon::None}, B::Yes, Answer::Yes,
         B::Yes | B::No, B::Yes, B::NoIcon},
        {{"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo, Icon::None}, B::NoButton,
         Answer::No, B::Yes | B::No, B::Yes, B::NoIcon},
        {{"", "Unable to find C:\\Morvane\\Buttons.txt", Buttons::Ok, Icon::None}, B::Ok, Answer::Ok, B::Ok, B::Ok,
         B::NoIcon},
        {{"Network", "Unable to write", Buttons::OkCancel, Icon::Critical}, B::Cancel, Answer::Cancel,
         B::Ok | B::Cancel, B::Ok, B::Critical},
        {{"Event #", "Use it?", Buttons::YesNoCancel, Icon::Question}, B::Cancel, Answer::Cancel,
         B::Yes | B::No | B::Cancel, B::Yes, B::Question},
        {{"GPS", "No fix", Buttons::RetryCancel, Icon::Exclamation}, B::Retry, Answer::Retry, B::Retry | B::Cancel,
         B::Retry, B::Warning},
        {{"GPS", "No fix", Buttons::RetryCancel, Icon::Information}, B::NoButton, Answer::Cancel,
         B::Retry | B::Cancel, B::Retry, B::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.title + " / " + c.message.text);
        const auto [answer, shown] = Ask(c.message, c.press);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(shown.title, c.message.title.empty() ? "Morvane" : QString::fromStdString(c.message.title));
        EXPECT_EQ(shown.text, QString::fromStdString(c.message.text));
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.defaultButton, c.defaultButton);
        EXPECT_EQ(shown.icon, c.icon);
    }
}

TEST(QtDialogs, TextsKeepTheirLinesAndAreNeverMarkup)
{
    const auto [answer, shown] =
        Ask({"", "Unable to read <C:\\Morvane\\Morvane.cfg>\r\n\r\nCreate it? \xe9", Buttons::Ok, Icon::None}, QMessageBox::Ok);
    EXPECT_EQ(shown.text, QString("Unable to read <C:\\Morvane\\Morvane.cfg>\n\nCreate it? ") + QChar(0xe9));
}

TEST(QtDialogs, FileDialogsStartInTheMappedFolderAndAnswerInTheConfigurationsForm)
{
    testing::TempDrives drives;
    drives.write("C:\\Morvane\\CruiseEvents.txt", "CTD\r\n");
    QtDialogs dialogs(drives.map());
    QString startedIn;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        startedIn = dialog.directory().absolutePath();
        dialog.selectFile(QString::fromStdString(drives.native("C:\\Morvane\\CruiseEvents.txt").string()));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(dialogs.openFileName("C:\\Morvane\\"), "C:\\Morvane\\CruiseEvents.txt");
    EXPECT_EQ(startedIn, QString::fromStdString(drives.native("C:\\Morvane\\").string()));

    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.saveFileName("Q:\\Pelorin\\"), std::nullopt);
}

} // namespace
} // namespace morvane::ui
