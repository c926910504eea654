#include "ui/look/EnterPresses.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace relinkor::ui {

namespace {

bool isEnterKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

/// Sees the key presses that the focused control of its window leaves
/// alone: Qt hands them on to the control's parents up to the window.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::KeyPress ||
            !isEnterKey(*static_cast<QKeyEvent*>(event))) {
            return false;
        }
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != &window_ || !focus->isEnabled() ||
            !(qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus))) {
            return false;
        }
        static_cast<QAbstractButton*>(focus)->animateClick();
        return true;
    }

private:
    QWidget& window_;
};

} // namespace

void pressFocusedButtonWithEnter(QWidget& window) {
    window.installEventFilter(new EnterPresses(window));
}

} // namespace relinkor::ui
