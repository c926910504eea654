// The Performance Memories window beside the main window: one instance, and
// it follows every load, edit, Close and every choice made in the main window.

#include "ui/memories/MemoriesWindow.h"

#include "tests/ui/main/MainWindowHarness.h"
#include "tests/ui/memories/MemoriesFixture.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <functional>

using namespace relinkor;
using namespace relinkor::testing;
using relinkor::ui::MemoriesWindow;

namespace {

const QString kArrow = QStringLiteral(" \u2192 ");

/// The main window with the mixed file open and the memories window shown.
struct MemoriesHarness : MainWindowHarness {
    QString path = write("mixed.ups", mixedFixture());

    MemoriesWindow* showMemories() {
        action("OpenFrmMemories")->trigger();
        auto* memories = window.findChild<MemoriesWindow*>();
        if (!memories) {
            qFatal("no memories window");
        }
        return memories;
    }
    template <typename T = QWidget> T* inMemories(const char* name) {
        T* control = window.findChild<MemoriesWindow*>()->findChild<T*>(QString::fromLatin1(name));
        if (!control) {
            qFatal("no control %s", name);
        }
        return control;
    }
    QTableView* table() { return inMemories<QTableView>("memoriesTable"); }
    QString preview() { return inMemories<QLabel>("previewLabel")->text(); }
    QString cell(int row, int column) {
        return table()->model()->index(row, column).data().toString();
    }
};

} // namespace

class MemoriesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oneModelessResizableInstance();
    void mainWindowAnnouncesWhatItShows_data();
    void mainWindowAnnouncesWhatItShows();
    void followsLoadEditAndClose();
    void showsTheFileOpenBeforeIt();
    void followsTheMainWindowsChoices_data();
    void followsTheMainWindowsChoices();
    void onlyTheMemoriesThatMakeItMixed();
    void filterField();
    void copiesSelectedRows();
    void remembersItsSize();
    void readsAsATable();
    void screenshot();
};

void MemoriesWindowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings(QSettings::UserScope, QStringLiteral("relinkor"),
                       QStringLiteral("relinkor"));
    QVERIFY2(settings.fileName().contains(QStringLiteral("qttest")),
             qPrintable(settings.fileName()));
    settings.clear();
}

void MemoriesWindowTest::oneModelessResizableInstance() {
    MemoriesHarness h;
    MemoriesWindow* first = h.showMemories();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QCOMPARE(first->windowTitle(), QStringLiteral("Performance Memories"));
    QCOMPARE(first->windowModality(), Qt::NonModal);
    QVERIFY(first->isWindow());
    QVERIFY(first->minimumSize() != first->maximumSize());
    QCOMPARE(h.preview(), QStringLiteral("No UPS file opened"));
    QCOMPARE(h.table()->model()->rowCount(), 0);

    first->close();
    QVERIFY(!first->isVisible());
    h.open(h.path); // while it is closed
    QCOMPARE(h.showMemories(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("Performance Memories - mixed.ups"));
    QCOMPARE(h.table()->model()->rowCount(), 192);
    QCOMPARE(h.window.findChildren<MemoriesWindow*>().size(), 1);
    QCOMPARE(h.inMemories<QTabWidget>("memoriesTabs")->tabText(0), QStringLiteral("Memories"));
    QCOMPARE(h.inMemories<QTabWidget>("memoriesTabs")->tabText(1),
             QStringLiteral("Disk Link Styles"));
}

using Step = std::function<void(MemoriesHarness&)>;

// Whatever follows the main window (this window, and any later view) hears
// of every change of the shown file and of every new choice, once each; the
// lists a load or Close sets come with the file's signal.
void MemoriesWindowTest::mainWindowAnnouncesWhatItShows_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("fileSignals");
    QTest::addColumn<int>("choiceSignals");
    QTest::newRow("open") << Step([](MemoriesHarness& h) { h.open(h.path); }) << 1 << 0;
    QTest::newRow("an edit") << Step([](MemoriesHarness& h) { h.click("savMidi"); }) << 1 << 0;
    QTest::newRow("close") << Step([](MemoriesHarness& h) { h.action("Close")->trigger(); }) << 1
                           << 0;
    QTest::newRow("a file that is not a UPS file")
        << Step([](MemoriesHarness& h) { h.open(h.write("short.ups", UpsFixture(100))); }) << 1
        << 0;
    // The open sequence reads the open file again when the dialog is cancelled.
    QTest::newRow("a cancelled open dialog")
        << Step([](MemoriesHarness& h) { h.open({}); }) << 1 << 0;
    QTest::newRow("a target") << Step([](MemoriesHarness& h) { h.click("ID4"); }) << 0 << 1;
    QTest::newRow("a list") << Step([](MemoriesHarness& h) { h.choose("HGain", "12db"); }) << 0
                            << 1;
}

