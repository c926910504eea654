// The Help menu of the real main window: "RLK Help" and "About RLK..." open
// one window each beside it, with or without a file loaded, and those
// windows outlive the main window.
#include "tests/ui/main/MainWindowHarness.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

using relinkor::testing::floppyFixture;
using relinkor::testing::MainWindowHarness;

namespace {

// Gives null when no visible window has the name and also when several have it, with a warning in
// that case. A caller's single null check therefore proves that exactly one is open.
QWidget* openWindowNamed(const char* name) {
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
            if (found) {
                qWarning("more than one %s is open", name);
                return nullptr;
            }
            found = widget;
        }
    }
    return found;
}

} // namespace

class InfoWindowsBesideMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Closes what a test left open, even after a failed check, and waits until the window is
    // deleted. Otherwise the next test could count it as its own.
    void cleanup() {
        for (const char* name : {"frmAbout", "frmHelp"}) {
            QPointer<QWidget> window = openWindowNamed(name);
            if (window) {
                window->close();
                QTRY_VERIFY(window.isNull());
            }
        }
    }

    void helpMenuOpensBothWindows_data() {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("no file open") << false;
        QTest::newRow("file loaded") << true;
    }

    void helpMenuOpensBothWindows() {
        QFETCH(bool, withFile);
        MainWindowHarness harness;
        if (withFile) {
            harness.open(harness.write("PERFORM.UPS", floppyFixture()));
            QVERIFY(!harness.window.upsFilePath().isEmpty());
        }
        const QString fileNameShown = harness.text("lblFileNameBox");
        // The second round must bring back the windows of the first. Were another one opened,
        // openWindowNamed() would find two and return null.
        for (int time = 0; time < 2; ++time) {
            harness.action("OpenFrmHelp")->trigger();
            harness.action("About")->trigger();
        }
        QWidget* help = openWindowNamed("frmHelp");
        QWidget* about = openWindowNamed("frmAbout");
        QVERIFY2(help && about, "one help window and one About window");
        // A child window would be destroyed together with the main window, so neither may have a
        // parent.
        QCOMPARE(help->parentWidget(), nullptr);
        QCOMPARE(about->parentWidget(), nullptr);
        // The main window stays usable beside them and unchanged by them.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(harness.window.isEnabled());
        QCOMPARE(harness.text("lblFileNameBox"), fileNameShown);
        // Closing the file must empty the path and leave both windows open. In the row without a
        // file the path is empty from the start.
        harness.action("Close")->trigger();
        QVERIFY(harness.window.upsFilePath().isEmpty());
        QVERIFY(help->isVisible() && about->isVisible());
        QVERIFY(harness.platform.messages.isEmpty());
    }

    // Where the windows open: About centred over the main window, help beside
    // it where the screen has room, else below its menu; both on its screen.
    void placedByTheMainWindow_data() {
        QTest::addColumn<QString>("mainAt");
        QTest::newRow("top left") << "top left";
        QTest::newRow("top right") << "top right";
        QTest::newRow("middle") << "middle";
    }

    void placedByTheMainWindow() {
        QFETCH(QString, mainAt);
        MainWindowHarness harness;
        QWidget& main = harness.window;
        // The available area leaves out panels and docks, so "top left" means the first free
        // corner and not necessarily that of the screen.
        const QRect area = main.screen()->availableGeometry();
        QRect frame = main.frameGeometry();
        if (mainAt == QLatin1String("top left")) {
            frame.moveTopLeft(area.topLeft());
        } else if (mainAt == QLatin1String("top right")) {
            frame.moveTopRight(area.topRight());
        } else {
            frame.moveCenter(area.center());
        }
        // For a top-level window move() places the frame, title bar included, which is why the
        // target was worked out from frameGeometry(). The window system may apply it later, and
        // the info windows are placed by this position, so the test waits for it before opening
        // them.
        main.move(frame.topLeft());
        QTRY_COMPARE(main.frameGeometry(), frame);

        harness.action("About")->trigger();
        harness.action("OpenFrmHelp")->trigger();
        QWidget* about = openWindowNamed("frmAbout");
        QWidget* help = openWindowNamed("frmHelp");
        QVERIFY(about && help);
        for (QWidget* window : {about, help}) {
            QCOMPARE(window->screen(), main.screen());
            QVERIFY2(area.contains(window->frameGeometry()), qPrintable(window->objectName()));
        }
        // Halving odd and even sizes can shift a centre by a pixel. The limit of 2 allows one
        // pixel in each direction, as (1, 1) has a Manhattan length of 2.
        QVERIFY((about->frameGeometry().center() - frame.center()).manhattanLength() <= 2);

        const auto* menu = main.findChild<QMenuBar*>();
        QVERIFY(menu);
        // Mapped to the screen, because the help window's frame is given in screen coordinates.
        const QRect menuOnScreen(menu->mapToGlobal(QPoint(0, 0)), menu->size());
        QVERIFY2(!help->frameGeometry().intersects(menuOnScreen), "the menu stays in sight");
        const QSize helpFrame = help->frameGeometry().size();
        // QRect::right() is the last column inside, so a window on the right covers right + 1 to
        // right + width. With the main window ending at 999, a help window 500 wide and a screen
        // ending at 1919, 1499 <= 1919 and there is room. The left side works the same way with
        // left - width.
        const bool roomBeside = frame.right() + helpFrame.width() <= area.right() ||
                                frame.left() - helpFrame.width() >= area.left();
        // Without room on either side the windows may overlap, and only the earlier checks for the
        // screen and the menu apply.
        if (roomBeside) {
            QVERIFY2(!help->frameGeometry().intersects(frame), "beside, not over");
        }
    }

    // "Exit" with both windows open closes the main window only; the program
    // ends when the last of the three has closed.
    void exitLeavesTheWindowsOpenUntilTheyClose() {
        // The test rests on this setting, which holds for the whole application, so it is set here
        // and not assumed.
        QApplication::setQuitOnLastWindowClosed(true);
        MainWindowHarness harness;
        harness.action("OpenFrmHelp")->trigger();
        harness.action("About")->trigger();
        QPointer<QWidget> help = openWindowNamed("frmHelp");
        QPointer<QWidget> about = openWindowNamed("frmAbout");
        QVERIFY(help && about);

        int step = 0;
        bool windowsOpenAfterExit = false;
        // Stays -1 if the signal never comes, which can't be mistaken for a step.
        int stepAtLastWindowClosed = -1;
        connect(qApp, &QGuiApplication::lastWindowClosed, this,
                [&] { stepAtLastWindowClosed = step; });
        // Runs one step per turn of the event loop: 1 triggers "Exit", 2 records the state and
        // closes About, 3 closes help and queues nothing more. A program that quit too early would
        // end the loop before the next step. The function passes itself on and captures locals by
        // reference, so they must live until exec() returns.
        std::function<void()> next = [&] {
            ++step;
            if (step == 1) {
                harness.action("Exit")->trigger();
            } else if (step == 2) {
                // Stored and checked after the loop, because a failed QVERIFY in here would leave
                // only the lambda. Each QPointer is tested before use, since its window might
                // already be gone.
                windowsOpenAfterExit = !harness.window.isVisible() && help && help->isVisible() &&
                                       about && about->isVisible();
                about->close();
            } else {
                help->close();
                return;
            }
            QTimer::singleShot(0, qApp, next);
        };
        // Queued before exec() starts, so the first step runs inside the loop that it is meant to
        // end.
        QTimer::singleShot(0, qApp, next);
        QTimer guard; // ends the loop should the last close not end it
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        // After ten seconds the loop ends with exit code 1, so the comparison with 0 below fails
        // instead of the test hanging.
        guard.start(10000);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(windowsOpenAfterExit);
        // A 1 or 2 would mean that the last window counted as closed while the help window was
        // still open.
        QCOMPARE(stepAtLastWindowClosed, 3);
    }
};

QTEST_MAIN(InfoWindowsBesideMainWindowTest)
#include "InfoWindowsBesideMainWindowTest.moc"
