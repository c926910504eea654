// The program with the keyboard alone: every menu and entry has an access
// key, the common commands their standard shortcuts, F10 reaches the menu
// bar; Return, Enter and Space press the focused button in every window,
// Escape clears a filter and then closes the window; Undo and Redo work from
// each window that shows the open file but not from a modal dialog; Tab and
// Shift+Tab leave every table and cross each window in reading order.

#include "tests/support/TemporaryDataHome.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/copy/CpyForm.h"
#include "ui/restore/RestoreDialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

// Lists an action's shortcuts for a failure message, such as "Ctrl+Shift+Z, Ctrl+Y". The portable
// form is the one the rows of menuKeys_data are written in.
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
    // The focus chain is a ring through the widgets of the window, so the walk ends when it is
    // back at its start. The test comes last so that the first widget is looked at too.
    do {
        // Widgets without an object name are left out, as they could not be told apart in the
        // result. Whether a widget is enabled is not asked, so a disabled button is listed as
        // well.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty() &&
            widget->isVisibleTo(first->window())) {
            names << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return names;
}

/// A file that differs from floppyFixture() in the links of its first memories.
UpsFixture otherFixture() {
    // Records 0 to 2 get the external styles STYLE0 to STYLE2 with link 5; the rest stays as in
    // floppyFixture(). Compared with song.ups, the differences therefore lie in the first three
    // records.
    UpsFixture fixture = floppyFixture();
    for (std::size_t r = 0; r < 3; ++r) {
        fixture.externalStyle(r, "STYLE" + std::to_string(r), 5);
    }
    return fixture;
}

// The main window with song.ups open, plus the means to bring up any of the program's windows that
// these tests need, active and ready for keys.
struct OpenWindow : MainWindowHarness {
    ScopedDataHome home;
    // The dialog also has the main window as its parent. Members are destroyed before the base
    // class that holds the window, so the dialog is deleted here first and has left its parent by
    // the time the window goes. Moving it elsewhere could delete it twice.
    std::unique_ptr<QDialog> dialog;
    OpenWindow() { open(write("song.ups", floppyFixture())); }

