// Every window on a small screen (1366 x 768 at 100 % or 150 %, or a screen
// of twice the pixels at 200 %, as the test runs it) and with larger fonts,
// set for the application or by a style sheet: each lies wholly inside the screen's available area,
// no caption is cut, no control sticks out of its container, and the help text can be scrolled to
// its end.

#include "tests/ui/support/ApplicationFont.h"
#include "tests/ui/windows/ProgramWindows.h"
#include "ui/layout/CaptionFit.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace relinkor::testing;

namespace {

QStringList controlsOutside(const QWidget& window) {
    QStringList outside;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QWidget* parent = control->parentWidget();
        if (!control->isVisibleTo(&window) || control->isWindow() || !parent) {
            continue;
        }
        if (!parent->rect().contains(control->geometry())) {
            outside << control->objectName() + QStringLiteral(" outside ") + parent->objectName() +
                           QStringLiteral(" %1,%2 %3x%4 in %5x%6")
                               .arg(control->x())
                               .arg(control->y())
                               .arg(control->width())
                               .arg(control->height())
                               .arg(parent->width())
                               .arg(parent->height());
        }
    }
    return outside;
}

/// Whether the end of the help text can be scrolled into sight.
bool helpTextReachesItsEnd(QWidget& window) {
    auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    if (!text) {
        return true;
    }
    QScrollBar* bar = text->verticalScrollBar();
    bar->setValue(bar->maximum());
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    const bool seen = text->viewport()->rect().contains(text->cursorRect(end));
    bar->setValue(0);
    return seen && window.rect().contains(text->geometry());
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
    QFont startFont_ = QApplication::font();

private slots:
    void cleanup() {
        qApp->setStyleSheet(QString());
        QApplication::setFont(startFont_);
    }

    void everyWindowFits_data() {
        QTest::addColumn<int>("pointSize"); // 0: the default font
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("default font") << 0 << QString();
        // The larger fonts where the screen offers 1366 x 768 to lay windows
        // out in; at 150 % on that screen (910 x 512) the fixed main window
        // has room for the default font only.
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        if (room.width() >= 1366 && room.height() >= 768) {
            QTest::newRow("11 pt style sheet")
                << 0 << QStringLiteral("QWidget { font-size: 11pt; }");
            QTest::newRow("14 pt font") << 14 << QString();
            QTest::newRow("16 pt font") << 16 << QString();
        }
    }

    void everyWindowFits() {
        QFETCH(int, pointSize);
        QFETCH(QString, styleSheet);
        useFontAndStyleSheet(pointSize, styleSheet);

        ProgramWindows program;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList problems;
        QStringList visited;
        program.visitEach([&](QWidget& window, const QString& how) {
            const QString where =
                windowLabel(window) + QStringLiteral(" (") + how + QStringLiteral("): ");
            visited << windowLabel(window);
            if (!area.contains(window.frameGeometry())) {
                problems << where + QStringLiteral("frame %1,%2 %3 x %4 beyond the screen")
                                        .arg(window.frameGeometry().x())
                                        .arg(window.frameGeometry().y())
                                        .arg(window.frameGeometry().width())
                                        .arg(window.frameGeometry().height());
            }
            const auto later = &window == &program.harness.window
                                   ? program.harness.window.textsShownLater()
                                   : QHash<const QWidget*, QStringList>{};
            for (const QString& cut : relinkor::ui::clippedCaptions(window, later)) {
                problems << where + QStringLiteral("caption cut: ") + cut;
            }
            for (const QString& out : controlsOutside(window)) {
                problems << where + out;
            }
            if (!helpTextReachesItsEnd(window)) {
                problems << where + QStringLiteral("the end of the help text is out of reach");
            }
        });
        for (const char* expected :
             {"frmMain", "CpyForm", "frmAbout", "frmHelp", "frmMemories", "frmRestore"}) {
            QVERIFY2(visited.contains(QLatin1String(expected)), expected);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
