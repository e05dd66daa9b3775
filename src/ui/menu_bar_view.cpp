#include "ui/menu_bar_view.h"

#include "ui/qt_text.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include <map>
#include <set>
#include <string>

namespace morvane::ui {

namespace {

// The caption with a mnemonic on a letter no earlier item of its menu has:
// a word's first letter where one is free, else any letter. The words stay
// as they are; an ampersand of the caption is shown as one.
QString WithMnemonic(const QString& caption, std::set<QChar>& taken)
{
    int chosen = -1;
    for (const bool wordStart : {true, false})
        for (int i = 0; chosen < 0 && i < caption.size(); ++i) {
            const QChar letter = caption[i].toUpper();
            const bool startsWord = i == 0 || !caption[i - 1].isLetterOrNumber();
            if (caption[i].isLetterOrNumber() && (startsWord || !wordStart) && !taken.count(letter))
                chosen = i;
        }
    QString text;
    for (int i = 0; i < caption.size(); ++i) {
        if (i == chosen) {
            text += '&';
            taken.insert(caption[i].toUpper());
        }
        text += caption[i] == '&' ? QStringLiteral("&&") : QString(caption[i]);
    }
    return text;
}

} // namespace

MenuBarView::MenuBarView(QMenuBar* bar, const std::vector<MenuItem*>& items,
                         const std::function<void(const MenuItem&)>& triggered)
{
    std::set<std::string> holders;
    for (const MenuItem* item : items)
        holders.insert(item->parent);
    std::map<std::string, QMenu*> menus;
    for (const MenuItem* item : items) {
        QWidget* holder = item->parent.empty() ? static_cast<QWidget*>(bar) : menus.at(item->parent);
        QAction* action = nullptr;
        if (holders.count(item->name)) {
            auto* menu = new QMenu(holder);
            menu->setObjectName(ToQt(item->name));
            menus[item->name] = menu;
            action = menu->menuAction();
        } else {
            action = new QAction(holder);
            action->setObjectName(ToQt(item->name));
            QObject::connect(action, &QAction::triggered, action, [item, triggered] { triggered(*item); });
        }
        holder->addAction(action);
        entries_.push_back({item, action});
    }
}

void MenuBarView::render()
{
    std::map<std::string, std::set<QChar>> taken; // letters in use, by menu
    for (const auto& [item, action] : entries_) {
        const QSignalBlocker blocker(action);
        // A caption's stray spaces ("Config ") are no part of what a screen reader says.
        const QString text = WithMnemonic(ToQt(item->caption).trimmed(), taken[item->parent]);
        if (action->text() != text)
            action->setText(text);
        if (action->isCheckable() != item->checkable)
            action->setCheckable(item->checkable);
        if (action->isChecked() != item->checked)
            action->setChecked(item->checked);
        if (action->isEnabled() != item->enabled)
            action->setEnabled(item->enabled);
        if (action->isVisible() != item->visible)
            action->setVisible(item->visible);
        const QKeySequence shortcut(ToQt(item->shortcut));
        if (action->shortcut() != shortcut)
            action->setShortcut(shortcut);
    }
}

} // namespace morvane::ui
