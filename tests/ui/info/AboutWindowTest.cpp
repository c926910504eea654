// frmAbout: one instance, closed by OK, Enter and Escape, captions that fit
// the default font, and the engraved separator.
#include "ui/info/AboutWindow.h"

#include "tests/ui/support/ApplicationFont.h"
#include "ui/info/InfoWindows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

using relinkor::ui::showAboutWindow;

namespace {

// Only visible top-level widgets count, so a window that is closed but not yet deleted is left
// out.
int openWindowsNamed(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            ++count;
        }
    }
    return count;
}

/// Closes the window and waits until it is gone.
void closeAndWait(QWidget* window) {
    // The guarded pointer becomes null when the widget is destroyed, so the wait below ends on
    // deletion and not on mere hiding. A null window passes straight through.
    QPointer<QWidget> watched(window);
    if (watched) {
        watched->close();
    }
    QTRY_VERIFY(watched.isNull());
}

} // namespace

// Each test gets its window from showAboutWindow(), finds the controls by object name and leaves
// the closing to cleanup() if it has not closed the window itself. Since the function hands back a
// window that is still open, a test can rely on a fresh one only because the test before it left
// none behind.
class AboutWindowTest : public QObject {
    Q_OBJECT
    QFont startFont_ = QApplication::font();

private slots:
    // Qt Test calls this after every test function and every data row, failed ones included, so a
    // test may return early with its window still open.
    void cleanup() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("frmAbout")) {
                closeAndWait(widget);
            }
        }
        // The start font was read when the test object was constructed, before any row of
        // captionsFit() could change it. Without these two resets the last row's font and style
        // sheet would carry over into the next test.
        QApplication::setFont(startFont_);
        qApp->setStyleSheet(QString());
    }

    void showingTwiceKeepsOneWindow() {
        QWidget* first = showAboutWindow();
        QWidget* second = showAboutWindow();
        QCOMPARE(second, first);
        QCOMPARE(openWindowsNamed(QStringLiteral("frmAbout")), 1);
        QCOMPARE(first->windowTitle(), QStringLiteral("About Zarnu Relinkor"));
    }

    void closedWindowIsCreatedAfresh() {
        QPointer<QWidget> first = showAboutWindow();
        closeAndWait(first);
        // The new pointer is not compared with the old one, because a new window may be allocated
        // at the address of the deleted one.
        QWidget* second = showAboutWindow();
        QVERIFY(second->isVisible());
        QCOMPARE(openWindowsNamed(QStringLiteral("frmAbout")), 1);
    }

    void showsTheFixedTexts() {
        QWidget* about = showAboutWindow();
        // A missing label yields a text such as "<no lblTitle>", so a failed comparison names the
        // label instead of dereferencing null.
        const auto text = [about](const char* name) {
            auto* label = about->findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
        };
        QCOMPARE(text("lblTitle"), QStringLiteral("Zarnu Relinkor"));
        QCOMPARE(text("lblVersion"), QStringLiteral("Version 1.5a - April 2001 (FREEWARE)"));
        QCOMPARE(text("lblDescription"),
                 QStringLiteral("This program can change SCSI Link on all Disk Link Styles, all "
                                "External Styles and all Disk Link Midi's in a Zarnu Performance "
                                "Memories UPS file. The program can also change the Equalizer "
                                "settings and copy the Styles used in the UPS file to a "
                                "directory."));
        QVERIFY(!text("lblDisclaimer").isEmpty());
        auto* picture = about->findChild<QLabel*>(QStringLiteral("picIcon"));
        QVERIFY(picture);
        // The 32 x 32 icon, grown with the rest of the window.
        const auto* window = qobject_cast<relinkor::ui::AboutWindow*>(about);
        QVERIFY(window);
        // The expected side is rounded to whole pixels: a scale of 1.3 gives 41.6, hence 42. The
        // label and its pixmap must both have that size, so the icon is neither cropped nor set in
        // empty space.
        const int pixels = int(std::lround(32 * window->layoutScale()));
        QCOMPARE(picture->pixmap().size(), QSize(pixels, pixels));
        QCOMPARE(picture->size(), QSize(pixels, pixels));
    }

    void closingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space on OK") << int(Qt::Key_Space);
    }

    void closingKeys() {
        QFETCH(int, key);
        // The window is deleted once it closes, so a guarded pointer is needed to observe that
        // without touching freed memory.
        QPointer<QWidget> about = showAboutWindow();
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok);
        // Keyboard focus depends on the window being active, so the focus check and the key press
        // have to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget(), ok);
        // Each key, Escape included, must close the window by way of a click on OK. The spy keeps
        // its own record, so the count can still be read after the button is gone.
        QSignalSpy pressed(ok, &QPushButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_COMPARE(pressed.count(), 1);
        QTRY_VERIFY(about.isNull());
    }

    void okButtonCloses() {
        QPointer<QWidget> about = showAboutWindow();
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok);
        QVERIFY(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY(about.isNull());
    }

    void captionsFit_data() {
        QTest::addColumn<int>("pointSize"); // 0: the default font as it is
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("default font") << 0 << QString();
        QTest::newRow("7 pt") << 7 << QString();
        QTest::newRow("11 pt") << 11 << QString();
        QTest::newRow("16 pt") << 16 << QString();
        QTest::newRow("24 pt") << 24 << QString();
        // A font that only the style sheet knows of, set when the controls
        // are polished.
        QTest::newRow("11 pt style sheet") << 0 << QStringLiteral("* { font-size: 11pt; }");
        QTest::newRow("14 pt style sheet on the labels")
            << 0 << QStringLiteral("QLabel { font-size: 14pt; }");
        QTest::newRow("description padded by the style sheet")
            << 0 << QStringLiteral("#lblDescription { font-size: 11pt; padding: 6px; }");
    }

    void captionsFit() {
        QFETCH(int, pointSize);
        QFETCH(QString, styleSheet);
        // This has to come before the window is created, so that the window is built under the
        // row's font and style sheet. cleanup() closed the previous row's window, so this row does
        // not get that one back.
        relinkor::testing::useFontAndStyleSheet(pointSize, styleSheet);
        QWidget* about = showAboutWindow();
        const QRect area = about->rect();
        for (QLabel* label : about->findChildren<QLabel*>()) {
            // A label's geometry() is relative to its parent, so this comparison relies on the
            // labels being direct children of the window.
            QVERIFY2(area.contains(label->geometry()), qPrintable(label->objectName()));
            // A label without text, such as one that shows a pixmap, only has to lie inside the
            // window.
            if (label->text().isEmpty()) {
                continue;
            }
            // Frame, margin and style sheet padding are already taken off here: a padding of 6px
            // costs 12 pixels in width and in height.
            const QRect room = label->contentsRect();
            // Measuring with the label's own alignment and wrapping makes a wrapped text that is
            // too long show up as extra height, and an unwrapped one as extra width.
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
            QVERIFY2(room.contains(needed),
                     qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                    .arg(label->objectName())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
        // The description ends above the engraved rule.
        auto* description = about->findChild<QLabel*>(QStringLiteral("lblDescription"));
        // Two widgets share the name Line1, so the loop looks for the higher one. bottom() is the
        // last row inside a rectangle: a description at 40 with height 60 ends at 99, and a rule
        // starting at 100 passes.
        int ruleTop = area.bottom();
        for (QWidget* line : about->findChildren<QWidget*>(QStringLiteral("Line1"))) {
            ruleTop = std::min(ruleTop, line->geometry().top());
        }
        QVERIFY2(description->geometry().bottom() < ruleTop, "the description runs into the rule");
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok);
        QVERIFY(area.contains(ok->geometry()));
        QStyleOptionButton option;
        option.initFrom(ok);
        option.text = ok->text();
        // The style reports what is left for the caption inside the button's frame and margins,
        // which is less than the button's own size.
        const QRect room = ok->style()->subElementRect(QStyle::SE_PushButtonContents, &option, ok);
        QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) <= room.width());
        QVERIFY(ok->fontMetrics().height() <= room.height());
    }

    void separatorIsEngraved() {
        QWidget* about = showAboutWindow();
        const QList<QWidget*> lines = about->findChildren<QWidget*>(QStringLiteral("Line1"));
        QCOMPARE(lines.size(), 2);
        const QImage picture = about->grab().toImage();
        auto* description = about->findChild<QLabel*>(QStringLiteral("lblDescription"));
        auto* credit = about->findChild<QLabel*>(QStringLiteral("lblDisclaimer"));
        QVERIFY(description && credit);
        // Down the middle of the window: a grey pixel row with white just below it,
        // between the description and the credit line.
        const int x = about->width() / 2;
        int grey = -1;
        // The search stays between the two labels, so grey pixels of other controls cannot be
        // mistaken for the rule.
        for (int y = description->geometry().bottom(); y < credit->geometry().top(); ++y) {
            if (picture.pixelColor(x, y) == QColor(128, 128, 128)) {
                grey = y;
                break;
            }
        }
        QVERIFY2(grey >= 0, "no grey line between the description and the credit line");
        // The white part must be exactly two pixels high: with grey at 150, rows 151 and 152 are
        // white and 153 is not.
        QCOMPARE(picture.pixelColor(x, grey + 1), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(x, grey + 2), QColor(Qt::white));
        QVERIFY(picture.pixelColor(x, grey + 3) != QColor(Qt::white));
    }
};

// The generated main() creates the QApplication before the test object, whose font member reads
// from it.
QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
