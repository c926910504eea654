// The program with the keyboard alone: the menus and entries the program
// adds have access keys and standard shortcuts while the original entries
// have none, Tab and Shift+Tab leave every table, Escape closes the
// Performance Memories window, and the style copying dialog is crossed in
// reading order.

#include "tests/support/TemporaryDataHome.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/copy/CpyForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>
#include <vector>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

QString keysOf(const QAction* action) {
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) {
        keys << key.toString(QKeySequence::PortableText);
    }
    return keys.join(QStringLiteral(", "));
}

/// The widgets Tab reaches from `first` on, in order, until it comes back.
QStringList tabChain(QWidget* first) {
    QStringList names;
    QWidget* widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty() &&
            widget->isVisibleTo(first->window())) {
            names << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return names;
}

struct OpenWindow : MainWindowHarness {
    ScopedDataHome home;
    OpenWindow() { open(write("song.ups", floppyFixture())); }

    QWidget* showMemories() {
        action("OpenFrmMemories")->trigger();
        auto* memories = window.findChild<QWidget*>(QStringLiteral("frmMemories"));
        if (!memories || !QTest::qWaitForWindowExposed(memories)) {
            qFatal("no memories window");
        }
        QApplication::setActiveWindow(memories);
        return memories;
    }
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void menuKeys_data();
    void menuKeys();
    void addedMenusOpenWithAlt_data();
    void addedMenusOpenWithAlt();
    void tabLeavesTheTables_data();
    void tabLeavesTheTables();
    void escapeClosesTheMemoriesWindow();
    void keyOpensTheMemoriesWindow();
    void copyDialogInReadingOrder();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

void KeyboardTest::menuKeys_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("keys"); // each among the entry's shortcuts

    // The original entries: neither a shortcut nor an access key.
    for (const char* entry : {"Open", "Close", "Exit", "OpenFrmHelp", "About"}) {
        QTest::newRow(entry) << entry << QString() << QStringList();
    }
    // The entries the program adds.
    QTest::newRow("Undo") << "Undo"
                          << "&Undo" << QStringList{"Ctrl+Z"};
    QTest::newRow("Redo") << "Redo"
                          << "&Redo" << QStringList{"Ctrl+Shift+Z", "Ctrl+Y"};
    QTest::newRow("Restore") << "Restore"
                             << "Res&tore from backup..." << QStringList();
    QTest::newRow("Performance Memories") << "OpenFrmMemories"
                                          << "Performance &Memories..." << QStringList{"Ctrl+M"};
    QTest::newRow("Print") << "PrintSetList"
                           << "&Print..." << QStringList{"Ctrl+P"};
    QTest::newRow("Print Preview") << "PreviewSetList"
                                   << "Print Pre&view..." << QStringList();
    QTest::newRow("Export as PDF") << "ExportSetListPdf"
                                   << "Export as P&DF..." << QStringList();
}

void KeyboardTest::menuKeys() {
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QStringList, keys);
    MainWindowHarness h;
    const QAction* action = h.action(entry.toLatin1().constData());
    if (caption.isEmpty()) {
        QVERIFY2(!action->text().contains(QLatin1Char('&')), qPrintable(action->text()));
        QVERIFY2(action->shortcuts().isEmpty(), qPrintable(keysOf(action)));
        return;
    }
    QCOMPARE(action->text(), caption);
    for (const QString& key : keys) {
        QVERIFY2(action->shortcuts().contains(QKeySequence(key, QKeySequence::PortableText)),
                 qPrintable(keysOf(action)));
    }
}

void KeyboardTest::addedMenusOpenWithAlt_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::newRow("File, as it was") << "Filer"
                                     << "File";
    QTest::newRow("Help, as it was") << "Help"
                                     << "Help";
    QTest::newRow("Edit: Alt+E") << "Edit"
                                 << "&Edit";
    QTest::newRow("View: Alt+V") << "View"
                                 << "&View";
}

