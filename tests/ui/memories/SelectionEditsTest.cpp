// Edits of the memories selected in the Performance Memories window: the
// selection under the filter, the actions' captions and enabling, the
// question that lists what changes, the bytes written, and the one undo step.

#include "tests/support/ByteCompare.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "tests/ui/memories/MemoriesFixture.h"
#include "ui/layout/CaptionFit.h"
#include "ui/memories/MemoriesWindow.h"
#include "ui/memories/SelectionActions.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <set>

using namespace relinkor;
using namespace relinkor::testing;
using relinkor::ui::MemoriesWindow;
using relinkor::ui::SelectionActions;

namespace {

// Offsets spelled out here on purpose, independently of the layout table.
constexpr std::size_t kStyleLink = 2364;
// Lies one byte before the style link of the same record. Adding kRecordSize * r reaches record r,
// so record 2 (A13) has its midi link at 2363 + 912 = 3275.
constexpr std::size_t kMidiLink = 2363;
// First of four neighbouring equalizer bytes. The equalizer test adds band 0 to 3, which gives
// 2097 to 2100 in record 0.
constexpr std::size_t kLowFreq = 2097;
// Distance between the same field of two neighbouring records; the offsets above are those of
// record 0.
constexpr std::size_t kRecordSize = 456;

// The fixture file is written while the members are initialized, after the base harness exists and
// before the constructor body opens it.
struct SelectionHarness : MainWindowHarness {
    QString path = write("mixed.ups", mixedFixture());
    // Belongs to the main window's object tree, so it must not be deleted here.
    MemoriesWindow* memories = nullptr;

    // A missing window ends the whole run with qFatal, because a failed QVERIFY would only leave
    // the constructor and the test would go on with a null pointer.
    SelectionHarness() {
        open(path);
        action("OpenFrmMemories")->trigger();
        memories = window.findChild<MemoriesWindow*>();
        if (!memories) {
            qFatal("no memories window");
        }
    }
    // Both the object name and the type have to match. A miss aborts instead of returning null, so
    // callers use the result unchecked. Actions are no widgets and need T spelled out, as act()
    // does.
    template <typename T = QWidget> T* inMemories(const char* name) {
        T* control = memories->findChild<T*>(QString::fromLatin1(name));
        if (!control) {
            qFatal("no control %s", name);
        }
        return control;
    }
    QTableView* table() { return inMemories<QTableView>("memoriesTable"); }
    // Looks inside the memories window only; Close and Undo are reached through the inherited
    // action().
    QAction* act(const char* name) { return inMemories<QAction>(name); }
    void filter(const QString& text) { inMemories<QLineEdit>("memoriesFilter")->setText(text); }
    // The key goes to the table itself, so the selection covers the rows of its current model,
    // which are those the filter lets through: 11 of 192 under "sty3".
    void selectAll() {
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_A, Qt::ControlModifier);
    }
    /// Clicks the rows whose first cell reads one of `labels`, with Ctrl.
    void ctrlClick(const QStringList& labels) {
        // Only rows the filter shows are in this model. A label that isn't found is passed over
        // silently, which is why most tests compare selectedRows() afterwards.
        QAbstractItemModel* model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (labels.contains(model->headerData(row, Qt::Vertical).toString())) {
                // visualRect() answers in viewport coordinates, so the click has to go to the
                // viewport and not to the table. Ctrl toggles a row, so clicking a selected one
                // again would deselect it.
                const QRect cell = table()->visualRect(model->index(row, 1));
                QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  cell.center());
            }
        }
    }
    // Finds the entry by its data key, since its caption changes with the selection and the
    // target.
    void previewOf(const char* key) {
        auto* selector = inMemories<QComboBox>("previewChoice");
        const int index = selector->findData(QString::fromLatin1(key));
        if (index < 0) {
            qFatal("no preview %s", key);
        }
        selector->setCurrentIndex(index);
    }
    QString preview() { return inMemories<QLabel>("previewLabel")->text(); }
    /// The memories of the rows with a cell the preview marks (an arrow).
    QStringList markedRows() {
        // Rows come in table order, and the break lists a row once even if several of its cells
        // are marked.
        QStringList rows;
        const QAbstractItemModel* model = table()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (model->index(r, c).data().toString().contains(QStringLiteral(" \u2192 "))) {
                    rows << model->headerData(r, Qt::Vertical).toString();
                    break;
                }
            }
        }
        return rows;
    }
    // selectedRows() of the selection model counts a row only when all its columns are selected.
    int selectedRows() { return table()->selectionModel()->selectedRows().size(); }
    // Reads the file on disk and not what the window holds. A test that opens another file must
    // set path as well, or it compares the wrong file.
    std::vector<std::uint8_t> bytes() { return readAllBytes(path.toStdString()); }
};

