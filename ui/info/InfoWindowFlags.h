#pragma once
// How the information windows present themselves to the window system.

#include <QWidget>

namespace relinkor::ui {

/// Makes `window` a tool window with a title bar and a close box, without
/// minimize and maximize buttons, kept out of the taskbar; one that has no
/// owner, is destroyed when closed, and still keeps the program running
/// while it is open. It is `size` (inside its border) and keeps that size,
/// unless `resizable`.
void makeInfoWindow(QWidget& window, QSize size, bool resizable = false);

} // namespace relinkor::ui