void KeyboardTest::addedMenusOpenWithAlt() {
    QFETCH(QString, menu);
    QFETCH(QString, title);
    MainWindowHarness h;
    QCOMPARE(h.find<QMenu>(menu.toLatin1().constData())->title(), title);
}

void KeyboardTest::tabLeavesTheTables_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("shift");
    for (const char* table : {"memoriesTable", "diskLinkStylesTable"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 Tab").arg(table))) << table << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 Shift+Tab").arg(table))) << table << true;
    }
}

void KeyboardTest::tabLeavesTheTables() {
    QFETCH(QString, table);
    QFETCH(bool, shift);
    OpenWindow h;
    QWidget* memories = h.showMemories();
    auto* view = memories->findChild<QAbstractItemView*>(table);
    QVERIFY(view);
    if (table == QLatin1String("diskLinkStylesTable")) {
        memories->findChild<QTabWidget*>()->setCurrentIndex(1);
    }
    view->setFocus();
    view->setCurrentIndex(view->model()->index(2, 1));
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY2(!view->hasFocus(), "the table kept the focus");
    QCOMPARE(view->currentIndex().row(), 2); // the key did not move within the table
}

void KeyboardTest::escapeClosesTheMemoriesWindow() {
    OpenWindow h;
    QWidget* memories = h.showMemories();
    auto* table = memories->findChild<QWidget*>(QStringLiteral("memoriesTable"));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Escape);
    QTRY_VERIFY(!memories->isVisible());
    QVERIFY(h.window.isVisible());
}

void KeyboardTest::keyOpensTheMemoriesWindow() {
    OpenWindow h;
    QApplication::setActiveWindow(&h.window);
    QTest::keySequence(&h.window, QKeySequence(Qt::CTRL | Qt::Key_M));
    auto* memories = h.window.findChild<QWidget*>(QStringLiteral("frmMemories"));
    QVERIFY(memories && memories->isVisible());
}

void KeyboardTest::copyDialogInReadingOrder() {
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    ui::CpyForm dialog(h.window.data().table, h.platform, &h.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(tabChain(dialog.findChild<QWidget*>(QStringLiteral("fromDir"))),
             (QStringList{"fromDir", "toDir", "Check1", "Check2", "cpyStyles", "Close"}));
}

// Enter (and the keypad's Enter) presses the focused button, in the main
// window and in the style copying dialog; on another control it presses
// nothing, as no button is the default.
void KeyboardTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("main window, Return") << "frmMain"
                                         << "savEQ" << int(Qt::Key_Return) << true;
    QTest::newRow("main window, keypad Enter") << "frmMain"
                                               << "Display" << int(Qt::Key_Enter) << true;
    QTest::newRow("copy dialog, Return") << "CpyForm"
                                         << "Close" << int(Qt::Key_Return) << true;
    QTest::newRow("copy dialog, Return on a box") << "CpyForm"
                                                  << "Check1" << int(Qt::Key_Return) << false;
}

void KeyboardTest::enterPressesTheFocusedButton() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, pressed);
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    ui::CpyForm dialog(h.window.data().table, h.platform, &h.window);
    QWidget* shown = &h.window;
    if (window == QLatin1String("CpyForm")) {
        dialog.show();
        shown = &dialog;
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QApplication::setActiveWindow(shown);
    auto* control = shown->findChild<QWidget*>(button);
    QVERIFY(control && control->isEnabled());
    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QSignalSpy* own = nullptr;
    for (QPushButton* any : shown->findChildren<QPushButton*>()) {
        spies.push_back(std::make_unique<QSignalSpy>(any, &QPushButton::clicked));
        own = any == control ? spies.back().get() : own;
    }
    const auto clicks = [&spies] {
        int count = 0;
        for (const auto& spy : spies) {
            count += static_cast<int>(spy->size());
        }
        return count;
    };
    QTest::keyClick(control, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (pressed) {
        QVERIFY(own);
        QTRY_COMPARE(own->size(), 1);
        QCOMPARE(clicks(), 1);
    } else {
        QTest::qWait(250); // longer than a button's animated click
        QCOMPARE(clicks(), 0);
    }
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
