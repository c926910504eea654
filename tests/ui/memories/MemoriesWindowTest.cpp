// The Performance Memories window beside the main window: one instance, and
// it follows every load, edit, Close and every choice made in the main window;
// it shows the file as it is and previews an edit only when asked to.

#include "ui/memories/MemoriesWindow.h"

#include "core/view/MemoryColumns.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "tests/ui/memories/MemoriesFixture.h"
#include "ui/layout/CaptionFit.h"
#include "ui/look/Contrast.h"
#include "ui/look/WindowPlacement.h"
#include "ui/memories/MemoryTableModel.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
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
using relinkor::ui::MemoryTableModel;

namespace {

const QString kArrow = QStringLiteral(" \u2192 ");

/// The table's column of `field`; the Memory is the rows' header.
int col(FieldId field) {
    return static_cast<int>(*FieldColumns(kMemoryColumns).columnOf(field)) - 1;
}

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
    QString count() { return inMemories<QLabel>("memoriesCount")->text(); }
    QString cell(int row, FieldId field) {
        if (field == FieldId::Memory) {
            return table()->model()->headerData(row, Qt::Vertical).toString();
        }
        return table()->model()->index(row, col(field)).data().toString();
    }
    /// Chooses the entry `key` ("none", "styles", "midis", "equalizer") in
    /// the Preview selector, as a user picks it.
    void previewOf(const char* key) {
        auto* selector = inMemories<QComboBox>("previewChoice");
        const int index = selector->findData(QString::fromLatin1(key));
        if (index < 0) {
            qFatal("no preview %s", key);
        }
        selector->setCurrentIndex(index);
    }
    QStringList previewCaptions() {
        auto* selector = inMemories<QComboBox>("previewChoice");
        QStringList captions;
        for (int i = 0; i < selector->count(); ++i) {
            captions << selector->itemText(i);
        }
        return captions;
    }
    /// The cells of both tables that show an arrow.
    int cellsWithArrows() {
        int cells = 0;
        for (const char* name : {"memoriesTable", "diskLinkStylesTable"}) {
            const QAbstractItemModel* model = inMemories<QTableView>(name)->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    cells += model->index(r, c).data().toString().contains(kArrow) ? 1 : 0;
                }
            }
        }
        return cells;
    }
};

QSettings programSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("relinkor"), QStringLiteral("relinkor"));
}

} // namespace

class MemoriesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void oneModelessResizableInstance();
    void mainWindowAnnouncesWhatItShows_data();
    void mainWindowAnnouncesWhatItShows();
    void showsTheFileAsItIs();
    void followsLoadEditAndClose();
    void previewSelectorCarriesTheChoices();
    void followsTheMainWindowsChoices_data();
    void followsTheMainWindowsChoices();
    void changedCellsAreTinted();
    void selectedChangedCellsAreFramed_data();
    void selectedChangedCellsAreFramed();
    void marksReachAScreenReader();
    void onlyTheMemoriesThatMakeItMixed();
    void filterField_data();
    void filterField();
    void copiesStoredValues();
    void memoryLabelStaysInView();
    void remembersGeometryColumnsSortAndTab();
    void readsAsATable();
    void placementRule_data();
    void placementRule();
    void opensClearOfTheMainWindowsControls();
    void screenshot_data();
    void screenshot();
};

void MemoriesWindowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings = programSettings();
    QVERIFY2(settings.fileName().contains(QStringLiteral("qttest")) ||
                 qEnvironmentVariable("XDG_CONFIG_HOME").size() > 0,
             qPrintable(settings.fileName()));
    settings.clear();
}

