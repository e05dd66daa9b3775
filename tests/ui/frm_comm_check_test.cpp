/*
 * Drives the serial GPS window through real clicks and a simulated serial port. Bytes handed to
 * the port with arrive() are picked up when the window's timer ticks, then appear in the display
 * and in the position file, and the tests follow them along that path. Others check how the window
 * opens, hides and takes the main window's place. Timer changes made in the core state reach the
 * Qt timer through render().
 */
#include "demo_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace morvane::testing {
namespace {

const char* kPositionFile = "Q:\\Pelorin\\2026\\2612\\Events\\CurrPos.txt";
const std::string kGga = "$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26";
const std::string kRmc = "$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A*4D";

// The demo logger with its serial GPS window opened from the File menu.
struct CommCheckWindow {
    // The demo is built before this body runs although it is declared further down. If the menu
    // opens no such window, the pointer stays null, which is why the tests assert it first.
    CommCheckWindow()
    {
        Find<QAction>(demo.window(), "mnuComSet")->trigger();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmCommCheck")
                window = top;
    }
    template <class T> T* find(const std::string& name) { return Find<T>(*window, name); }
    // Looking for the common base class lets one helper click both radio buttons and push buttons.
    void click(const std::string& name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }

    DemoWindow demo;
    QWidget* window = nullptr;
};

TEST(SerialGpsWindow, OpensFromTheMenuWithItsControlsAndNoCloseBox)
{
    CommCheckWindow c;
    ASSERT_TRUE(c.window);
    EXPECT_TRUE(c.window->isVisible());
    EXPECT_EQ(c.window->windowTitle(), "GPS Settings");
    EXPECT_FALSE(c.window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(c.demo.window().isVisible());

    const char* ports[] = {"Com1", "Com2", "Com3", "Com4", "Com", "UDP"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(c.find<QRadioButton>("Option1(" + std::to_string(k) + ")")->text(), ports[k]);
    // The preset choices are the first port and the second rate; the next test changes the rate
    // and relies on this start.
    EXPECT_TRUE(c.find<QRadioButton>("Option1(0)")->isChecked());
    EXPECT_TRUE(c.find<QRadioButton>("Option2(1)")->isChecked());
    EXPECT_EQ(c.find<QRadioButton>("Option1(5)")->toolTip(),
              "Select if GPS is broadcast over UDP; setup using UDP settings below");
    EXPECT_EQ(c.find<QLineEdit>("Text2(0)")->text(), "$GPGGA");
    EXPECT_TRUE(c.find<QLineEdit>("Text2(1)")->isReadOnly());
    EXPECT_EQ(c.find<QLabel>("lblInput")->text(), "UDP port 10110");
    EXPECT_EQ(c.find<QPushButton>("btnGo")->text(), "GO");
    EXPECT_FALSE(c.find<QPushButton>("Command1")->isEnabled());
    EXPECT_EQ(c.find<QPushButton>("Command2")->text(), "Hide GPS");
    EXPECT_EQ(c.find<QPlainTextEdit>("txtDisplay")->toPlainText(),
              "Click [GO] to initiate GPS serial input\nWait for GPS text to display\nthen click [Hide GPS]\n");
    EXPECT_FALSE(c.find<QTimer>("Timer1")->isActive());
}

TEST(SerialGpsWindow, GoCollectsOnItsTimerAndHideGpsShowsTheMainWindow)
{
    CommCheckWindow c;
    ASSERT_TRUE(c.window);
    c.click("Option2(2)");
    EXPECT_TRUE(c.find<QPushButton>("Command1")->isEnabled()) << "a changed rate can be saved";
    EXPECT_FALSE(c.find<QRadioButton>("Option2(1)")->isChecked());
    c.click("btnGo");
    // The string joins both choices: 1 for Com1, still selected, and 9600 for the rate just
    // clicked.
    EXPECT_EQ(c.demo.t.serial.opens, std::vector<std::string>{"1:9600,n,8,1"});
    EXPECT_EQ(c.find<QPushButton>("btnGo")->text(), "Stop");
    auto* timer = c.find<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 5000);

    c.demo.t.serial.arrive(kGga + "\r\n" + kRmc + "\r\n");
    // At the normal 5000 ms the first tick would come after the 3000 ms limit of the wait below,
    // so the interval is shortened and rendered into the Qt timer.
    c.demo.app().frmCommCheck.Timer1.interval = 5; // tick soon
    c.demo.window().render();
    auto* display = c.find<QPlainTextEdit>("txtDisplay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->toPlainText().contains("$GPRMC"); }, 3000));
    EXPECT_EQ(display->toPlainText().toStdString(), kGga + "\n" + kRmc + "\n");
    // The file keeps each sentence in quotes with its carriage return inside them, followed by a
    // CR LF of its own. The display above shows plain lines without the carriage return.
    EXPECT_EQ(c.demo.t.drives.read(kPositionFile), "\"" + kGga + "\r\"\r\n\"" + kRmc + "\r\"\r\n");

    c.click("Command2");
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_TRUE(c.demo.window().isVisible());
    EXPECT_TRUE(timer->isActive()) << "hidden, it goes on collecting";
}

TEST(SerialGpsWindow, ItCollectsWhileAnotherHandlerWaitsOrAsks)
{
    CommCheckWindow c;
    ASSERT_TRUE(c.window);
    c.click("btnGo");
    c.demo.app().frmCommCheck.Timer1.interval = 5;
    c.demo.window().render();
    const std::string records = "\"" + kGga + "\r\"\r\n\"" + kRmc + "\r\"\r\n";
    // If the file already held these records, the wait below would succeed at once and prove
    // nothing.
    ASSERT_NE(c.demo.t.drives.read(kPositionFile), records);
    bool writtenMeanwhile = false;
    // A handler that holds the windows, as a question or a wait does, while
    // the receiver goes on sending.
    c.demo.window().run([&] {
        c.demo.t.serial.arrive(kGga + "\r\n" + kRmc + "\r\n");
        // The wait runs an event loop inside the handler, so the timer must be able to tick before
        // run() returns. The result is stored in a flag and checked afterwards.
        writtenMeanwhile = QTest::qWaitFor([&] { return c.demo.t.drives.read(kPositionFile) == records; }, 3000);
    });
    EXPECT_TRUE(writtenMeanwhile) << "a Retry after the wait reads what the receiver sent";
}

TEST(SerialGpsWindow, StartWithTheGpsSourceShowsItInPlaceOfTheMainWindow)
{
    // The change is made on the copied drive before the program loads, since the configuration is
    // read at start.
    DemoWindow demo(ui::MainWindowBindings(), [](TempDrives& drives) {
        const std::string path = "C:\\Morvane\\Morvane.cfg";
        std::string text = drives.read(path);
        const std::string network = "\r\nNETWORK\r\nNETWORK\r\n";
        // The search text includes the surrounding line ends, so it matches two whole NETWORK
        // lines in a row, and only the second becomes GPS. If they were absent, replace() would
        // throw and the test would fail.
        text.replace(text.find(network), network.size(), "\r\nNETWORK\r\nGPS\r\n");
        drives.write(path, text);
    });
    demo.t.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(demo.window(), "Command1(0)"), Qt::LeftButton);
    QWidget* window = nullptr;
    // Searched after the click, because starting with this source is what shows the window.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmCommCheck")
            window = top;
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(demo.window().isVisible());
    QTest::mouseClick(Find<QPushButton>(*window, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(demo.window().isVisible());
}

TEST(SerialGpsWindow, ClosingItAnotherWayHidesIt)
{
    CommCheckWindow c;
    ASSERT_TRUE(c.window);
    c.window->close();
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_FALSE(c.demo.app().frmCommCheck.visible);
    // Closing only hides the window: it stays loaded.
    EXPECT_TRUE(c.demo.app().frmCommCheck.loaded);
}

} // namespace
} // namespace morvane::testing
