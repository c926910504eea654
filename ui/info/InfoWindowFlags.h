#pragma once
// How the information windows present themselves to the window system.

#include <QWidget>

namespace relinkor::ui {

/// Makes `window` a fixed-size tool window with a title bar and a close box,
/// without minimize and maximize buttons, kept out of the taskbar; one that has
/// no owner, is destroyed when closed, and still keeps the program running
/// while it is open.
void makeInfoWindow(QWidget& window, QSize fixedSize);

} // namespace relinkor::ui