// Each case starts from a window that remembers nothing.
void MemoriesWindowTest::init() {
    programSettings().clear();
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
    QVERIFY(!h.inMemories<QComboBox>("previewChoice")->isEnabled());
    QCOMPARE(h.count(), QString());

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

// At open, and after any choice in the main window, the tables hold what
// the file holds: no preview until one is chosen.
void MemoriesWindowTest::showsTheFileAsItIs() {
    MemoriesHarness h;
    h.open(h.path);
    h.click("ID3");
    h.choose("LGain", QStringLiteral("0db"));
    MemoriesWindow* memories = h.showMemories();
    QCOMPARE(memories->windowTitle(), QStringLiteral("Performance Memories - mixed.ups"));
    QCOMPARE(h.inMemories<QComboBox>("previewChoice")->currentData().toString(),
             QStringLiteral("none"));
    QCOMPARE(h.preview(), QStringLiteral("No preview: the tables show the file as it is."));
    QVERIFY(h.inMemories<QLabel>("previewLabel")->isHidden()); // the selector says it
    QCOMPARE(h.cellsWithArrows(), 0);
    QCOMPARE(h.cell(0, FieldId::StyleLink), QStringLiteral("ZIP (ID5)"));
    QVERIFY(h.inMemories<QWidget>("changedLegend")->isHidden());
}

void MemoriesWindowTest::followsLoadEditAndClose() {
    MemoriesHarness h;
    MemoriesWindow* memories = h.showMemories();
    h.open(h.path);
    QCOMPARE(memories->windowTitle(), QStringLiteral("Performance Memories - mixed.ups"));
    QCOMPARE(h.table()->model()->rowCount(), 192);
    QCOMPARE(h.inMemories<QTableView>("diskLinkStylesTable")->model()->rowCount(), 111);
    h.previewOf("styles");
    QCOMPARE(h.preview(), QStringLiteral("Styles to Floppy (FDD) would change 40 memories and 111 "
                                         "Disk Link Styles"));
    QCOMPARE(h.cell(0, FieldId::StyleLink), "ZIP (ID5)" + kArrow + "Floppy (FDD)");
    QCOMPARE(h.cell(0, FieldId::MidiLink), QStringLiteral("ZIP (ID5)")); // not this edit's

    // The preview chosen stays chosen through an edit and a new load.
    h.click("savStyle");
    QCOMPARE(h.platform.messages.size(), 1);
    QCOMPARE(h.cell(0, FieldId::StyleLink), QStringLiteral("Floppy (FDD)"));
    QCOMPARE(
        h.preview(),
        QStringLiteral("Styles to Floppy (FDD) would change 0 memories and 0 Disk Link Styles"));
    h.previewOf("equalizer");
    h.click("savEQ");
    QCOMPARE(h.preview(), QStringLiteral("Equalizer would change 0 memories"));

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

// The selector names each edit with the main window's present choices; the
// entry chosen stays chosen when its caption changes.
void MemoriesWindowTest::previewSelectorCarriesTheChoices() {
    MemoriesHarness h;
    h.open(h.path);
    h.showMemories();
    // The main window's edits; those of the selected memories follow them.
    QCOMPARE(h.previewCaptions().mid(0, 4),
             QStringList({"None", "Styles to Floppy (FDD)", "Midi's to Floppy (FDD)",
                          "Equalizer 400Hz / 5db / 6kHz / -3db"}));
    h.previewOf("midis");
    h.click("ID3");
    h.choose("HGain", QStringLiteral("12db"));
    QCOMPARE(h.previewCaptions().mid(0, 4), QStringList({"None", "Styles to ID3", "Midi's to ID3",
                                                         "Equalizer 400Hz / 5db / 6kHz / 12db"}));
    QCOMPARE(h.inMemories<QComboBox>("previewChoice")->currentText(),
             QStringLiteral("Midi's to ID3"));
    QCOMPARE(h.preview(), QStringLiteral("Midi's to ID3 would change 12 memories"));

    // A file without songs offers no midi relink: the line says so.
    h.open(h.write("plain.ups", UpsFixture()));
    QCOMPARE(h.preview(), QStringLiteral("Midi's to ID3: the main window offers no such edit "
                                         "for this file or these choices."));
    QCOMPARE(h.cellsWithArrows(), 0);
}

void MemoriesWindowTest::followsTheMainWindowsChoices_data() {
    QTest::addColumn<QString>("previewKey");
    QTest::addColumn<Step>("choose");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("secondRow");
    QTest::newRow("a link target") << "midis" << Step([](MemoriesHarness& h) { h.click("ID3"); })
                                   << QStringLiteral("Midi's to ID3 would change 12 memories")
                                   << int(FieldId::MidiLink) << "ZIP (ID5)" + kArrow + "ID3";
    QTest::newRow("an equalizer list")
        << "equalizer" << Step([](MemoriesHarness& h) { h.choose("LGain", QStringLiteral("0db")); })
        << QStringLiteral("Equalizer would change 192 memories") << int(FieldId::LowGain)
        << "5db" + kArrow + "0db";
    QTest::newRow("the lists back as loaded") << "equalizer" << Step([](MemoriesHarness& h) {
        h.choose("LGain", QStringLiteral("0db"));
        h.choose("LGain", QStringLiteral("5db"));
    }) << QStringLiteral("Equalizer would change 190 memories")
                                              << int(FieldId::LowGain) << QStringLiteral("5db");
}

void MemoriesWindowTest::followsTheMainWindowsChoices() {
    QFETCH(QString, previewKey);
    QFETCH(Step, choose);
    QFETCH(QString, preview);
    QFETCH(int, field);
    QFETCH(QString, secondRow);
    MemoriesHarness h;
    h.open(h.path);
    h.showMemories();
    h.previewOf(previewKey.toLatin1().constData());
    // A selection survives a new choice.
    h.table()->selectRow(1);
    choose(h);
    QCOMPARE(h.preview(), preview);
    QCOMPARE(h.cell(1, static_cast<FieldId>(field)), secondRow);
    QCOMPARE(h.table()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(h.table()->selectionModel()->selectedRows().first().row(), 1);
}

// A changed cell is bold and tinted; the tint stands 3:1 apart from both
// kinds of row, its text 4.5:1 on it, and the legend shows it.
void MemoriesWindowTest::changedCellsAreTinted() {
    MemoriesHarness h;
    h.open(h.path);
    h.showMemories();
    h.previewOf("styles");
    const QModelIndex changed = h.table()->model()->index(0, col(FieldId::StyleLink));
    const QModelIndex kept = h.table()->model()->index(0, col(FieldId::MidiLink));
    QVERIFY(changed.data(Qt::FontRole).value<QFont>().bold());
    const QColor tint = changed.data(Qt::BackgroundRole).value<QBrush>().color();
    const QColor text = changed.data(Qt::ForegroundRole).value<QBrush>().color();
    QVERIFY(!kept.data(Qt::BackgroundRole).isValid());
    const QPalette palette = h.table()->palette();
    QVERIFY(ui::contrastRatio(tint, palette.color(QPalette::Base)) >= 3.0);
    QVERIFY(ui::contrastRatio(tint, palette.color(QPalette::AlternateBase)) >= 3.0);
    QVERIFY(ui::contrastRatio(text, tint) >= 4.5);
    QVERIFY(!h.inMemories<QWidget>("changedLegend")->isHidden());
    QCOMPARE(h.inMemories<QLabel>("changedLegendText")->text(),
             QStringLiteral("Tinted and bold: what the preview would change"));
    QCOMPARE(h.inMemories<QLabel>("changedLegendSwatch")->palette().color(QPalette::Window), tint);

    // The same rule on a dark palette.
    QPalette dark = palette;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    // The same rule for the mixed links' tint, and on both palettes.
    for (const QPalette& colours : {palette, dark}) {
        for (int hueTurn : {0, 180}) {
            const ui::Tint mark = ui::markingTint(colours, 3.0, hueTurn);
            QVERIFY(ui::contrastRatio(mark.background, colours.color(QPalette::Base)) >= 3.0);
            QVERIFY(ui::contrastRatio(mark.background, colours.color(QPalette::AlternateBase)) >=
                    3.0);
            QVERIFY(ui::contrastRatio(mark.text, mark.background) >= 4.5);
        }
    }
    // The two marks look different.
    h.inMemories<QCheckBox>("onlyMixed")->setChecked(true);
    const QModelIndex mixed = h.table()->model()->index(0, col(FieldId::MidiLink)); // A25 on ID3
    QVERIFY(!mixed.data(MemoryTableModel::ChangedRole).toBool());
    QVERIFY(mixed.data(Qt::BackgroundRole).value<QBrush>().color() != tint);
    QCOMPARE(h.inMemories<QLabel>("mixedLegendSwatch")->palette().color(QPalette::Window),
             mixed.data(Qt::BackgroundRole).value<QBrush>().color());
}

// On a selected row the tint gives way to the highlight; a frame over each
// changed cell, 3:1 against the highlight, still tells it from the others.
void MemoriesWindowTest::selectedChangedCellsAreFramed_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void MemoriesWindowTest::selectedChangedCellsAreFramed() {
    QFETCH(bool, dark);
    MemoriesHarness h;
    h.open(h.path);
    MemoriesWindow* memories = h.showMemories();
    if (dark) {
        QPalette colours = memories->palette();
        colours.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        colours.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
        colours.setColor(QPalette::Text, Qt::white);
        colours.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        colours.setColor(QPalette::HighlightedText, Qt::white);
        memories->setPalette(colours);
    }
    h.previewOf("styles");
    QTableView* table = h.table();
    table->selectRow(0);
    const QModelIndex changed = table->model()->index(0, col(FieldId::StyleLink));
    const QModelIndex kept = table->model()->index(0, col(FieldId::MidiLink));
    QVERIFY(changed.data(MemoryTableModel::ChangedRole).toBool());
    QVERIFY(!kept.data(MemoryTableModel::ChangedRole).toBool());
    const QImage picture = table->viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // A point just inside each edge of a cell, where no text is drawn.
    const auto edges = [&](const QModelIndex& index) {
        const QRect cell = table->visualRect(index);
        const QPoint centre = cell.center();
        QList<QColor> colours;
        for (const QPoint& at :
             {QPoint(cell.left() + 1, centre.y()), QPoint(cell.right() - 1, centre.y()),
              QPoint(centre.x(), cell.top() + 1), QPoint(centre.x(), cell.bottom() - 1)}) {
            colours << picture.pixelColor(qRound(at.x() * ratio), qRound(at.y() * ratio));
        }
        return colours;
    };
    const QList<QColor> framed = edges(changed);
    const QList<QColor> plain = edges(kept);
    for (int edge = 0; edge < framed.size(); ++edge) {
        QVERIFY2(ui::contrastRatio(framed[edge], plain[edge]) >= 3.0,
                 qPrintable(QStringLiteral("edge %1: %2 on %3")
                                .arg(edge)
                                .arg(framed[edge].name(), plain[edge].name())));
    }
    // The row's other cells show the highlight alone.
    const QColor highlight = table->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor inactive = table->palette().color(QPalette::Inactive, QPalette::Highlight);
    QVERIFY2(plain.first() == highlight || plain.first() == inactive,
             qPrintable(plain.first().name()));
}

// A screen reader reads each cell's mark as its description: the change,
// and the link that makes the summary mixed while those links are tinted.
void MemoriesWindowTest::marksReachAScreenReader() {
    MemoriesHarness h;
    h.open(h.path);
    h.showMemories();
    h.previewOf("styles");
    h.inMemories<QCheckBox>("onlyMixed")->setChecked(true);
    QCOMPARE(h.cell(0, FieldId::Memory), QStringLiteral("A25"));
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(h.table())->tableInterface();
    const auto description = [cells](FieldId field) {
        return cells->cellAt(0, col(field))->text(QAccessible::Description);
    };
    QCOMPARE(description(FieldId::StyleLink),
             QStringLiteral("will change from ZIP (ID5) to Floppy (FDD)"));
    QCOMPARE(description(FieldId::MidiLink), QStringLiteral("makes the summary mixed"));
    QCOMPARE(description(FieldId::Tempo), QString());
    // Untinted, the mixed link has no mark to read.
    h.inMemories<QCheckBox>("onlyMixed")->setChecked(false);
    QCOMPARE(h.cell(12, FieldId::Memory), QStringLiteral("A25"));
    const QModelIndex a25 = h.table()->model()->index(12, col(FieldId::MidiLink));
    QVERIFY(a25.data(MemoryTableModel::MixedCellRole).toBool());
    QVERIFY(!a25.data(Qt::AccessibleDescriptionRole).isValid());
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
    QCOMPARE(h.cell(0, FieldId::Memory), QStringLiteral("A25"));
    QCOMPARE(h.count(), QStringLiteral("15 of 192 memories"));
    // The link that makes the row mixed is tinted (A25's song is on ID3
    // where most are on ZIP), the other is not.
    const auto tinted = [&h](FieldId field) {
        return h.table()->model()->index(0, col(field)).data(Qt::BackgroundRole).isValid();
    };
    QVERIFY(tinted(FieldId::MidiLink));
    QVERIFY(!tinted(FieldId::StyleLink));
    QVERIFY(!h.inMemories<QWidget>("mixedLegend")->isHidden());

    // Relinked, the styles are no longer mixed, the songs still are; once
    // they are relinked too, the songs on ID0 still make it mixed.
    h.click("savStyle");
    QCOMPARE(h.table()->model()->rowCount(), 5);
    QCOMPARE(h.cell(0, FieldId::Memory), QStringLiteral("A25"));
    h.click("savMidi");
    QCOMPARE(h.table()->model()->rowCount(), 2);
    QCOMPARE(h.cell(0, FieldId::Memory), QStringLiteral("A28"));
    QCOMPARE(h.cell(0, FieldId::MidiLink), QStringLiteral("ID0"));

    // A file whose summaries are not mixed shows every memory, and the
    // toggle is off as well as out of reach.
    h.open(h.write("plain.ups", allOnId3Fixture()));
    QVERIFY(!only->isEnabled());
    QVERIFY(!only->isChecked());
    QCOMPARE(h.table()->model()->rowCount(), 192);
    QVERIFY(h.inMemories<QWidget>("mixedLegend")->isHidden());
}

// The filter reads what the file stores, in any case and without accents,
// on both tabs; the count line says how many rows it keeps.
void MemoriesWindowTest::filterField_data() {
    QTest::addColumn<QString>("previewKey");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("count");
    QTest::newRow("a style name") << "none" << 0 << "sty3" << 11 << "11 of 192 memories";
    QTest::newRow("without accents") << "none" << 0 << "zurich" << 1 << "1 of 192 memories";
    QTest::newRow("a memory label") << "none" << 0 << "b11" << 1 << "1 of 192 memories";
    QTest::newRow("not the preview's new value")
        << "styles" << 0 << "floppy" << 0 << "0 of 192 memories: nothing matches the filter";
    QTest::newRow("the stored value under a preview")
        << "styles" << 0 << "zip (id5)" << 30 << "30 of 192 memories";
    QTest::newRow("Disk Link Styles") << "none" << 1 << "dls11" << 2 << "2 of 111 Disk Link Styles";
    QTest::newRow("Disk Link Styles, nothing")
        << "styles" << 1 << "floppy" << 0
        << "0 of 111 Disk Link Styles: nothing matches the filter";
}

void MemoriesWindowTest::filterField() {
    QFETCH(QString, previewKey);
    QFETCH(int, tab);
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(QString, count);
    MemoriesHarness h;
    UpsFixture fixture = mixedFixture();
    fixture.performanceName(7, "Z\xFCrich"); // Windows-1252
    h.open(h.write("accents.ups", fixture));
    MemoriesWindow* memories = h.showMemories();
    h.previewOf(previewKey.toLatin1().constData());
    h.inMemories<QTabWidget>("memoriesTabs")->setCurrentIndex(tab);
    auto* filter = h.inMemories<QLineEdit>("memoriesFilter");
    QTest::keyClicks(filter, text);
    QTableView* table = memories->currentTable();
    QCOMPARE(table->model()->rowCount(), rows);
    QCOMPARE(h.count(), count);
    // The filter stays through a reload.
    h.click("savEQ");
    QCOMPARE(table->model()->rowCount(), rows);
    filter->clear();
    QCOMPARE(table->model()->rowCount(), tab == 0 ? 192 : 111);
}

// Ctrl+C and the context menu copy what the file holds, whatever the preview.
void MemoriesWindowTest::copiesStoredValues() {
    MemoriesHarness h;
    h.open(h.path);
    h.click("ID3");
    MemoriesWindow* memories = h.showMemories();
    h.previewOf("styles");
    QVERIFY(QTest::qWaitForWindowActive(memories));
    QTableView* table = h.table();
    table->sortByColumn(col(FieldId::Tempo), Qt::DescendingOrder); // 250 first
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(191, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString expected =
        QStringLiteral("Memory\tPerformance\tStyle\tStyle link\tMidi song\t"
                       "Midi link\tTempo\tL-Freq\tL-Gain\tH-Freq\tH-Gain\tStyle file\tSong file\n"
                       "A13\tPERF003\tSTY2\tZIP (ID5)\tSONG2\tZIP (ID5)\t250 bps\t"
                       "200Hz\t0db\t3kHz\t0db\tnot checked\tnot checked\n"
                       "A11\tPERF001\tSTY0\tZIP (ID5)\tSONG0\tZIP (ID5)\t95 bps\t"
                       "400Hz\t5db\t6kHz\t-3db\tnot checked\tnot checked\n");
    QVERIFY(h.cell(0, FieldId::StyleLink).contains(kArrow)); // shown, not copied

    QApplication::clipboard()->clear();
    table->setFocus();
    QTest::keySequence(table, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), expected);

    // The context menu's entry copies the same.
    QApplication::clipboard()->clear();
    QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    // Copy first; the actions on the selected memories follow it.
    QCOMPARE(table->actions().first()->text(), QStringLiteral("Copy"));
    table->actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), expected);

    // The Disk Link Styles tab copies its own rows.
    h.inMemories<QTabWidget>("memoriesTabs")->setCurrentIndex(1);
    auto* styles = h.inMemories<QTableView>("diskLinkStylesTable");
    styles->selectRow(110);
    memories->copySelection();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("No.\tStyle\tLink\n111\tDLS111\tZIP (ID5)\n"));
}

