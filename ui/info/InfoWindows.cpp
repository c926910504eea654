#include "ui/info/InfoWindows.h"

#include <QWidget>

// The icon lives in this static library's resources; a static library's resources
// must be registered by hand before first use.
static void registerInfoResources() {
    Q_INIT_RESOURCE(info);
}

namespace relinkor::ui {

QIcon applicationIcon() {
    registerInfoResources();
    return QIcon(QStringLiteral(":/relinkor/relinkor.xpm"));
}

QWidget* showAboutWindow() {
    return nullptr;
}
QWidget* showHelpWindow() {
    return nullptr;
}

} // namespace relinkor::ui
