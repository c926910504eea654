// The program's message boxes as the platform shows them: a short text such
// as "File created!" still leaves room for the whole title, and a name that
// looks like markup is shown as the characters it is.

#include "ui/platform/PlatformTools.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace relinkor;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void shortTextKeepsTheTitleWhole_data();
    void shortTextKeepsTheTitleWhole();
    void markupInANameIsShownAsText_data();
    void markupInANameIsShownAsText();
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
    // The width is read only after the box is exposed, when its layout has settled, and the title
    // is measured with the box's own font. With a title 200 pixels wide and a font height of 16,
    // the box must be at least 200 + 6 * 16 = 296 pixels wide.
    const QFontMetrics metrics(box.font());
    // The title, and room for a title bar's icon and three buttons.
    const int needed = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    QVERIFY2(box.width() >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(needed)));
}

// Each row holds a call as a value, so that one test body can drive three different ways of
// showing a text.
void MessageBoxTest::markupInANameIsShownAsText_data() {
    using Show = std::function<void(ui::PlatformTools&, const QString&)>;
    QTest::addColumn<Show>("show");
    QTest::newRow("message") << Show([](ui::PlatformTools& tools, const QString& text) {
        tools.showMessage(nullptr, text, ui::MessageIcon::Warning);
    });
    QTest::newRow("message with details")
        << Show([](ui::PlatformTools& tools, const QString& text) {
               tools.showMessageWithDetails(nullptr, text, QStringLiteral("A11"));
           });
    QTest::newRow("question") << Show([](ui::PlatformTools& tools, const QString& text) {
        tools.ask(nullptr, text, QStringLiteral("Yes"), QStringLiteral("No"));
    });
}

void MessageBoxTest::markupInANameIsShownAsText() {
    // The type is spelled out because the alias is local to the data function, and it must be the
    // same type as the column's.
    QFETCH(std::function<void(ui::PlatformTools&, const QString&)>, show);
    const QString text = QStringLiteral("Cannot read <b>POP1</b> <a href=\"x\">here</a>.");
    // Both start at values that fail the comparisons below, so a box that never appears fails the
    // test.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // Queued before the call, since a modal box runs its own event loop inside show() and the
    // timer fires there.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        format = box->textFormat();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->text();
        }
        // Ends the box's loop, so that show() returns.
        box->reject();
    });
    ui::QtPlatformTools tools;
    show(tools, text);
    // A label's text() returns the raw string even when it is drawn as markup, so the format needs
    // its own check.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, text);
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
