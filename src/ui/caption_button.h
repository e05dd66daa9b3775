#pragma once

#include <QPushButton>

namespace morvane::ui {

// A command button whose caption wraps onto further lines when it is wider
// than the button, as activity captions ("SONOBUOY DEPLOYED") often are.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace morvane::ui
