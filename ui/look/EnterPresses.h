#pragma once
// Return and the keypad's Enter press the button, push or tool button, that
// has the keyboard focus, in every window of the program: Qt does it only
// for a dialog's default push button. No button becomes the window's
// default: on any other control the keys do what that control does.

class QWidget;

namespace relinkor::ui {

/// Lets Return and Enter press the focused push or tool button of `window`,
/// also one made after this call.
void pressFocusedButtonWithEnter(QWidget& window);

} // namespace relinkor::ui
