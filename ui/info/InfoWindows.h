#pragma once
// The About and help windows: modeless, no owner, one instance each.
// (Placeholder: the windows themselves are being built.)

class QWidget;

namespace relinkor::ui {

/// Shows the About window, creating it if none is open.
QWidget* showAboutWindow();
/// Shows the help window, creating it if none is open.
QWidget* showHelpWindow();

} // namespace relinkor::ui
