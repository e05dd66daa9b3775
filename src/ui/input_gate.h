#pragma once

#include <QObject>

namespace morvane::ui {

// While it lives, the operator's input to the logger's windows is thrown
// away, not kept for later: the clicks, keys, wheel turns, shortcuts and
// drops that come while a handler works, waits or asks. Only a message box
// or file dialog the handler has open takes input; the modality of that box
// keeps the input from the other windows. A button pressed before the gate
// closed and let go while it is closed springs back without a click.
class InputGate : public QObject {
public:
    InputGate();
    ~InputGate() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

} // namespace morvane::ui