    // Waits until the window is on screen and makes it the active one, without which its widgets
    // do not get the keyboard focus. A null pointer or a window that fails to appear ends the
    // whole test program, since QVERIFY cannot be used in a function that returns a value.
    QWidget* active(QWidget* shown) {
        if (!shown || !QTest::qWaitForWindowExposed(shown)) {
            qFatal("no window shown");
        }
        QApplication::setActiveWindow(shown);
        return shown;
    }
    // Searches below the main window, so it finds windows that are its children. A name that is
    // not found gives null, which active() treats as fatal.
    QWidget* named(const char* name) {
        return active(window.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    QWidget* showMemories() {
        action("OpenFrmMemories")->trigger();
        return named("frmMemories");
    }
    /// The window `name` as a user opens it, with a control of each kind
    /// in reach: the memories and the compared rows selected.
    QWidget* show(const QString& name) {
        if (name == QLatin1String("frmMain")) {
            return active(&window);
        }
        if (name == QLatin1String("frmMemories")) {
            QWidget* memories = showMemories();
            memories->findChild<QTabWidget*>()->setCurrentIndex(0); // the tab it may remember
            memories->findChild<QAbstractItemView*>(QStringLiteral("memoriesTable"))->selectAll();
            return memories;
        }
        if (name == QLatin1String("frmCompare")) {
            // The answer to the file question has to be in place before the action asks it.
            platform.setNextFileName(write("other.ups", otherFixture()));
            action("Compare")->trigger();
            QWidget* compare = named("frmCompare");
            compare->findChild<QAbstractItemView*>(QStringLiteral("compareMemories"))->selectAll();
            return compare;
        }
        if (name == QLatin1String("frmDriveCheck")) {
            action("OpenFrmDriveCheck")->trigger();
            return named("frmDriveCheck");
        }
        if (name == QLatin1String("frmRestore")) {
            dialog = std::make_unique<ui::RestoreDialog>(QStringLiteral("song.ups"), QString(),
                                                         std::vector<BackupDescription>{}, &window);
        } else {
            // Any name not handled above ends up here, a misspelled one included, and gives the
            // copy dialog.
            dialog = std::make_unique<ui::CpyForm>(window.data().table, platform, &window);
        }
        // Uses show() and not exec(), which would keep control until the dialog closes and leave
        // the test unable to send keys.
        dialog->show();
        return active(dialog.get());
    }
};

/// A control made for the test after the window was built: `kind` "later
/// push button" or "later tool button".
QWidget* addLaterButton(QWidget* window, const QString& kind) {
    // In a main window the button goes on the central widget, elsewhere straight on the window.
    // The parent owns it, so the caller must not delete it.
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    QWidget* parent = mainWindow ? mainWindow->centralWidget() : window;
    QAbstractButton* button = nullptr;
    if (kind == QLatin1String("later push button")) {
        button = new QPushButton(QStringLiteral("Later"), parent);
    } else {
        auto* tool = new QToolButton(parent);
        tool->setFocusPolicy(Qt::StrongFocus);
        button = tool;
    }
    button->setObjectName(QStringLiteral("laterButton"));
    button->setText(QStringLiteral("Later"));
    // A child added to a window that is already shown stays hidden until it is shown itself, and a
    // hidden button could not take the focus.
    button->show();
    return button;
}

using WindowStep = std::function<void(OpenWindow&, QWidget*)>;

// Goes through all top-level widgets of the application, so the window need not be a child of the
// main window as it must for OpenWindow::named. Hidden windows are found too: a result does not
// mean that the window is on screen.
QWidget* topLevelNamed(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

// Lets a WindowStep travel as a column of test data. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowStep)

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
    void memoriesInReadingOrder();
    void keysOnEachControl_data();
    void keysOnEachControl();
    void mainWindowShortcuts_data();
    void mainWindowShortcuts();
    void historyKeysInEachWindow_data();
    void historyKeysInEachWindow();
};

// The captions are compared with their & signs, which mark the access keys: "E&xit" is reached
// with X. An empty list of keys demands nothing and does not say that the entry has no shortcut.
void KeyboardTest::menuKeys_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("keys"); // each among the entry's shortcuts

    QTest::newRow("Open") << "Open"
                          << "&Open..." << QStringList{"Ctrl+O"};
    QTest::newRow("Close") << "Close"
                           << "&Close" << QStringList();
    QTest::newRow("Exit") << "Exit"
                          << "E&xit" << QStringList{"Ctrl+Q"};
    QTest::newRow("RLK Help") << "OpenFrmHelp"
                              << "RLK &Help" << QStringList{"F1"};
    QTest::newRow("About") << "About"
                           << "&About RLK..." << QStringList();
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
    QCOMPARE(action->text(), caption);
    // The action may have more shortcuts than the row lists. Redo has to hold both of its keys, in
    // any order.
    for (const QString& key : keys) {
        QVERIFY2(action->shortcuts().contains(QKeySequence(key, QKeySequence::PortableText)),
                 qPrintable(keysOf(action)));
    }
}

void KeyboardTest::addedMenusOpenWithAlt_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::newRow("File: Alt+F") << "Filer"
                                 << "&File";
    QTest::newRow("Help: Alt+H") << "Help"
                                 << "&Help";
    QTest::newRow("Edit: Alt+E") << "Edit"
                                 << "&Edit";
    QTest::newRow("View: Alt+V") << "View"
                                 << "&View";
}

void KeyboardTest::addedMenusOpenWithAlt() {
    QFETCH(QString, menu);
    QFETCH(QString, title);
    MainWindowHarness h;
    // Qt takes the Alt key of a menu from the letter after the & in its title, so "&File" gives
    // Alt+F. The title is what is compared here.
    QCOMPARE(h.find<QMenu>(menu.toLatin1().constData())->title(), title);
}

void KeyboardTest::tabLeavesTheTables_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("shift");
    // Two tables with two directions each make four rows.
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
    // The styles table is on the second tab. Its page has to be in front before the table can take
    // the focus.
    if (table == QLatin1String("diskLinkStylesTable")) {
        memories->findChild<QTabWidget*>()->setCurrentIndex(1);
    }
    view->setFocus();
    // The cell is not the first of the table, so a table that used Tab or Shift+Tab for itself
    // would have a cell to move to in either direction and would keep the focus.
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
    // The key goes to the table and not to the window, so it also shows that the table does not
    // keep Escape for itself.
    QTest::keyClick(table, Qt::Key_Escape);
    QTRY_VERIFY(!memories->isVisible());
    QVERIFY(h.window.isVisible());
}