void MemoriesWindowTest::mainWindowAnnouncesWhatItShows() {
    QFETCH(Step, step);
    QFETCH(int, fileSignals);
    QFETCH(int, choiceSignals);
    MemoriesHarness h;
    h.open(h.path);
    QSignalSpy file(&h.window, &ui::MainWindow::shownFileChanged);
    QSignalSpy choices(&h.window, &ui::MainWindow::editChoicesChanged);
    step(h);
    QCOMPARE(file.size(), fileSignals);
    QCOMPARE(choices.size(), choiceSignals);
}

void MemoriesWindowTest::followsLoadEditAndClose() {
    MemoriesHarness h;
    MemoriesWindow* memories = h.showMemories();
    h.open(h.path);
    QCOMPARE(memories->windowTitle(), QStringLiteral("Performance Memories - mixed.ups"));
    QCOMPARE(h.table()->model()->rowCount(), 192);
    QCOMPARE(h.inMemories<QTableView>("diskLinkStylesTable")->model()->rowCount(), 111);
    QCOMPARE(h.preview(), QStringLiteral("Styles to Floppy (FDD) would change 40 memories and 111 "
                                         "Disk Link Styles\n"
                                         "Midi's to Floppy (FDD) would change 15 memories\n"
                                         "Equalizer would change 190 memories"));
    QCOMPARE(h.cell(0, 3), "ZIP (ID5)" + kArrow + "Floppy (FDD)");

    h.click("savStyle");
    QCOMPARE(h.platform.messages.size(), 1);
    QCOMPARE(h.cell(0, 3), QStringLiteral("Floppy (FDD)"));
    QVERIFY(h.preview().startsWith(
        QStringLiteral("Styles to Floppy (FDD) would change 0 memories and 0 Disk Link Styles\n")));

    h.click("savEQ");
    QVERIFY(h.preview().endsWith(QStringLiteral("Equalizer would change 0 memories")));

    h.action("Close")->trigger();
    QCOMPARE(memories->windowTitle(), QStringLiteral("Performance Memories"));
    QCOMPARE(h.preview(), QStringLiteral("No UPS file opened"));
    QCOMPARE(h.table()->model()->rowCount(), 0);
    QCOMPARE(h.inMemories<QTableView>("diskLinkStylesTable")->model()->rowCount(), 0);

    // A file that cannot be read shows nothing either.
    h.open(h.path);
    QCOMPARE(h.table()->model()->rowCount(), 192);
    h.open(h.write("short.ups", UpsFixture(100)));
    QCOMPARE(h.table()->model()->rowCount(), 0);
    QCOMPARE(memories->windowTitle(), QStringLiteral("Performance Memories"));
}

void MemoriesWindowTest::showsTheFileOpenBeforeIt() {
    MemoriesHarness h;
    h.open(h.path);
    h.click("ID3");
    MemoriesWindow* memories = h.showMemories();
    QCOMPARE(memories->windowTitle(), QStringLiteral("Performance Memories - mixed.ups"));
    QVERIFY(h.preview().startsWith(
        QStringLiteral("Styles to ID3 would change 30 memories and 111 Disk Link Styles\n")));
    QCOMPARE(h.cell(0, 3), "ZIP (ID5)" + kArrow + "ID3");
}

