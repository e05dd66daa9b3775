/*
 * Works the main window with mouse and keys as an operator would, then checks the event logs on
 * the temporary drives and what the window shows next. Command1(0) has two roles: its first click
 * starts the session, and later clicks record the event in Combo1. An answer to a dialog has to be
 * scripted before the click that raises it.
 */
#include "demo_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace morvane::testing {
namespace {

TEST(RecordEventInTheWindow, StartTypeAPositionAndRecordWritesTheDemoLogs)
{
    DemoWindow demo;
    auto& dialogs = demo.t.dialogs;
    auto* main = Find<QPushButton>(demo.window(), "Command1(0)");
    ASSERT_TRUE(main);
    dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    // This click only starts the session and relabels the button; nothing is recorded until the
    // same button is clicked again below.
    QTest::mouseClick(main, Qt::LeftButton);
    ASSERT_EQ(main->text(), "RECORD EVENT");
    EXPECT_EQ(Find<QLineEdit>(demo.window(), "Text1(5)")->text(), "1");

    const std::pair<const char*, const char*> typed[] = {
        {"Text1(1)", "23-Dec-2026"}, {"Text1(2)", "10:30:00"}, {"Text1(3)", "32.41703"}, {"Text1(4)", "-119.94238"}};
    for (const auto& [box, text] : typed)
        QTest::keyClicks(Find<QLineEdit>(demo.window(), box), text);
    // Start-up shows the list's first event: type over it.
    QLineEdit* event = Find<QComboBox>(demo.window(), "Combo1")->lineEdit();
    QTest::keyClick(event, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(event, "CTD DEPLOYED");
    QTest::mouseClick(main, Qt::LeftButton);

    const std::string shared = demo.t.drives.read("Q:\\Pelorin\\2026\\2612\\Events\\2612SHEvents.csv");
    // The leading line break ties the match to the start of a line that is not the file's first,
    // so the number 1 is checked as the second field of a row.
    EXPECT_NE(shared.find("\r\n2612SH,1,93.3,26.7,"), std::string::npos) << shared;
    EXPECT_NE(shared.find(",32.41703,-119.94238,"), std::string::npos) << shared;
    EXPECT_NE(shared.find(",CTD DEPLOYED,JRB,"), std::string::npos) << shared;
    EXPECT_TRUE(demo.t.drives.exists("C:\\Morvane\\2612SHEvents.csv"));
    // The file keeps the number just used, 1, while the box already offers the next one, 2.
    EXPECT_EQ(demo.t.drives.read("Q:\\Pelorin\\2026\\2612\\Events\\EventNumber.txt"), "1\r\n");
    EXPECT_EQ(Find<QLineEdit>(demo.window(), "Text1(5)")->text(), "2");
    EXPECT_EQ(main->text(), "RECORD EVENT");
    EXPECT_TRUE(main->isEnabled());
}

TEST(RecordEventInTheWindow, DoubleClickOnABoxOffersManualNumbers)
{
    DemoWindow demo;
    auto* number = Find<QLineEdit>(demo.window(), "Text1(5)");
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->isReadOnly());
    demo.t.dialogs.expect("Enter Event Number Manually Y/N?", Answer::Yes);
    // The double click lands on Text1(3), yet it is Text1(5) that becomes editable, and only after
    // the scripted Yes.
    QTest::mouseDClick(Find<QLineEdit>(demo.window(), "Text1(3)"), Qt::LeftButton);
    EXPECT_FALSE(number->isReadOnly());
    EXPECT_TRUE(demo.app().numbering.ManualEventNumber);
}

} // namespace
} // namespace morvane::testing

namespace morvane::testing {
namespace {

TEST(RecordEventInTheWindow, ACtdCastRunsThroughItsStages)
{
    DemoWindow demo;
    auto* main = Find<QPushButton>(demo.window(), "Command1(0)");
    auto* ctd = Find<QPushButton>(demo.window(), "Command2(1)");
    auto* event = Find<QComboBox>(demo.window(), "Combo1");
    ASSERT_TRUE(main && ctd && event);
    demo.t.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    QTest::mouseClick(main, Qt::LeftButton);
    for (const auto& [box, text] : {std::pair{"Text1(3)", "32.41703"}, std::pair{"Text1(4)", "-119.94238"}})
        QTest::keyClicks(Find<QLineEdit>(demo.window(), box), text);

    // This click only fills in the first stage; the rows come from the clicks on the main button
    // in the loop.
    QTest::mouseClick(ctd, Qt::LeftButton);
    EXPECT_EQ(event->currentText(), "CTD DEPLOYED");
    // What Combo1 offers after each record. The first pass records CTD DEPLOYED and leaves CTD AT
    // DEPTH ready; the third records CTD RECOVERED and leaves the box empty, as no stage follows.
    const char* after[] = {"CTD AT DEPTH", "CTD RECOVERED", ""};
    for (int i = 0; i < 3; ++i) {
        auto* time = Find<QLineEdit>(demo.window(), "Text1(2)");
        // Selecting first makes the typed time replace what the box holds; otherwise the keys
        // would add to it. The passes enter 10:30:00, 10:31:00 and 10:32:00.
        time->selectAll();
        QTest::keyClicks(time, "10:" + QString::number(30 + i) + ":00");
        QTest::mouseClick(main, Qt::LeftButton);
        EXPECT_EQ(event->currentText().toStdString(), after[i]) << "after recording " << i + 1;
    }
    const std::string shared = demo.t.drives.read("Q:\\Pelorin\\2026\\2612\\Events\\2612SHEvents.csv");
    // The position is typed once, before the loop, yet all three rows must carry the same figures
    // after their number.
    for (const char* row : {",1,93.3,26.7,", ",2,93.3,26.7,", ",3,93.3,26.7,"})
        EXPECT_NE(shared.find(row), std::string::npos) << row << "\n" << shared;
    for (const char* stage : {",CTD,CTD DEPLOYED,", ",CTD,CTD AT DEPTH,", ",CTD,CTD RECOVERED,"})
        EXPECT_NE(shared.find(stage), std::string::npos) << stage << "\n" << shared;
    EXPECT_EQ(demo.app().events.CurrentActivity, "");
}

} // namespace
} // namespace morvane::testing