void KeyboardTest::keyOpensTheMemoriesWindow() {
    OpenWindow h;
    // A window's shortcuts are matched while it is active, so it has to be activated before the
    // keys are sent.
    QApplication::setActiveWindow(&h.window);
    QTest::keySequence(&h.window, QKeySequence(Qt::CTRL | Qt::Key_M));
    auto* memories = h.window.findChild<QWidget*>(QStringLiteral("frmMemories"));
    QVERIFY(memories && memories->isVisible());
}

void KeyboardTest::copyDialogInReadingOrder() {
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    // Declared after the harness and so destroyed before it. The main window is the dialog's
    // parent and would otherwise delete an object that lives on the stack.
    ui::CpyForm dialog(h.window.data().table, h.platform, &h.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(tabChain(dialog.findChild<QWidget*>(QStringLiteral("fromDir"))),
             (QStringList{"fromDir", "toDir", "Check1", "Check2", "cpyStyles", "Close"}));
}

void KeyboardTest::memoriesInReadingOrder() {
    OpenWindow h;
    // Replaces song.ups before the memories window is shown, so the window is opened on this file.
    h.open(h.write("mixed.ups", otherFixture()));
    QWidget* memories = h.show(QStringLiteral("frmMemories"));
    QWidget* first = memories->findChild<QWidget*>(QStringLiteral("previewChoice"));
    // Differs from tabChain in two ways: disabled widgets are skipped, and a stop without a name
    // is kept and would appear as an empty string. The relink buttons expected below must
    // therefore be enabled, and show() has selected all memories beforehand.
    QStringList stops;
    QWidget* widget = first;
    do {
        // A stop Tab reaches: focusable by Tab, shown, and not handing its
        // focus on to another widget.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(memories) &&
            widget->isEnabled() && !widget->focusProxy()) {
            stops << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    QCOMPARE(stops, (QStringList{"previewChoice", "memoriesFilter", "onlyMixed", "onlyMissingFile",
                                 "memoriesTabBar", "memoriesTable", "selectLinkedTo",
                                 "relinkSelectedStylesButton", "relinkSelectedMidisButton",
                                 "equalizeSelectedButton"}));
}

// Each key on each kind of control in each window: Return, the keypad's
// Enter and Space press the focused button, a button made after the window
// too; on a text field they press nothing. Escape closes the window, except
// the main window; in a filter that holds text it clears the filter first.
void KeyboardTest::keysOnEachControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control"); // its name; "" for a button made later
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("filterText"); // in the window's filter before the keys
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("open"); // checked where nothing is pressed

    // A null control means that the window has no such control and gives no rows. That differs
    // from the empty name, which asks keysOnEachControl to make a button.
    struct Window {
        const char* name;
        const char* pushButton;
        const char* toolButton;
        const char* textField;
        bool hasFilter;
        bool escapeCloses;
    };
    const Window windows[] = {
        {"frmMain", "savEQ", nullptr, nullptr, false, false},
        {"frmMemories", nullptr, "relinkSelectedStylesButton", "memoriesFilter", true, true},
        {"frmCompare", "takeOver", nullptr, nullptr, false, true},
        {"frmDriveCheck", "btnCheckAgain", nullptr, "txtSongExtensions", false, true},
        {"frmRestore", "cmdCancel", nullptr, nullptr, false, true},
        {"CpyForm", "Close", nullptr, nullptr, false, true},
    };
    // The text is put into the filter before the key is sent, and times says how often the key is
    // sent.
    struct Key {
        const char* name;
        int key;
        const char* filterText;
        int times;
    };
    const Key keys[] = {
        {"Return", Qt::Key_Return, "", 1},
        {"keypad Enter", Qt::Key_Enter, "", 1},
        {"Space", Qt::Key_Space, "", 1},
        {"Escape", Qt::Key_Escape, "", 1},
        {"Escape, filter holds text", Qt::Key_Escape, "sty", 1},
        {"Escape twice, filter holds text", Qt::Key_Escape, "sty", 2},
    };
    for (const Window& window : windows) {
        const std::pair<QString, const char*> controls[] = {
            {QStringLiteral("push button"), window.pushButton},
            {QStringLiteral("tool button"), window.toolButton},
            {QStringLiteral("later push button"), ""},
            {QStringLiteral("later tool button"), ""},
            {QStringLiteral("text field"), window.textField},
        };
        for (const auto& [kind, control] : controls) {
            if (!control) {
                continue;
            }
            const bool text = kind == QLatin1String("text field");
            for (const Key& key : keys) {
                const bool withFilter = *key.filterText != '\0';
                // Text in the filter needs a window with a filter, and a second Escape is tried
                // from the text field alone. The main window thus gets 3 controls with 4 keys, 12
                // rows. The memories window gets 3 buttons with 5 keys and its text field with 6,
                // 21 rows.
                if ((withFilter && !window.hasFilter) || (key.times == 2 && !text)) {
                    continue;
                }
                const bool escape = key.key == Qt::Key_Escape;
                // One Escape in a filter holding "sty" clears it and the window stays open. Two
                // clear it and then close the window, so clears is false for them. From a button
                // one Escape closes the window at once and the text stays.
                const bool clears = text && window.hasFilter && withFilter && key.times == 1;
                // The last two values are the expectations: a button is pressed by any key but
                // Escape, and the window stays open unless Escape closes it. QtTest stores a const
                // char* as a QString, which fits the text columns.
                QTest::addRow("%s, %s, %s", window.name, qPrintable(kind), key.name)
                    << window.name << kind << control << key.key << key.filterText << key.times
                    << (!text && !escape) << (!escape || clears || !window.escapeCloses);
            }
        }
    }
}

void KeyboardTest::keysOnEachControl() {
    QFETCH(QString, window);
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, filterText);
    QFETCH(int, times);
    QFETCH(bool, pressed);
    QFETCH(bool, open);
    OpenWindow h;
    QWidget* shown = h.show(window);
    // Null in windows without a field of this name; the filter steps are then skipped.
    auto* filter = shown->findChild<QLineEdit*>(QStringLiteral("memoriesFilter"));
    if (filter) {
        filter->setText(filterText);
    }
    // The later button is made after the window is complete, so the row shows whether the keys
    // also work for buttons that did not exist when the window was built.
    QWidget* target =
        control.isEmpty() ? addLaterButton(shown, kind) : shown->findChild<QWidget*>(control);
    QVERIFY(target && target->isEnabled());
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());

    // Every button's press is seen at once, an animated click's too.
    std::vector<std::unique_ptr<QSignalSpy>> presses;
    // Points at the spy of the target. It stays valid while the vector grows, because the vector
    // moves the unique_ptrs and not the spies. For a text field it remains null.
    QSignalSpy* own = nullptr;
    // Done after addLaterButton, so that the later button is watched as well.
    for (QAbstractButton* any : shown->findChildren<QAbstractButton*>()) {
        presses.push_back(std::make_unique<QSignalSpy>(any, &QAbstractButton::pressed));
        own = any == target ? presses.back().get() : own;
    }
    // Counts over all buttons of the window, so a Return that presses a default button instead of
    // the focused one, or besides it, is noticed.
    const auto allPresses = [&presses] {
        int count = 0;
        for (const auto& spy : presses) {
            count += static_cast<int>(spy->size());
        }
        return count;
    };
    std::unique_ptr<QSignalSpy> clicks;
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        clicks = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    }
    // The focus is looked up again before each key, since the first Escape may have changed it.
    // Without a focused widget the key goes to the window.
    for (int i = 0; i < times; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : shown, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    if (pressed) {
        QVERIFY(own);
        QCOMPARE(allPresses(), 1);
        QCOMPARE(own->size(), 1);
        // An animated click emits clicked some time after pressed, so this waits while the presses
        // are compared at once.
        QTRY_COMPARE(clicks->size(), 1);
        return;
    }
    // No button may react here, neither to Return in a text field nor to Escape.
    QCOMPARE(allPresses(), 0);
    QTRY_COMPARE(shown->isVisible(), open);
    // The text is read after the window may have closed, so this relies on closing hiding the
    // window and not deleting it at once.
    if (filter && key == Qt::Key_Escape) {
        // Cleared by Escape in the filter, kept by Escape elsewhere.
        QCOMPARE(filter->text(), kind == QLatin1String("text field") ? QString() : filterText);
    }
}

