// relinkor: the desktop program. Started with one argument, it opens that
// file as if it had been chosen with "Open...".

#include "config/BuildInfo.h"
#include "ui/info/InfoWindows.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/PlatformTools.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("relinkor"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(relinkor::build::kApplicationId));
    QApplication::setWindowIcon(relinkor::ui::applicationIcon());

    // Qt has taken its own options out of the arguments by now.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "Usage: relinkor [UPS file]\n");
        return 2;
    }

    relinkor::ui::QtPlatformTools platform;
    relinkor::ui::MainWindow window(platform);
    window.show();
    if (arguments.size() == 2) {
        const QString path = arguments.at(1);
        // Once the window is on screen, so that a message has it behind.
        QTimer::singleShot(0, &window, [&window, path] { window.openPath(path); });
    }
    return app.exec();
}
