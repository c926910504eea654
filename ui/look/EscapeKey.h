#pragma once
// Escape in the program's modeless windows: it closes the window, and in a
// filter field that holds text it first clears the filter.

class QLineEdit;
class QString;
class QWidget;

namespace relinkor::ui {

/// Escape closes `window` wherever its focus is, through an action named
/// `name` with the caption `caption`.
void closeWithEscape(QWidget& window, const char* name, const QString& caption);

/// Escape in `filter` while it holds text clears it, and goes no further;
/// in the empty filter it does what it does elsewhere in the window.
void clearWithEscapeFirst(QLineEdit& filter);

} // namespace relinkor::ui
