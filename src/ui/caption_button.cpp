/*
 * Paints a push button in two passes: the style draws the button without its caption, then the
 * caption is drawn over the contents area, centred and word-wrapped.
 */
#include "ui/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace morvane::ui {

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text left in, CE_PushButton would also draw the caption itself, unwrapped, beneath
    // the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (caption.isEmpty())
        return;
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int mnemonic =
        style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | mnemonic, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}

} // namespace morvane::ui
