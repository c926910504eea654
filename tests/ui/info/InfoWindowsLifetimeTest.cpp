// The About and help windows beside the main window: no owner, no taskbar
// entry, no minimize or maximize, and the program ends only when the last of
// its windows has closed.
#include "ui/info/InfoWindows.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

using relinkor::ui::showAboutWindow;
using relinkor::ui::showHelpWindow;

namespace {

using Show = QWidget* (*)(const QWidget*);

/// A stand-in for the main window: an ordinary top-level window.
struct MainWindowStandIn : QWidget {
    MainWindowStandIn() {
        setObjectName(QStringLiteral("frmMain"));
        resize(400, 300);
    }
};

} // namespace

class InfoWindowsLifetimeTest : public QObject {
    Q_OBJECT
private slots:
    void windowKinds_data() {
        QTest::addColumn<Show>("show");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("About") << Show(&showAboutWindow) << false;
        QTest::newRow("help") << Show(&showHelpWindow) << true;
    }

    void windowKinds() {
        QFETCH(Show, show);
        QFETCH(bool, resizable);
        MainWindowStandIn main;
        main.show();
        QPointer<QWidget> window = show(&main);
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QVERIFY(!window->isModal());
        QVERIFY(main.isEnabled());
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool); // no taskbar entry
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->minimumSize() != window->maximumSize(), resizable);
        QVERIFY(!window->windowIcon().isNull());
        window->close();
        QTRY_VERIFY(window.isNull());
    }

    void bothOpenBesideTheMainWindow() {
        MainWindowStandIn main;
        main.show();
        QPointer<QWidget> help = showHelpWindow();
        QPointer<QWidget> about = showAboutWindow();
        QVERIFY(main.isVisible() && help->isVisible() && about->isVisible());
        QVERIFY(about != help);
        main.close(); // closing the main window leaves both open
        QVERIFY(help && help->isVisible());
        QVERIFY(about && about->isVisible());
        help->close();
        about->close();
        QTRY_VERIFY(help.isNull() && about.isNull());
    }

    // The program's event loop runs until its last window has closed: the main
    // window first, then About, then help, and only the last close ends it.
    void programEndsWhenItsLastWindowCloses_data() {
        QTest::addColumn<bool>("mainLast");
        QTest::newRow("help closed last") << false;
        QTest::newRow("main window closed last") << true;
    }

    void programEndsWhenItsLastWindowCloses() {
        QFETCH(bool, mainLast);
        QApplication::setQuitOnLastWindowClosed(true);
        MainWindowStandIn main;
        main.show();
        QPointer<QWidget> about = showAboutWindow();
        QPointer<QWidget> help = showHelpWindow();

        std::vector<std::function<void()>> closes;
        if (mainLast) {
            closes = {[&] { help->close(); }, [&] { about->close(); }, [&] { main.close(); }};
        } else {
            closes = {[&] { main.close(); }, [&] { about->close(); }, [&] { help->close(); }};
        }
        int closed = 0;
        int closedWhenLastWindowClosed = -1;
        connect(qApp, &QGuiApplication::lastWindowClosed, this,
                [&] { closedWhenLastWindowClosed = closed; });
        // One close per turn of the event loop, so that a quit after an early
        // close would stop the loop before the next one.
        std::function<void()> closeNext = [&] {
            ++closed;
            closes[closed - 1]();
            if (closed < int(closes.size())) {
                QTimer::singleShot(0, qApp, closeNext);
            }
        };
        QTimer::singleShot(0, qApp, closeNext);
        // Stops the loop in case the last close would not end it.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        const int exitCode = QApplication::exec();
        QCOMPARE(closed, 3);
        QCOMPARE(closedWhenLastWindowClosed, 3);
        QCOMPARE(exitCode, 0);
        QTRY_VERIFY(about.isNull() && help.isNull());
    }
};

QTEST_MAIN(InfoWindowsLifetimeTest)
#include "InfoWindowsLifetimeTest.moc"
