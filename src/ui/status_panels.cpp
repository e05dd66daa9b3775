/*
 * Lays the panels out once as labels in a row that fills the status bar; render() then copies the
 * panels' current state into them. The panels are held by reference, so they must outlive this
 * object. Panels count from 1, while the label array and the layout count from 0. Texts, tool tips
 * and stretches are written only where they differ.
 */
#include "ui/status_panels.h"

#include "ui/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

namespace morvane::ui {

StatusPanels::StatusPanels(QStatusBar* bar, const StatusBar& panels) : panels_(panels)
{
    bar->setObjectName("StatusBar1");
    auto* row = new QWidget(bar);
    row_ = new QHBoxLayout(row);
    row_->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= StatusBar::kPanels; ++n) {
        auto* label = new QLabel(row);
        label->setObjectName(QString("Panels(%1)").arg(n));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A long text is cut at the panel's edge rather than widening it.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row_->addWidget(label);
        labels_[static_cast<std::size_t>(n - 1)] = label;
    }
    bar->addWidget(row, 1);
}

void StatusPanels::render()
{
    for (int n = 1; n <= StatusBar::kPanels; ++n) {
        const StatusPanel& panel = panels_.panel(n);
        QLabel* label = labels_[static_cast<std::size_t>(n - 1)];
        if (label->text() != ToQt(panel.text)) {
            label->setText(ToQt(panel.text));
            // The Ignored policy disregards the size hint, so a minimum width is what keeps such a
            // text whole; an empty text gives the room back.
            if (panel.fitsText)
                label->setMinimumWidth(panel.text.empty() ? 0 : label->sizeHint().width());
        }
        if (label->toolTip() != ToQt(panel.toolTip)) {
            label->setToolTip(ToQt(panel.toolTip));
            label->setAccessibleDescription(ToQt(panel.toolTip));
        }
        if (row_->stretch(n - 1) != panel.width)
            row_->setStretch(n - 1, panel.width);
    }
}

} // namespace morvane::ui