void MemoriesWindowTest::followsTheMainWindowsChoices_data() {
    QTest::addColumn<Step>("choose");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("secondRow");
    QTest::newRow("a link target")
        << Step([](MemoriesHarness& h) { h.click("ID3"); })
        << QStringLiteral("Styles to ID3 would change 30 memories and 111 Disk Link Styles\n"
                          "Midi's to ID3 would change 12 memories\n"
                          "Equalizer would change 190 memories")
        << 5 << "ZIP (ID5)" + kArrow + "ID3";
    QTest::newRow("an equalizer list")
        << Step([](MemoriesHarness& h) { h.choose("LGain", QStringLiteral("0db")); })
        << QStringLiteral("Styles to Floppy (FDD) would change 40 memories and 111 Disk Link "
                          "Styles\n"
                          "Midi's to Floppy (FDD) would change 15 memories\n"
                          "Equalizer would change 192 memories")
        << 8 << "5db" + kArrow + "0db";
    QTest::newRow("the lists back as loaded")
        << Step([](MemoriesHarness& h) {
               h.choose("LGain", QStringLiteral("0db"));
               h.choose("LGain", QStringLiteral("5db"));
           })
        << QStringLiteral("Styles to Floppy (FDD) would change 40 memories and 111 Disk Link "
                          "Styles\n"
                          "Midi's to Floppy (FDD) would change 15 memories\n"
                          "Equalizer would change 190 memories")
        << 8 << QStringLiteral("5db");
}

void MemoriesWindowTest::followsTheMainWindowsChoices() {
    QFETCH(Step, choose);
    QFETCH(QString, preview);
    QFETCH(int, column);
    QFETCH(QString, secondRow);
    MemoriesHarness h;
    h.open(h.path);
    h.showMemories();
    // A selection survives a new choice.
    h.table()->selectRow(1);
    choose(h);
    QCOMPARE(h.preview(), preview);
    QCOMPARE(h.cell(1, column), secondRow);
    QCOMPARE(h.table()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(h.table()->selectionModel()->selectedRows().first().row(), 1);
}

void MemoriesWindowTest::onlyTheMemoriesThatMakeItMixed() {
    MemoriesHarness h;
    h.showMemories();
    auto* only = h.inMemories<QCheckBox>("onlyMixed");
    QVERIFY(!only->isEnabled());
    h.open(h.path);
    QVERIFY(only->isEnabled());
    only->click();
    QCOMPARE(h.table()->model()->rowCount(), 15);
    QCOMPARE(h.cell(0, 0), QStringLiteral("A25"));

    // Relinked, the styles are no longer mixed, the songs still are; once
    // they are relinked too, the songs on ID0 still make it mixed.
    h.click("savStyle");
    QCOMPARE(h.table()->model()->rowCount(), 5);
    QCOMPARE(h.cell(0, 0), QStringLiteral("A25"));
    h.click("savMidi");
    QCOMPARE(h.table()->model()->rowCount(), 2);
    QCOMPARE(h.cell(0, 0), QStringLiteral("A28"));
    QCOMPARE(h.cell(0, 5), QStringLiteral("ID0"));

    // A file whose summaries are not mixed shows every memory.
    h.open(h.write("plain.ups", allOnId3Fixture()));
    QVERIFY(!only->isEnabled());
    QCOMPARE(h.table()->model()->rowCount(), 192);
}

void MemoriesWindowTest::filterField() {
    MemoriesHarness h;
    h.open(h.path);
    h.showMemories();
    auto* filter = h.inMemories<QLineEdit>("memoriesFilter");
    QTest::keyClicks(filter, QStringLiteral("sty3"));
    QCOMPARE(h.table()->model()->rowCount(), 11); // STY3, STY30 ... STY39
    // The filter stays through a reload.
    h.click("savMidi");
    QCOMPARE(h.table()->model()->rowCount(), 11);
    filter->clear();
    QCOMPARE(h.table()->model()->rowCount(), 192);
}

void MemoriesWindowTest::copiesSelectedRows() {
    MemoriesHarness h;
    h.open(h.path);
    h.click("ID3");
    MemoriesWindow* memories = h.showMemories();
    QVERIFY(QTest::qWaitForWindowActive(memories));
    QTableView* table = h.table();
    table->sortByColumn(6, Qt::DescendingOrder); // Tempo: 250 first
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(191, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString titles = QStringLiteral("Memory\tPerformance\tStyle\tStyle link\tMidi song\t"
                                          "Midi link\tTempo\tL-Freq\tL-Gain\tH-Freq\tH-Gain\n");
    const QString expected =
        titles + QStringLiteral("A13\tPERF003\tSTY2\tZIP (ID5)@ID3\tSONG2\tZIP (ID5)@ID3\t250 bps\t"
                                "200Hz@400Hz\t0db@5db\t3kHz@6kHz\t0db@-3db\n"
                                "A11\tPERF001\tSTY0\tZIP (ID5)@ID3\tSONG0\tZIP (ID5)@ID3\t95 bps\t"
                                "400Hz\t5db\t6kHz\t-3db\n")
                     .replace(u'@', kArrow);

    QApplication::clipboard()->clear();
    table->setFocus();
    QTest::keySequence(table, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), expected);

    // The context menu's entry copies the same.
    QApplication::clipboard()->clear();
    QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(table->actions().size(), 1);
    QCOMPARE(table->actions().first()->text(), QStringLiteral("Copy"));
    table->actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), expected);

    // The Disk Link Styles tab copies its own rows.
    h.inMemories<QTabWidget>("memoriesTabs")->setCurrentIndex(1);
    auto* styles = h.inMemories<QTableView>("diskLinkStylesTable");
    styles->selectRow(110);
    memories->copySelection();
    QCOMPARE(QApplication::clipboard()->text(),
             "No.\tStyle\tLink\n111\tDLS111\tZIP (ID5)" + kArrow + "ID3\n");
}