// The memory's label is the table's row header: it stays where it is when
// the cells scroll sideways, and it follows the sort.
void MemoriesWindowTest::memoryLabelStaysInView() {
    MemoriesHarness h;
    h.open(h.path);
    MemoriesWindow* memories = h.showMemories();
    memories->resize(520, 400);
    QVERIFY(QTest::qWaitForWindowExposed(memories));
    QTableView* table = h.table();
    QHeaderView* rows = table->verticalHeader();
    QVERIFY(rows->isVisible());
    QCOMPARE(table->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("A11"));
    QScrollBar* sideways = table->horizontalScrollBar();
    QTRY_VERIFY(sideways->maximum() > 0);
    const QRect before = rows->geometry();
    sideways->setValue(sideways->maximum());
    QCOMPARE(rows->geometry(), before);
    QVERIFY(rows->isVisible());
    QVERIFY(table->columnViewportPosition(0) < 0); // the first column went out of view
    table->sortByColumn(col(FieldId::Tempo), Qt::DescendingOrder);
    QCOMPARE(table->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("A13"));
    // A third click on the title brings back the file's order.
    QVERIFY(table->horizontalHeader()->isSortIndicatorClearable());
    table->sortByColumn(-1, Qt::AscendingOrder);
    QCOMPARE(table->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("A11"));
}

