#include "ui/look/EnterPresses.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QWidget>

namespace relinkor::ui {

namespace {

/// Sees a button's key presses before the button does.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QWidget& window) : QObject(&window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled()) {
            return false;
        }
        button->animateClick();
        return true;
    }
};

} // namespace

void pressFocusedButtonWithEnter(QWidget& window) {
    auto* filter = new EnterPresses(window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(filter);
    }
}

} // namespace relinkor::ui