/// Whether `after` differs from `before` at exactly `offsets`.
bool differsAt(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
               const std::set<std::size_t>& offsets) {
    // A set iterates in ascending order, so its copy can be compared with the list of offsets
    // directly. An offset too many fails just as one missing does.
    return differingOffsets(before, after) ==
           std::vector<std::size_t>(offsets.begin(), offsets.end());
}

} // namespace

// Each test builds its own SelectionHarness, so no selection, filter or undo step carries over
// from one to the next.
class SelectionEditsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theActionsNeedASelectionAndSayWhy();
    void relinksTheRowsSelectedUnderAFilterAsOneUndoStep();
    void changingTheFilterDeselectsTheRowsItHides();
    void answeringNoWritesNothing();
    void midiRelinkOfTheSelectionLeavesRecordsWithoutASongAlone();
    void equalizerOfTheSelection();
    void selectsTheMemoriesLinkedToATarget();
    void previewsTheEditOfTheSelection();
    void screenshot();
};

// Qt Test calls this once, before the first test. Clearing the settings keeps whatever an earlier
// run stored from changing the defaults that the captions below expect.
void SelectionEditsTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::UserScope, QStringLiteral("relinkor"), QStringLiteral("relinkor")).clear();
}

void SelectionEditsTest::theActionsNeedASelectionAndSayWhy() {
    SelectionHarness h;
    // Each action has a tool button named after it with "Button" added, such as
    // relinkSelectedStylesButton.
    for (const char* name : {"relinkSelectedStyles", "relinkSelectedMidis", "equalizeSelected"}) {
        QAction* action = h.act(name);
        QVERIFY2(!action->isEnabled(), name);
        QCOMPARE(action->toolTip(), SelectionActions::noSelectionReason());
        // The button shows the action, and says the same.
        auto* button = h.inMemories<QToolButton>((std::string(name) + "Button").c_str());
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), SelectionActions::noSelectionReason());
        QVERIFY2(h.table()->actions().contains(action), "in the table's context menu");
    }
    // Without a selection the caption leaves out the count but still names the target.
    QCOMPARE(h.act("relinkSelectedStyles")->text(),
             QStringLiteral("Relink styles of the selected memories to Floppy (FDD)"));

    h.ctrlClick({"A11", "A12"});
    QCOMPARE(h.selectedRows(), 2);
    QVERIFY(h.act("relinkSelectedStyles")->isEnabled());
    QCOMPARE(h.act("relinkSelectedStyles")->text(),
             QStringLiteral("Relink styles of 2 selected memories to Floppy (FDD)"));
    // Picking another target must renew the captions while the selection stays as it is.
    h.click("ID3");
    QCOMPARE(h.act("relinkSelectedMidis")->text(),
             QStringLiteral("Relink midis of 2 selected memories to ID3"));
    QCOMPARE(h.act("equalizeSelected")->text(),
             QStringLiteral("Give 2 selected memories the equalizer 400Hz / 5db / 6kHz / -3db"));

    // The two rows were selected until now, yet the reason given has to be the closed file and not
    // a missing selection.
    h.action("Close")->trigger();
    QVERIFY(!h.act("relinkSelectedStyles")->isEnabled());
    QCOMPARE(h.act("relinkSelectedStyles")->toolTip(), SelectionActions::noFileReason());
}