void MemoriesWindowTest::remembersGeometryColumnsSortAndTab() {
    programSettings().clear();
    QRect geometry;
    int width = 0;
    {
        MemoriesHarness h;
        h.open(h.path);
        MemoriesWindow* memories = h.showMemories();
        memories->setGeometry(QRect(QPoint(60, 50), QSize(720, 480)));
        QVERIFY(QTest::qWaitForWindowExposed(memories));
        geometry = memories->geometry();
        h.table()->horizontalHeader()->resizeSection(col(FieldId::Style), 222);
        width = h.table()->columnWidth(col(FieldId::Style));
        h.table()->sortByColumn(col(FieldId::Tempo), Qt::DescendingOrder);
        h.inMemories<QTabWidget>("memoriesTabs")->setCurrentIndex(1);
        memories->close();
    }
    MemoriesHarness h;
    h.open(h.path);
    MemoriesWindow* memories = h.showMemories();
    QCOMPARE(memories->size(), geometry.size());
    QCOMPARE(h.inMemories<QTabWidget>("memoriesTabs")->currentIndex(), 1);
    QCOMPARE(h.table()->columnWidth(col(FieldId::Style)), width);
    QCOMPARE(h.table()->horizontalHeader()->sortIndicatorSection(), col(FieldId::Tempo));
    QCOMPARE(h.cell(0, FieldId::Memory), QStringLiteral("A13"));
    // A preview that widens the texts leaves the widths the user chose.
    h.previewOf("styles");
    QCOMPARE(h.table()->columnWidth(col(FieldId::Style)), width);
    programSettings().clear();
}

