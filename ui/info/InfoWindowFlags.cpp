#include "ui/info/InfoWindowFlags.h"

namespace relinkor::ui {

void makeInfoWindow(QWidget& window, QSize size, bool resizable) {
    // A tool window without an owner: X11 window managers and taskbars see a
    // utility window that is transient for the program's window group, so it
    // gets no taskbar entry; on Windows a tool window has none either. The
    // customised title bar carries the close box only.
    Qt::WindowFlags flags =
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!resizable) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    window.setWindowFlags(flags);
    // Qt lets no tool window keep the program alive; these windows must, so that
    // the program ends only when the last of its windows has closed.
    window.setAttribute(Qt::WA_QuitOnClose, true);
    window.setAttribute(Qt::WA_DeleteOnClose, true);
    if (resizable) {
        window.resize(size);
    } else {
        window.setFixedSize(size);
    }
}

} // namespace relinkor::ui