void SelectionEditsTest::relinksTheRowsSelectedUnderAFilterAsOneUndoStep() {
    SelectionHarness h;
    const auto before = h.bytes();
    h.click("ID4");
    h.filter(QStringLiteral("sty3")); // STY3 and STY30 to STY39: A14 and A47 to A58
    // Labels run in banks of eight: A47 is record 3 * 8 + 6 = 30 and A58 is record 39. Those ten
    // and A14 (record 3) make 11.
    QCOMPARE(h.table()->model()->rowCount(), 11);
    h.selectAll();
    QCOMPARE(h.selectedRows(), 11);
    QCOMPARE(h.act("relinkSelectedStyles")->text(),
             QStringLiteral("Relink styles of 11 selected memories to ID4"));

    // The answer has to be set before the click, because the question is asked and answered while
    // the click is handled.
    h.platform.setNextAnswer(true);
    QTest::mouseClick(h.inMemories<QToolButton>("relinkSelectedStylesButton"), Qt::LeftButton);
    QCOMPARE(h.platform.questions.size(), 1);
    const QString question = h.platform.questions.first();
    QVERIFY2(question.startsWith(QStringLiteral("Relink styles of 11 selected memories to ID4?\n\n"
                                                "This changes 11 memories:\n"
                                                "A14 style link ZIP (ID5) -> ID4\n"
                                                "A47 style link ID3 -> ID4\n")),
             qPrintable(question));
    // The question names ten of the 11 changes and counts the rest; the details go on to the last
    // one, A58.
    QVERIFY(question.endsWith(QStringLiteral("\n... and 1 more, listed in the details.")));
    QVERIFY(
        h.platform.questionDetails.first().endsWith(QStringLiteral("A58 style link ID3 -> ID4")));
    QCOMPARE(h.platform.answersOffered.first(), QStringLiteral("Change|Cancel"));

    // A14 is record 3, so its link is at 2364 + 1368 = 3732.
    std::set<std::size_t> expected{kStyleLink + kRecordSize * 3};
    for (std::size_t r = 30; r < 40; ++r) {
        // From 2364 + 13680 = 16044 for record 30 to 20148 for record 39.
        expected.insert(kStyleLink + kRecordSize * r);
    }
    const auto after = h.bytes();
    QVERIFY(differsAt(before, after, expected));
    // differsAt() only proves that these bytes changed; this checks that each now holds the value
    // written for ID4.
    for (std::size_t offset : expected) {
        QCOMPARE(after[offset], std::uint8_t{4});
    }
    QCOMPARE(h.platform.messages.last(), QStringLiteral("Style ID's changed in UPS file!"));
    // The rows stay selected after the reload, for a next action.
    QCOMPARE(h.selectedRows(), 11);

    QCOMPARE(h.caption("Undo"), QStringLiteral("Undo Styles relink of 11 memories"));
    // A single Undo has to bring back all 11 bytes, which shows that the relink was recorded as
    // one step.
    h.action("Undo")->trigger();
    QCOMPARE(byteDifferences(h.bytes(), before), std::string());
    QCOMPARE(h.caption("Redo"), QStringLiteral("Redo Styles relink of 11 memories"));
}

void SelectionEditsTest::changingTheFilterDeselectsTheRowsItHides() {
    SelectionHarness h;
    h.selectAll();
    QCOMPARE(h.selectedRows(), 192);
    // Hidden rows must leave the selection, or an action would edit memories that can't be seen in
    // the table.
    h.filter(QStringLiteral("ballad"));
    QCOMPARE(h.selectedRows(), 1);
    h.filter(QString());
    QCOMPARE(h.table()->model()->rowCount(), 192);
    QCOMPARE(h.selectedRows(), 1); // nothing unseen comes back selected
    // The count of one also switches the caption to the singular.
    QCOMPARE(h.act("relinkSelectedStyles")->text(),
             QStringLiteral("Relink styles of 1 selected memory to Floppy (FDD)"));
}