// What a screen reader is told: a window with its title as name, a table
// with named column headers, the memory as each row's header, and cells.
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
    QCOMPARE(cells->columnCount(), 12); // with "Style file" and "Song file"
    QCOMPARE(cells->rowCount(), 192);
    QCOMPARE(cells->columnDescription(col(FieldId::StyleLink)), QStringLiteral("Style link"));
    QCOMPARE(cells->rowDescription(0), QStringLiteral("A11"));
    QAccessibleInterface* cell = cells->cellAt(0, col(FieldId::StyleLink));
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("ZIP (ID5)"));
    const auto headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Style link"));
    const auto rowHeaders = cell->tableCellInterface()->rowHeaderCells();
    QCOMPARE(rowHeaders.size(), 1);
    QCOMPARE(rowHeaders.first()->text(QAccessible::Name), QStringLiteral("A11"));

    QAccessibleInterface* styles =
        QAccessible::queryAccessibleInterface(h.inMemories<QTableView>("diskLinkStylesTable"));
    QCOMPARE(styles->text(QAccessible::Name), QStringLiteral("Disk Link Styles"));
    QCOMPARE(styles->tableInterface()->columnDescription(0), QStringLiteral("Style"));
    QCOMPARE(styles->tableInterface()->rowDescription(110), QStringLiteral("111"));

    QAccessibleInterface* selector =
        QAccessible::queryAccessibleInterface(h.inMemories<QComboBox>("previewChoice"));
    QCOMPARE(selector->role(), QAccessible::ComboBox);
    QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("None"));
}

