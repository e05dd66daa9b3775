/*
 * Checks what a screen reader is told about the logger's windows: names, labelling captions, roles
 * and descriptions. The tests build a DemoWindow and query Qt's accessibility interfaces of its
 * widgets, mostly through the helpers below. The broad test first makes the windows visible in the
 * core state and renders, because it can inspect only widgets that exist by then. The others look
 * at particular controls of the main window.
 */
#include "demo_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QTableView>

#include <set>

namespace morvane::testing {
namespace {

// What a screen reader says a widget is called.
QString AccessibleName(QWidget* widget)
{
    // The query can return null for a widget without an interface; the empty name then fails the
    // caller's check instead of crashing it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The focusable widgets of a window that a screen reader would name: the
// parts Qt puts inside a control (a combo box's text, a table's viewport)
// speak for their control.
std::vector<QWidget*> Focusable(QWidget& window)
{
    std::vector<QWidget*> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren descends through the whole object tree, including separate windows parented
        // to this one. Comparing window() leaves those out, so their controls are not counted
        // under the wrong window.
        if (widget->focusPolicy() == Qt::NoFocus || widget->window() != &window)
            continue;
        QWidget* parent = widget->parentWidget();
        // The grandparent test catches widgets placed inside a scroll area's viewport, whose
        // direct parent is the viewport and not the area itself. A null parent is harmless, since
        // qobject_cast passes null through.
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractScrollArea*>(parent) ||
            (parent && qobject_cast<QAbstractScrollArea*>(parent->parentWidget())))
            continue;
        found.push_back(widget);
    }
    return found;
}

// The labels that name a widget for a screen reader on Linux, where Qt names
// a combo box by its current text and leaves its caption to this relation.
QStringList LabelsOf(QWidget* widget)
{
    QStringList labels;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // Without an interface the loop runs over an empty list; decltype takes only the type and does
    // not call through the null pointer.
    for (const auto& [label, relation] : face ? face->relations(QAccessible::Label) : decltype(face->relations()){})
        labels.push_back(label->text(QAccessible::Name));
    return labels;
}

TEST(Accessibility, EveryFocusableControlOfEveryWindowHasAName)
{
    DemoWindow demo;
    // Every window, with every control the operator can reach shown.
    for (Control& option : demo.core().Option1)
        option.visible = true;
    App& app = demo.app();
    for (bool* shown : {&app.frmCommCheck.visible, &app.frmEditCFG.visible, &app.frmEventEdit.visible,
                        &app.frmMap.visible, &app.frmStaList.visible, &app.frmWhatAct.visible})
        *shown = true;
    // The flags above change only the core's state; rendering carries them over to the widgets the
    // loop below inspects.
    demo.window().render();
    std::set<QString> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Menus are top-level widgets too, and so are unnamed helper windows; neither belongs to
        // the set compared at the end.
        if (window->objectName().isEmpty() || window->inherits("QMenu"))
            continue;
        windows.insert(window->objectName());
        for (QWidget* widget : Focusable(*window)) {
            EXPECT_FALSE(AccessibleName(widget).trimmed().isEmpty())
                << window->objectName().toStdString() << ": " << widget->objectName().toStdString() << " ("
                << widget->metaObject()->className() << ") has no name";
            // Its text is not its name: the caption beside it must be.
            if (qobject_cast<QComboBox*>(widget)) {
                EXPECT_EQ(LabelsOf(widget).size(), 1)
                    << window->objectName().toStdString() << ": " << widget->objectName().toStdString()
                    << " is labelled by no caption";
            }
        }
    }
    // Guards the loop against passing because it saw too little: the main window and the six shown
    // above must all have been visited.
    EXPECT_EQ(windows, (std::set<QString>{"frmActivity", "frmCommCheck", "FrmEditCFG", "frmEventEdit", "frmMap",
                                          "frmStaList", "frmWhatAct"}));
}

TEST(Accessibility, EveryBoxOfTheMainWindowIsLabelledByTheCaptionBesideIt)
{
    DemoWindow demo;
    QWidget& w = demo.window();
    const std::pair<const char*, const char*> boxes[] = {
        {"Combo1", "Event"},    {"Combo2", "Initials"}, {"Combo3", "Line"},      {"Combo4", "Sta"},
        {"Text1(0)", "Cruise"}, {"Text1(3)", "Lat"},    {"Text1(5)", "Event #"}, {"Text1(6)", "UTC"},
    };
    // Comparing whole lists demands exactly one label as well as the right text, so a second
    // caption tied to the same box fails too.
    for (const auto& [box, caption] : boxes)
        EXPECT_EQ(LabelsOf(Find<QWidget>(w, box)), QStringList{caption}) << box;
}

TEST(Accessibility, OptionButtonsAreRadioButtonsAndMenusHaveNoStraySpaces)
{
    DemoWindow demo;
    const auto options = demo.window().findChildren<QRadioButton*>();
    // Without this check an empty list would let the loop pass with nothing tested.
    ASSERT_FALSE(options.isEmpty());
    for (QRadioButton* option : options) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->role(), QAccessible::RadioButton) << option->objectName().toStdString();
        EXPECT_EQ(face->state().checked, option->isChecked());
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << option->objectName().toStdString();
    }
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(demo.window().menuBar());
    ASSERT_TRUE(bar);
    for (int k = 0; k < bar->childCount(); ++k) {
        const QString name = bar->child(k)->text(QAccessible::Name);
        // A name with a leading or trailing space differs from its trimmed form and fails.
        EXPECT_EQ(name, name.trimmed()) << name.toStdString();
    }
}

TEST(Accessibility, TheGridTheCommentsAndTheStatusPanelsDescribeThemselves)
{
    DemoWindow demo;
    QWidget& w = demo.window();
    // A description is separate from a name: the two checks after the loop cover the names of the
    // comments box and the grid.
    for (const char* name : {"EventLog", "txtComments", "Panels(1)", "Panels(6)"}) {
        QWidget* widget = Find<QWidget>(w, name);
        ASSERT_TRUE(widget) << name;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(face) << name;
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty()) << name;
    }
    EXPECT_EQ(AccessibleName(Find<QWidget>(w, "txtComments")), "Comments");
    EXPECT_EQ(AccessibleName(Find<QWidget>(w, "EventLog")), "Logged events");
}

} // namespace
} // namespace morvane::testing