// The main window's shortcuts: Ctrl+O asks for a file, F1 opens the help,
// F10 opens the first menu, Ctrl+Q closes the main window as Exit does,
// leaving the help open.
void KeyboardTest::mainWindowShortcuts_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("helpOpen");
    QTest::addColumn<WindowStep>("check");
    QTest::newRow("Ctrl+O opens") << QKeySequence(Qt::CTRL | Qt::Key_O) << false
                                  << WindowStep([](OpenWindow& h, QWidget*) {
                                         // What shows that the key worked is the number of filters
                                         // the platform was asked with; no file is opened.
                                         QCOMPARE(h.platform.filtersAsked.size(), 2);
                                     });
    QTest::newRow("F1 opens RLK Help")
        << QKeySequence(Qt::Key_F1) << false << WindowStep([](OpenWindow&, QWidget*) {
               QWidget* help = topLevelNamed("frmHelp");
               QVERIFY(help && help->isVisible());
           });
    QTest::newRow("F10 goes to the menu bar")
        << QKeySequence(Qt::Key_F10) << false << WindowStep([](OpenWindow& h, QWidget*) {
               // The cast gives both sides the same pointer type, which QTRY_COMPARE needs. Escape
               // then closes the menu, so that no popup is left to take the keys of the next row.
               QTRY_COMPARE(QApplication::activePopupWidget(),
                            static_cast<QWidget*>(h.find<QMenu>("Filer")));
               QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
           });
    QTest::newRow("Ctrl+Q closes the main window only")
        << QKeySequence(Qt::CTRL | Qt::Key_Q) << true
        << WindowStep([](OpenWindow& h, QWidget* help) {
               QTRY_VERIFY(!h.window.isVisible());
               QVERIFY(help && help->isVisible());
           });
}