// Where the window opens, as frames: beside the main window, as tall as the
// screen, where 640 px are free there; else below it where its 15 rows fit;
// else right of the option group and the Equalizer frame, below the menu
// bar; else below those frames, over the rest.
void MemoriesWindowTest::placementRule_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("keep");
    QTest::addColumn<QRect>("expected");
    const QRect laptop(0, 0, 1366, 738);
    const QRect centred(435, 100, 495, 189);
    const QRect lower(435, 290, 495, 189);
    QTest::newRow("1920 x 1080 at 100 %: right of it, as tall as the screen")
        << QRect(0, 0, 1920, 1050) << QRect(0, 0, 495, 189) << QRect(100, 30, 300, 150)
        << QRect(495, 0, 1200, 1050);
    QTest::newRow("1366 x 768 at 100 %: right of it, narrower")
        << laptop << QRect(0, 0, 495, 189) << QRect(100, 30, 300, 150) << QRect(495, 0, 871, 738);
    QTest::newRow("left of it where the right has no 640 px")
        << laptop << QRect(800, 0, 495, 189) << QRect(900, 30, 300, 150) << QRect(0, 0, 800, 738);
    QTest::newRow("below it where neither side has 640 px")
        << laptop << centred << QRect(480, 130, 340, 130) << QRect(166, 289, 1200, 449);
    QTest::newRow("right of the kept frames where 15 rows do not fit below")
        << laptop << lower << QRect(480, 320, 340, 130) << QRect(820, 310, 546, 428);
    QTest::newRow("1366 x 768 at 150 %: below the kept frames")
        << QRect(0, 0, 910, 492) << QRect(0, 0, 742, 283) << QRect(200, 30, 420, 220)
        << QRect(0, 250, 910, 242);
}

