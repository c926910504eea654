#pragma once
// F10 goes to a window's menu bar: it opens the first menu, from which the
// arrow keys reach the others, as on the common desktops.

class QMainWindow;

namespace relinkor::ui {

/// Lets F10 open the first menu of `window`'s menu bar.
void openMenuBarWithF10(QMainWindow& window);

} // namespace relinkor::ui