void KeyboardTest::mainWindowShortcuts() {
    QFETCH(QKeySequence, key);
    QFETCH(bool, helpOpen);
    QFETCH(WindowStep, check);
    OpenWindow h;
    QWidget* help = nullptr;
    if (helpOpen) {
        h.action("OpenFrmHelp")->trigger();
        help = topLevelNamed("frmHelp");
        QVERIFY(help && QTest::qWaitForWindowExposed(help));
    }
    // Opening the help may have made it the active window. The main window has to be active again
    // for its shortcuts to work.
    h.active(&h.window);
    // An empty file name is the prepared answer for the Ctrl+O row and must be set before the key
    // is sent.
    h.platform.setNextFileName(QString());
    QTest::keySequence(&h.window, key);
    // A failing check returns from the step and not from this function, so the help window below
    // is closed in that case too.
    check(h, help);
    // A help window left open would still be found in the next row, and the F1 row could then pass
    // without its key having done anything.
    if (QWidget* shown = topLevelNamed("frmHelp")) {
        shown->close();
    }
}

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y take back and redo a change of the open
// file from each window that shows it; a modal dialog keeps the file as it
// was when it opened.
void KeyboardTest::historyKeysInEachWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("modal");
    for (const char* window : {"frmMain", "frmMemories", "frmCompare", "frmDriveCheck"}) {
        QTest::newRow(window) << window << false;
    }
    QTest::newRow("style copying, modal") << "CpyForm" << true;
}

void KeyboardTest::historyKeysInEachWindow() {
    QFETCH(QString, window);
    QFETCH(bool, modal);
    OpenWindow h;
    // Makes the change that is to be taken back. It has to happen before a modal dialog is up,
    // which would block the main window.
    h.click("savStyle");
    QVERIFY(h.window.history().canUndo());
    QWidget* shown = h.show(window);
    // Qt applies a new modality when a window is shown, so the dialog is hidden, changed and shown
    // again, and then has to be made active once more.
    if (modal) {
        shown->hide();
        shown->setWindowModality(Qt::ApplicationModal);
        shown->show();
        h.active(shown);
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus || qobject_cast<QLineEdit*>(focus)) {
        shown->setFocus(); // a text field takes back its own typing
        focus = shown;
    }
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // From a modal dialog the change must still be there to undo. From the other windows the
    // single change has been taken back, so nothing is left.
    QCOMPARE(h.window.history().canUndo(), modal);
    if (modal) {
        return;
    }
    // The steps alternate so that each key has to change the state: redo makes canUndo true, undo
    // makes it false, and Ctrl+Y makes it true again. Without the undo in between, Ctrl+Y would
    // have nothing to redo.
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QVERIFY(h.window.history().canUndo());
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!h.window.history().canUndo());
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QVERIFY(h.window.history().canUndo());
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