void MemoriesWindowTest::placementRule() {
    QFETCH(QRect, area);
    QFETCH(QRect, anchor);
    QFETCH(QRect, keep);
    QFETCH(QRect, expected);
    ui::ClearOfFrame place;
    place.wanted = QSize(1200, 640);
    place.smallest = QSize(500, 420);
    place.sideWidth = 640;
    place.anchor = anchor;
    place.belowMenu = anchor.top() + 20;
    place.keep = keep;
    place.area = area;
    const QRect frame = ui::clearOfFrame(place);
    QCOMPARE(frame, expected);
    QVERIFY(area.contains(frame));
    QVERIFY(!frame.intersects(keep));
}

// Opened for the first time, the window leaves the main window's option
// group and Equalizer frame in sight and keeps its own filter and a few rows
// of its table.
void MemoriesWindowTest::opensClearOfTheMainWindowsControls() {
    MemoriesHarness h;
    h.open(h.path);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    h.window.move(area.topLeft());
    QTest::qWait(0);
    QRect controls;
    for (const char* name : {"Frame1", "Frame6"}) {
        auto* frame = h.window.findChild<QGroupBox*>(QLatin1String(name));
        QVERIFY(frame);
        controls |= QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    }
    MemoriesWindow* memories = h.showMemories();
    QVERIFY(QTest::qWaitForWindowExposed(memories));
    const QRect frame = memories->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    // Where the room below the frames is shorter than the window at its
    // least, the window stands at the foot of the screen, over them.
    const int least = memories->minimumSizeHint().height() + frame.height() - memories->height();
    const bool roomBelow = area.bottom() - controls.bottom() >= least;
    QVERIFY2(roomBelow ? !frame.intersects(controls) : frame.bottom() == area.bottom(),
             qPrintable(QStringLiteral("frame top %1 height %2 (useful %3), controls bottom %4")
                            .arg(frame.top())
                            .arg(frame.height())
                            .arg(memories->usefulSize().height())
                            .arg(controls.bottom())));
    QVERIFY(h.inMemories<QLineEdit>("memoriesFilter")->isVisible());
    QTableView* table = h.table();
    if (const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS"); !folder.isEmpty()) {
        QPixmap screen(area.size());
        screen.fill(Qt::darkGray);
        QPainter painter(&screen);
        painter.drawPixmap(h.window.frameGeometry().topLeft() - area.topLeft(), h.window.grab());
        painter.drawPixmap(frame.topLeft() - area.topLeft(), memories->grab());
        painter.end();
        QVERIFY(screen.save(folder + QStringLiteral("/MemoriesBesideMain.png")));
    }
    QVERIFY2(table->viewport()->height() >= 3 * table->verticalHeader()->defaultSectionSize(),
             qPrintable(QString::number(table->viewport()->height())));
}

