// Pictures of every window of the program as the user sees it, with its
// commands enabled and disabled, saved to $RELINKOR_SCREENSHOTS for a person
// to look at. Without that folder the windows are still drawn, so that a
// window that cannot paint itself fails here.

#include "tests/ui/windows/ProgramWindows.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace relinkor::testing;

class WindowPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowEnabledAndDisabled() {
        ProgramWindows program;
        TempDir folders;
        QStringList taken;
        const auto take = [&](QWidget& window, const QString& state) {
            const QString name =
                windowLabel(window) + QLatin1Char('-') + state + QLatin1Char('-') + scaleTag();
            QVERIFY2(!window.grab().isNull(), qPrintable(name));
            saveScreenshot(window, name);
            taken << name;
        };
        program.visitEach([&](QWidget& window, const QString&) {
            take(window, QStringLiteral("enabled"));
            if (window.objectName() != QLatin1String("CpyForm")) {
                return;
            }
            // The copy dialog opens with Copy disabled; choose both folders
            // and a set to see it enabled.
            take(window, QStringLiteral("disabled"));
            const QString folder = QString::fromStdString(folders.path().string());
            program.harness.platform.setNextFolder(folder);
            window.findChild<QPushButton*>(QStringLiteral("fromDir"))->click();
            program.harness.platform.setNextFolder(folder);
            window.findChild<QPushButton*>(QStringLiteral("toDir"))->click();
            window.findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
            window.findChild<QPushButton*>(QStringLiteral("cpyStyles"))
                ->setFocus(Qt::TabFocusReason);
            take(window, QStringLiteral("copy-enabled"));
        });
        program.harness.action("Close")->trigger();
        take(program.harness.window, QStringLiteral("disabled"));

        // An equalizer list dropped down.
        program.loadFile();
        auto* list = program.harness.find<QComboBox>("LGain");
        list->showPopup();
        QWidget* popup = list->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        take(*popup, QStringLiteral("LGain-popup"));
        list->hidePopup();
        QVERIFY(taken.size() >= 6);
    }
};

QTEST_MAIN(WindowPicturesTest)
#include "WindowPicturesTest.moc"
