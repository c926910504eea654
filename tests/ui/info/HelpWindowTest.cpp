// frmHelp: one instance, a locked help text that scrolls and can be selected,
// and a fresh window, scrolled to the top, after each close.
#include "ui/info/InfoWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>

using relinkor::ui::showHelpWindow;

namespace {

// Finds the text box by its object name and returns null if the window has no such child, which is
// why callers check the result before they use it.
QPlainTextEdit* helpTextOf(QWidget* window) {
    return window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
}

void closeAndWait(QWidget* window) {
    // The QPointer turns null when the window is destroyed, so the wait below is for its deletion
    // and not just for its closing. A window that is merely hidden fails the wait.
    QPointer<QWidget> watched(window);
    if (watched) {
        watched->close();
    }
    QTRY_VERIFY(watched.isNull());
}

/// Whether the last paragraph of `text` lies inside its viewport.
bool lastParagraphVisible(QPlainTextEdit* text) {
    // A cursor of its own on the document leaves the text box's cursor and selection as they are.
    // cursorRect() answers in viewport coordinates, so the caret after the last character can be
    // compared with the viewport's rectangle directly.
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    const QRect caret = text->cursorRect(end);
    return text->viewport()->rect().contains(caret);
}

bool lastParagraphVisibleOnceScrolled(QPlainTextEdit* text) {
    // The maximum is the lowest position the user can scroll to, so a false result means that the
    // end of the text can't be reached at all.
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    return lastParagraphVisible(text);
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, also after a failed one. The help window is
    // a single instance, so one left open would hand its scroll position and selection to the next
    // test.
    void cleanup() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("frmHelp")) {
                closeAndWait(widget);
            }
        }
    }

    void showingTwiceKeepsOneWindow() {
        QWidget* first = showHelpWindow();
        QCOMPARE(showHelpWindow(), first);
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The condition adds 1 for a visible help window and 0 for any other widget, so a
            // second instance would make the sum 2.
            open += widget->objectName() == QLatin1String("frmHelp") && widget->isVisible();
        }
        QCOMPARE(open, 1);
        QCOMPARE(first->windowTitle(), QStringLiteral("RLK Help"));
    }

    void helpTextRunsFromTitleToClosingWish() {
        QPlainTextEdit* text = helpTextOf(showHelpWindow());
        QVERIFY(text);
        const QStringList paragraphs = text->toPlainText().split(QStringLiteral("\n\n"));
        QVERIFY(paragraphs.size() >= 6);
        QCOMPARE(paragraphs.first(), QStringLiteral("Zarnu Relinkor program."));
        // Splitting at "\n\n" leaves traces of wrong spacing: three newlines in a row make the
        // next paragraph start with "\n", and four give an empty paragraph. Both are caught here.
        for (const QString& paragraph : paragraphs) {
            QVERIFY2(!paragraph.trimmed().isEmpty() && !paragraph.contains(QLatin1Char('\n')),
                     "plain paragraphs, one empty line between them");
        }
        // The paragraphs on what the program adds follow the closing wish.
        const qsizetype wish = paragraphs.indexOf(
            QStringLiteral("Have a great gig, and may your drives never let you down!"));
        // indexOf() gives -1 for a missing wish, and 0 is the title's place, so a valid position
        // is above 0.
        QVERIFY(wish > 0);
        for (const char* start :
             {"Undo and Redo:", "Restore from backup:", "The Performance Memories window"}) {
            const auto found =
                std::find_if(paragraphs.begin(), paragraphs.end(), [&](const QString& paragraph) {
                    return paragraph.startsWith(QLatin1String(start));
                });
            // The test against end() is needed as well: the distance to end() is the number of
            // paragraphs, which is above `wish` too, so a missing paragraph would otherwise pass.
            QVERIFY2(found != paragraphs.end() && found - paragraphs.begin() > wish, start);
        }
    }

    void typingChangesNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // A row with text is typed letter by letter and its key of 0 is not used. Rows with an
        // empty text send the one key with its modifiers, which are stored as int and cast back in
        // the test.
        QTest::newRow("letters") << QStringLiteral("Zarnu") << 0 << 0;
        QTest::newRow("Backspace") << QString() << int(Qt::Key_Backspace) << 0;
        QTest::newRow("Delete") << QString() << int(Qt::Key_Delete) << 0;
        QTest::newRow("Enter") << QString() << int(Qt::Key_Return) << 0;
        QTest::newRow("paste") << QString() << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("cut") << QString() << int(Qt::Key_X) << int(Qt::ControlModifier);
    }

    void typingChangesNothing() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // The paste row needs something to insert; with an empty clipboard the text would stay
        // unchanged whether it is locked or not.
        QApplication::clipboard()->setText(QStringLiteral("pasted text"));
        QPlainTextEdit* text = helpTextOf(showHelpWindow());
        QVERIFY(text);
        const QString before = text->toPlainText();
        // With the whole text selected, a single accepted letter, Delete or cut would replace or
        // remove all of it, so even one edit that gets through shows in the comparison.
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier); // select all first
        if (!typed.isEmpty()) {
            QTest::keyClicks(text, typed);
        } else {
            QTest::keyClick(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(text->toPlainText(), before);
        QVERIFY(text->isReadOnly());
    }

    void textCanBeSelectedAndCopied() {
        QPlainTextEdit* text = helpTextOf(showHelpWindow());
        QVERIFY(text);
        // Clears what an earlier test put there, so that the text found later can only come from
        // this copy.
        QApplication::clipboard()->clear();
        // Ctrl+End goes to the end of the text and Shift+Home selects back to the start of that
        // line. In a wrapped paragraph this is only its last line on screen, so the final check
        // asks for the end of the text and not for a whole paragraph.
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Home, Qt::ShiftModifier);
        QVERIFY(text->textCursor().hasSelection());
        const QString closingWish = text->textCursor().selectedText();
        QVERIFY(!closingWish.isEmpty());
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), closingWish);
        QVERIFY(text->toPlainText().endsWith(closingWish));
    }

    void scrollsDownToTheClosingWish() {
        QPlainTextEdit* text = helpTextOf(showHelpWindow());
        QVERIFY(text);
        QScrollBar* bar = text->verticalScrollBar();
        // A visible vertical bar shows that the text is longer than the box, without which the
        // scrolling below would prove nothing. No horizontal bar means that the lines wrap.
        QVERIFY(bar->isVisible());
        QVERIFY(!text->horizontalScrollBar()->isVisible());
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum());
        QVERIFY(lastParagraphVisible(text));
    }

    void resizableDialogClosedByEscape() {
        QPointer<QWidget> window = showHelpWindow();
        QVERIFY(qobject_cast<QDialog*>(window));
        // A window of fixed size has equal minimum and maximum sizes.
        QVERIFY(window->minimumSize() != window->maximumSize());
        // focusWidget() is null as long as no window of the program is active, so the focus can be
        // checked only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QPlainTextEdit* text = helpTextOf(window);
        QCOMPARE(QApplication::focusWidget(), text);
        // The text box follows the window's size.
        const QSize before = text->size();
        // A window 40 narrower and 30 lower must take exactly that much from the text box. The
        // comparison is retried because the resize may arrive later through the event loop.
        window->resize(window->size() - QSize(40, 30));
        QTRY_COMPARE(text->size(), before - QSize(40, 30));
        // The key goes to the text box, which has the focus, and must get through it to the
        // dialog. The null pointer then shows that the dialog was deleted, not hidden.
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(window.isNull());
    }

    void neverLargerThanTheScreen_data() {
        QTest::addColumn<int>("pointSize"); // 0: the default font
        QTest::newRow("default font") << 0;
        QTest::newRow("24 pt") << 24;
    }

    void neverLargerThanTheScreen() {
        QFETCH(int, pointSize);
        // Kept so that the font can be put back as soon as the window exists. That happens before
        // the first check, because a failed check returns at once and would leave the 24 pt font
        // to later tests.
        const QFont startFont = QApplication::font();
        if (pointSize > 0) {
            QFont font = startFont;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
        }
        QWidget* window = showHelpWindow();
        QApplication::setFont(startFont);
        const QRect area = window->screen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, so the whole window has to fit in
        // the part of the screen that panels leave free.
        QVERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        // A window held to the screen's size may show less of a large text, but its end must still
        // be reachable by scrolling.
        QVERIFY(lastParagraphVisibleOnceScrolled(helpTextOf(window)));
    }

    void reopenedWindowStartsAtTheTop() {
        QPointer<QWidget> first = showHelpWindow();
        QScrollBar* bar = helpTextOf(first)->verticalScrollBar();
        // Leaves the first window at the bottom, so that a position carried over to the next one
        // would show.
        bar->setValue(bar->maximum());
        // Waits for the deletion, so the next call can't return this same window.
        closeAndWait(first);
        QPlainTextEdit* text = helpTextOf(showHelpWindow());
        QVERIFY(text);
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QCOMPARE(text->textCursor().position(), 0);
    }
};

// Widgets, clipboard and fonts need a full QApplication.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
