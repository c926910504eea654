// relinkor: the desktop program. Started with one argument, it opens that
// file as if it had been chosen with "Open..."; --help and --version print
// and end the program before any window is made.

#include "config/BuildInfo.h"
#include "core/format/UpsError.h"
#include "ui/info/InfoWindows.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/PathConversion.h"
#include "ui/platform/PlatformTools.h"
#include "ui/translation/Translation.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

constexpr const char* kUsage = "Usage: relinkor [UPS file]\n"
                               "Opens the main window of Zarnu Relinkor, with the UPS file "
                               "when one is given.\n"
                               "\n"
                               "  -h, --help   print this help and exit\n"
                               "  --version    print the version and exit\n";

bool isOption(const char* arg, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (std::strcmp(arg, name) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is needed: they open no window.
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i], {"-h", "--help"})) {
            std::fputs(kUsage, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (isOption(argv[i], {"--version"})) {
            std::printf("relinkor %s\n", relinkor::build::kVersion);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    if (argc == 2 && argv[1][0] == '\0') {
        std::fprintf(stderr, "relinkor: %s Run 'relinkor --help' for usage.\n",
                     relinkor::kNoUpsFileNameMessage);
        return 2;
    }

    // A write past a file-size limit (ulimit -f) fails with "File too large"
    // and is reported, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("relinkor"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(relinkor::build::kApplicationId));
    QApplication::setWindowIcon(relinkor::ui::applicationIcon());
    // The windows in the user's language where the program has it; in the C
    // or an English locale there is none and the texts stay as written.
    const QLocale locale = QLocale::system();
    const std::unique_ptr<QTranslator> qtTexts = relinkor::ui::qtTranslation(locale);
    const std::unique_ptr<QTranslator> windowTexts = relinkor::ui::windowTranslation(locale);
    for (QTranslator* translator : {qtTexts.get(), windowTexts.get()}) {
        if (translator) {
            QCoreApplication::installTranslator(translator);
        }
    }

    // Qt has taken its own options out of the arguments by now.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2) {
        std::fputs("relinkor: Only one UPS file can be opened at a time. Run 'relinkor --help' "
                   "for usage.\n",
                   stderr);
        return 2;
    }
    if (arguments.size() == 2 && arguments.at(1).isEmpty()) {
        std::fprintf(stderr, "relinkor: %s Run 'relinkor --help' for usage.\n",
                     relinkor::kNoUpsFileNameMessage);
        return 2;
    }
    if (arguments.size() == 2 && arguments.at(1).startsWith(QLatin1Char('-')) &&
        arguments.at(1) != QLatin1String("-")) {
        std::fprintf(stderr, "relinkor: Unknown option %s. Run 'relinkor --help' for usage.\n",
                     arguments.at(1).toLocal8Bit().constData());
        return 2;
    }

    relinkor::ui::QtPlatformTools platform;
    relinkor::ui::MainWindow window(platform);
    window.show();
    if (arguments.size() == 2) {
        // The argument's own bytes: a name that is no UTF-8 stays that file.
        const QString path = relinkor::ui::pathText(argv[1]);
        // Once the window is on screen, so that a message has it behind.
        QTimer::singleShot(0, &window, [&window, path] { window.openPath(path); });
    }
    return app.exec();
}
