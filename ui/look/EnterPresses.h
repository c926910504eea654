#pragma once
// Enter and Return press the button that has the keyboard focus, in windows
// that are not dialogs (where Qt does it only for a default button) and in
// dialogs whose buttons are kept from being the default. No button becomes
// the window's default: Enter on any other control does nothing.

class QWidget;

namespace relinkor::ui {

/// Lets Enter and Return press each push button now under `window` while it
/// has the focus.
void pressFocusedButtonWithEnter(QWidget& window);

} // namespace relinkor::ui
