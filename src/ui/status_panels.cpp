#include "ui/status_panels.h"

#include "ui/qt_text.h"

#include <QLabel>
#include <QStatusBar>

namespace morvane::ui {

StatusPanels::StatusPanels(QStatusBar* bar, const StatusBar& panels) : panels_(panels)
{
    bar->setObjectName("StatusBar1");
    for (int n = 1; n <= StatusBar::kPanels; ++n) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString("Panels(%1)").arg(n));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(label);
        labels_[static_cast<std::size_t>(n - 1)] = label;
    }
}

void StatusPanels::render()
{
    for (int n = 1; n <= StatusBar::kPanels; ++n) {
        const StatusPanel& panel = panels_.panel(n);
        QLabel* label = labels_[static_cast<std::size_t>(n - 1)];
        if (label->text() != ToQt(panel.text))
            label->setText(ToQt(panel.text));
        if (label->toolTip() != ToQt(panel.toolTip))
            label->setToolTip(ToQt(panel.toolTip));
        if (label->minimumWidth() != panel.width || label->maximumWidth() != panel.width)
            label->setFixedWidth(panel.width);
    }
}

} // namespace morvane::ui
