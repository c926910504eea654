// The program's message boxes as the platform shows them: a short text such
// as "File created!" still leaves room for the whole title.

#include "ui/platform/PlatformTools.h"

#include <QMessageBox>
#include <QtTest>

using namespace relinkor;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void shortTextKeepsTheTitleWhole_data();
    void shortTextKeepsTheTitleWhole();
};

void MessageBoxTest::shortTextKeepsTheTitleWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("File created!") << "File created!";
    QTest::newRow("a single letter") << "x";
}

void MessageBoxTest::shortTextKeepsTheTitleWhole() {
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::NoIcon, ui::PlatformTools::applicationTitle(), text,
                    QMessageBox::Ok);
    ui::keepTitleWhole(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QFontMetrics metrics(box.font());
    // The title, and room for a title bar's icon and three buttons.
    const int needed = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    QVERIFY2(box.width() >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(needed)));
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