// The window at its first size and at the large scale, with and without a
// preview: every column, every column title, the preview line and the
// legend fit.
void MemoriesWindowTest::screenshot_data() {
    QTest::addColumn<QString>("previewKey");
    QTest::addColumn<QString>("name");
    QTest::newRow("without a preview") << "none"
                                       << "MemoriesWindow";
    QTest::newRow("with a preview") << "styles"
                                    << "MemoriesWindowPreview";
}

void MemoriesWindowTest::screenshot() {
    QFETCH(QString, previewKey);
    QFETCH(QString, name);
    programSettings().clear();
    MemoriesHarness h;
    h.open(h.path);
    h.click("ID3");
    MemoriesWindow* memories = h.showMemories();
    h.previewOf(previewKey.toLatin1().constData());
    h.inMemories<QCheckBox>("onlyMixed")->setChecked(previewKey == QLatin1String("styles"));
    QVERIFY(QTest::qWaitForWindowExposed(memories));
    // Saved before the checks, for a look at it on any screen.
    if (const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS"); !folder.isEmpty()) {
        QVERIFY(memories->grab().save(folder + u'/' + name + QStringLiteral(".png")));
        auto* tabs = h.inMemories<QTabWidget>("memoriesTabs");
        tabs->setCurrentIndex(1);
        QVERIFY(memories->grab().save(folder + u'/' + name + QStringLiteral("Styles.png")));
        tabs->setCurrentIndex(0);
    }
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
        const QString label = table->model()->headerData(r, Qt::Vertical).toString();
        QVERIFY2(table->verticalHeader()->width() >
                     table->verticalHeader()->fontMetrics().horizontalAdvance(label),
                 qPrintable(label));
    }
    auto* preview = h.inMemories<QLabel>("previewLabel");
    QVERIFY(preview->height() >= preview->heightForWidth(preview->width()));
    const QStringList cut = ui::clippedCaptions(*memories);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(MemoriesWindowTest)
#include "MemoriesWindowTest.moc"
