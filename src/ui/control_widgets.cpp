#include "ui/control_widgets.h"

#include "ui/caption_button.h"
#include "ui/qt_text.h"
#include "ground/text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

namespace morvane::ui {

namespace {

// An option button as a screen reader should hear it: a radio button. Qt
// names a radio button that is not auto-exclusive (the core chooses the
// option of a group) a check box.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? button()->text().remove('&') : own;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* OptionButtonAccessibility(const QString&, QObject* object)
{
    auto* button = qobject_cast<QRadioButton*>(object);
    return button && !button->autoExclusive() ? new OptionButtonAccessible(button) : nullptr;
}

// An option button or check box that takes a click anywhere on it, not only
// on its mark and caption: many have short captions or none yet.
template <class Button> class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// The margin between a picture button's edge and its picture.
constexpr int kPictureMargin = 12;

QComboBox* MakeComboBox(bool editable, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    if (editable) {
        // The core owns the list: Enter must not add to it, nor may a
        // completion change what the operator typed.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    return combo;
}

QWidget* MakeTextBox(const Control& control, QWidget* parent)
{
    if (!control.multiLine)
        return new QLineEdit(parent);
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    return edit;
}

QWidget* MakePictureButton(QWidget* parent)
{
    auto* button = new CaptionButton(parent);
    button->setIcon(button->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return button;
}

// A control's own font size and style stand on the font of its window or
// frame, so that a window with a smaller font keeps it.
void RenderFont(const Control& control, QWidget* widget)
{
    QFont font = widget->parentWidget() ? widget->parentWidget()->font() : QApplication::font(widget);
    font.setBold(control.bold);
    font.setUnderline(control.underline);
    if (control.fontSize > 0)
        font.setPointSize(control.fontSize);
    if (widget->font() != font)
        widget->setFont(font);
}

void RenderItems(const Control& control, QComboBox* combo)
{
    bool same = combo->count() == static_cast<int>(control.items.size());
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == ToQt(control.items[static_cast<std::size_t>(i)]);
    if (same)
        return;
    combo->clear();
    for (const std::string& item : control.items)
        combo->addItem(ToQt(item));
}

void RenderComboBox(const Control& control, QComboBox* combo)
{
    RenderItems(control, combo);
    const QString text = ToQt(control.text);
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (combo->currentIndex() != index)
        combo->setCurrentIndex(index);
    if (QLineEdit* edit = combo->lineEdit()) {
        // The box a screen reader reads out as the operator types.
        if (const QString name = ToQt(control.accessibleName); edit->accessibleName() != name)
            edit->setAccessibleName(name);
        if (edit->text() != text)
            edit->setText(text);
        if (edit->isReadOnly() != control.locked)
            edit->setReadOnly(control.locked);
    }
}

void RenderButton(const Control& control, QAbstractButton* button)
{
    if (button->text() != ToQt(control.text))
        button->setText(ToQt(control.text));
    if (button->isCheckable() && button->isChecked() != control.value)
        button->setChecked(control.value);
    if (!button->icon().isNull()) {
        const QSize picture = button->size().shrunkBy({kPictureMargin, kPictureMargin, kPictureMargin, kPictureMargin});
        if (button->iconSize() != picture)
            button->setIconSize(picture);
    }
}

// A box is named by its label; a button, option or check box by its
// caption, or by its own name while the caption is blank.
QString AccessibleNameOf(const Control& control)
{
    const bool box = control.kind == ControlKind::TextBox || control.kind == ControlKind::ComboBox ||
                     control.kind == ControlKind::DropDownList;
    return ToQt(box || Trim(control.text).empty() ? control.accessibleName : std::string());
}

void RenderContent(const Control& control, QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != ToQt(control.text))
            label->setText(ToQt(control.text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        RenderButton(control, button);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->text() != ToQt(control.text))
            line->setText(ToQt(control.text));
        if (line->isReadOnly() != control.locked)
            line->setReadOnly(control.locked);
    } else if (auto* page = qobject_cast<QPlainTextEdit*>(widget)) {
        if (page->toPlainText() != LinesToQt(control.text)) {
            page->setPlainText(LinesToQt(control.text));
            // Typing goes on where the text ends, also after the program added to it.
            page->moveCursor(QTextCursor::End);
        }
        if (page->isReadOnly() != control.locked)
            page->setReadOnly(control.locked);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        RenderComboBox(control, combo);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        if (frame->title() != ToQt(control.text))
            frame->setTitle(ToQt(control.text));
    }
}

} // namespace

QWidget* CreateControlWidget(const Control& control, QWidget* parent)
{
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox:
        return MakeTextBox(control, parent);
    case ControlKind::ComboBox:
        return MakeComboBox(true, parent);
    case ControlKind::DropDownList:
        return MakeComboBox(false, parent);
    case ControlKind::CommandButton:
        return new CaptionButton(parent);
    case ControlKind::PictureButton:
        return MakePictureButton(parent);
    case ControlKind::OptionButton: {
        // The core decides which option of a group is selected.
        [[maybe_unused]] static const bool heardAsRadio =
            (QAccessible::installFactory(OptionButtonAccessibility), true);
        auto* option = new WholeAreaButton<QRadioButton>(parent);
        option->setAutoExclusive(false);
        return option;
    }
    case ControlKind::CheckBox:
        return new WholeAreaButton<QCheckBox>(parent);
    case ControlKind::Frame:
        return new QGroupBox(parent);
    }
    return new QWidget(parent);
}

void RenderGeometry(const Geometry& geometry, QWidget* widget)
{
    const QRect rect(geometry.left, geometry.top, geometry.width, geometry.height);
    if (widget->geometry() != rect)
        widget->setGeometry(rect);
}

void RenderControl(const Control& control, QWidget* widget)
{
    const QSignalBlocker blocker(widget);
    RenderGeometry(control.geometry, widget);
    RenderFont(control, widget);
    if (widget->toolTip() != ToQt(control.toolTip))
        widget->setToolTip(ToQt(control.toolTip));
    if (const QString name = AccessibleNameOf(control); widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->isEnabled() != control.enabled)
        widget->setEnabled(control.enabled);
    if (widget->isHidden() == control.visible)
        widget->setHidden(!control.visible);
    RenderContent(control, widget);
}

} // namespace morvane::ui
