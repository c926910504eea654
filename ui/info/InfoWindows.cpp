#include "ui/info/InfoWindows.h"

#include "ui/info/AboutWindow.h"
#include "ui/info/HelpWindow.h"
#include "ui/look/WindowPlacement.h"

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
template <typename Window>
QWidget* showSingleInstance(QPointer<Window>& instance, const QWidget* anchor) {
    if (!instance) {
        instance = new Window(anchor);
    }
    instance->show();
    keepOnScreen(*instance);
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

QWidget* showAboutWindow(const QWidget* over) {
    return showSingleInstance(aboutWindow, over);
}

QWidget* showHelpWindow(const QWidget* beside) {
    return showSingleInstance(helpWindow, beside);
}

} // namespace relinkor::ui
