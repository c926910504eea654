#include "ui/info/InfoWindows.h"

#include "ui/info/AboutWindow.h"
#include "ui/info/HelpWindow.h"

#include <QPointer>

// The icon lives in this static library's resources; a static library's resources
// must be registered by hand before first use.
static void registerInfoResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(info);
        return true;
    }();
    (void)registered;
}

namespace relinkor::ui {

namespace {

/// Shows the one open window of its kind, creating it when there is none.
/// The window deletes itself when closed, which clears `instance`.
template <typename Window> QWidget* showSingleInstance(QPointer<Window>& instance) {
    if (!instance) {
        instance = new Window;
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

QPointer<AboutWindow> aboutWindow;
QPointer<HelpWindow> helpWindow;

} // namespace

QIcon applicationIcon() {
    registerInfoResources();
    return QIcon(QStringLiteral(":/relinkor/relinkor.xpm"));
}

QWidget* showAboutWindow() {
    return showSingleInstance(aboutWindow);
}

QWidget* showHelpWindow() {
    return showSingleInstance(helpWindow);
}

} // namespace relinkor::ui