void MemoriesWindowTest::remembersItsSize() {
    {
        MemoriesHarness h;
        MemoriesWindow* memories = h.showMemories();
        memories->resize(720, 480);
        memories->close();
    }
    MemoriesHarness h;
    QCOMPARE(h.showMemories()->size(), QSize(720, 480));
}

// What a screen reader is told: a window with its title as name, a table
// with named column headers and cells.
void MemoriesWindowTest::readsAsATable() {
    MemoriesHarness h;
    h.open(h.path);
    MemoriesWindow* memories = h.showMemories();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(memories);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Performance Memories - mixed.ups"));

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(h.table());
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Performance Memories"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->columnCount(), 11);
    QCOMPARE(cells->rowCount(), 192);
    QCOMPARE(cells->columnDescription(3), QStringLiteral("Style link"));
    QAccessibleInterface* cell = cells->cellAt(0, 3);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), "ZIP (ID5)" + kArrow + "Floppy (FDD)");
    const auto headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Style link"));

    QAccessibleInterface* styles =
        QAccessible::queryAccessibleInterface(h.inMemories<QTableView>("diskLinkStylesTable"));
    QCOMPARE(styles->text(QAccessible::Name), QStringLiteral("Disk Link Styles"));
    QCOMPARE(styles->tableInterface()->columnDescription(0), QStringLiteral("No."));
}

// The window at its first size, with a mixed file and a chosen target:
// every column, every column title and every line of the preview fits.
void MemoriesWindowTest::screenshot() {
    QSettings(QSettings::UserScope, QStringLiteral("relinkor"), QStringLiteral("relinkor")).clear();
    MemoriesHarness h;
    h.open(h.path);
    h.click("ID3");
    MemoriesWindow* memories = h.showMemories();
    QVERIFY(QTest::qWaitForWindowExposed(memories));
    QTableView* table = h.table();
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics headerFont(table->horizontalHeader()->font());
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(table->columnWidth(c) >= headerFont.horizontalAdvance(title), qPrintable(title));
    }
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            const QModelIndex cell = table->model()->index(r, c);
            const QVariant font = cell.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
            QVERIFY2(metrics.horizontalAdvance(cell.data().toString()) < table->columnWidth(c),
                     qPrintable(cell.data().toString()));
        }
    }
    auto* preview = h.inMemories<QLabel>("previewLabel");
    QVERIFY(preview->height() >= preview->heightForWidth(preview->width()));
    if (const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS"); !folder.isEmpty()) {
        QVERIFY(memories->grab().save(folder + QStringLiteral("/MemoriesWindow.png")));
        h.inMemories<QTabWidget>("memoriesTabs")->setCurrentIndex(1);
        QVERIFY(memories->grab().save(folder + QStringLiteral("/MemoriesWindowStyles.png")));
    }
}

QTEST_MAIN(MemoriesWindowTest)
#include "MemoriesWindowTest.moc"