void SelectionEditsTest::answeringNoWritesNothing() {
    SelectionHarness h;
    const auto before = h.bytes();
    h.ctrlClick({"A11"});
    h.platform.setNextAnswer(false);
    // A11 is on ZIP and the target is the floppy, so there is something to change. The one
    // question counted below shows that the edit stopped at the answer and not earlier.
    h.act("relinkSelectedStyles")->trigger();
    QCOMPARE(h.platform.questions.size(), 1);
    QCOMPARE(byteDifferences(h.bytes(), before), std::string());
    // A refused edit must leave no step in the history and report no success.
    QVERIFY(!h.window.history().canUndo());
    QVERIFY(h.platform.messages.isEmpty());
}

void SelectionEditsTest::midiRelinkOfTheSelectionLeavesRecordsWithoutASongAlone() {
    UpsFixture fixture = mixedFixture();
    // The link of 5 differs from the floppy target, so only the missing song name can keep this
    // record from being changed.
    fixture.songName(20, "????????").midiLink(20, 5); // A35: no song, a midi link of ZIP
    SelectionHarness h;
    h.open(h.write("songless.ups", fixture));
    // Must come before the first bytes() call, which would otherwise read mixed.ups, a file this
    // edit never touches.
    h.path = QString::fromStdString((h.dir / "songless.ups").string());
    const auto before = h.bytes();
    h.ctrlClick({"A11", "A35", "A13"});
    QCOMPARE(h.selectedRows(), 3);
    h.platform.setNextAnswer(true);
    h.act("relinkSelectedMidis")->trigger();
    // Records 0 and 2, offsets 2363 and 3275. A35 would be at 2363 + 9120 = 11483 and must not
    // appear.
    const std::set<std::size_t> expected{kMidiLink, kMidiLink + kRecordSize * 2};
    QVERIFY(differsAt(before, h.bytes(), expected));
    // The caption counts the three selected memories, although bytes changed in two.
    QCOMPARE(h.caption("Undo"), QStringLiteral("Undo Midi's relink of 3 memories"));
}

void SelectionEditsTest::equalizerOfTheSelection() {
    SelectionHarness h;
    const auto before = h.bytes();
    h.ctrlClick({"A14", "A15"}); // records 3 and 4: L-Gain -12db and 12db
    // 0db differs from the gain of both records, so that byte has to change in each.
    h.choose("LGain", QStringLiteral("0db"));
    h.platform.setNextAnswer(true);
    h.act("equalizeSelected")->trigger();
    QVERIFY2(h.platform.questions.first().startsWith(QStringLiteral(
                 "Give 2 selected memories the equalizer 400Hz / 0db / 6kHz / -3db?")),
             qPrintable(h.platform.questions.first()));
    std::set<std::size_t> expected;
    // All four bytes must differ in both records: 3465 to 3468 for record 3 and 3921 to 3924 for
    // record 4.
    for (std::size_t r : {3, 4}) {
        for (std::size_t band = 0; band < 4; ++band) {
            expected.insert(kLowFreq + band + kRecordSize * r);
        }
    }
    QVERIFY(differsAt(before, h.bytes(), expected));
    QCOMPARE(h.caption("Undo"), QStringLiteral("Undo Equalizer of 2 memories"));
    QCOMPARE(h.platform.messages.last(), QStringLiteral("Equalizer settings changed in UPS file!"));
}

