#pragma once
// The About and help windows: modeless, without an owner, one instance each.
// A window is created when it is first asked for and destroyed when it is
// closed, so the next request builds it afresh.

#include <QIcon>

class QWidget;

namespace relinkor::ui {

/// The program's icon (a keyboard with a linked ZIP disk, 32 x 32 in 16 colours);
/// the window icon of every window and the picture of the About window.
QIcon applicationIcon();

/// Shows the About window, creating it if none is open, and brings it to the front.
/// Returns the shown window.
/// A new window opens centred over `over`, on its screen.
QWidget* showAboutWindow(const QWidget* over = nullptr);
/// Shows the help window, creating it if none is open, and brings it to the front.
/// Returns the shown window.
/// A new window opens beside `beside`, on its screen, no larger than that screen.
QWidget* showHelpWindow(const QWidget* beside = nullptr);

} // namespace relinkor::ui