void SelectionEditsTest::selectsTheMemoriesLinkedToATarget() {
    SelectionHarness h;
    auto* menu = h.inMemories<QMenu>("selectLinkedToMenu");
    // Stands in for opening the menu, so its entries are brought up to date without a popup on the
    // screen.
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* entry : menu->actions()) {
        if (!entry->isSeparator()) {
            entries << entry->text();
        }
    }
    QCOMPARE(entries, (QStringList{QStringLiteral("Styles on ID3: 10 memories"),
                                   QStringLiteral("Styles on ZIP (ID5): 30 memories"),
                                   QStringLiteral("Songs on ID3: 3 memories"),
                                   QStringLiteral("Songs on ZIP (ID5): 12 memories")}));
    h.inMemories<QAction>("selectStylesOnID3")->trigger();
    QCOMPARE(h.selectedRows(), 10);
    QCOMPARE(h.act("relinkSelectedStyles")->text(),
             QStringLiteral("Relink styles of 10 selected memories to Floppy (FDD)"));

    // Under a filter, only the rows it shows.
    h.filter(QStringLiteral("sty3"));
    // The menu is announced again, as opening it under the new filter would do, before an entry is
    // looked up.
    emit menu->aboutToShow();
    h.inMemories<QAction>("selectStylesOnZIP")->trigger();
    // The ten ID3 rows (STY30 to STY39) were selected and are still shown, so a count of 1 also
    // proves that the entry replaces the selection instead of adding to it.
    QCOMPARE(h.selectedRows(), 1); // A14, STY3
}

void SelectionEditsTest::previewsTheEditOfTheSelection() {
    SelectionHarness h;
    h.click("ID3");
    // With nothing selected the entry can still be chosen, but it gives a hint and marks no row.
    h.previewOf("selectedStyles");
    QCOMPARE(h.preview(), QStringLiteral("Styles of the selected memories to ID3: select the "
                                         "memories to preview in the table first."));
    QVERIFY(h.markedRows().isEmpty());

    // A11 and A12 are on ZIP, A47 already on ID3 (record 30), A88 internal.
    h.ctrlClick({"A11", "A12", "A47", "A88"});
    // The same entry, found by the same key, now carries the count in its caption.
    QCOMPARE(h.inMemories<QComboBox>("previewChoice")->currentText(),
             QStringLiteral("Styles of the 4 selected memories to ID3"));
    QCOMPARE(h.preview(),
             QStringLiteral("Styles of the 4 selected memories to ID3 would change 2 of them"));
    QCOMPARE(h.markedRows(), (QStringList{"A11", "A12"}));

    h.previewOf("selectedMidis");
    QCOMPARE(h.preview(),
             QStringLiteral("Midi's of the 4 selected memories to ID3 would change 2 of them"));
    h.previewOf("selectedEqualizer");
    QCOMPARE(h.preview(),
             QStringLiteral("Equalizer of the 4 selected memories would change 2 of them"));
    // The other half of the selection: A11 and A12 already have the equalizer that is set, so they
    // stay unmarked.
    QCOMPARE(h.markedRows(), (QStringList{"A47", "A88"}));

    // The main window's own entries still preview all memories.
    h.previewOf("styles");
    // The four rows are still selected but don't narrow this preview. The 30 memories are those on
    // ZIP, as the ten on ID3 need no change.
    QCOMPARE(h.preview(), QStringLiteral("Styles to ID3 would change 30 memories and 111 Disk "
                                         "Link Styles"));
}

// The window with a selection previewed: no caption cut, the bar inside
// the window; a picture in $RELINKOR_SCREENSHOTS when set.
void SelectionEditsTest::screenshot() {
    SelectionHarness h;
    h.click("ID3");
    h.ctrlClick({"A11", "A12", "A47", "A48", "A51"});
    h.previewOf("selectedStyles");
    // Sizes are only settled once the window is on the screen, so the checks of its layout have to
    // wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(h.memories));
    QVERIFY(h.memories->rect().contains(h.inMemories<QWidget>("selectionBar")->geometry()));
    const QStringList cut = ui::clippedCaptions(*h.memories);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // An unset or empty variable skips the picture. The folder has to exist, since save() doesn't
    // create it and its failure fails the test.
    if (const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS"); !folder.isEmpty()) {
        QVERIFY(h.memories->grab().save(folder + QStringLiteral("/MemoriesWindowSelection.png")));
    }
}

// Defines main(), so this file becomes a program of its own. The moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SelectionEditsTest)
#include "SelectionEditsTest.moc"
