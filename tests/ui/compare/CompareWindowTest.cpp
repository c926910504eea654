// The compare window, alone and from the main window: what it shows, the
// selection and the take-over, undo, and a compare again when the open file
// changes.

#include "ui/compare/CompareWindow.h"

#include "tests/ui/main/MainWindowHarness.h"
#include "tests/ui/support/OpenedFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace relinkor::testing {

namespace {

/// A and B: A11's style link (ZIP in A, Floppy in B), A12's song link and
/// A13's L-Gain differ, and Disk Link Style 3's name; one byte before the
/// Disk Link Styles.
struct ComparedFiles {
    UpsFixture a;
    UpsFixture b;
    ComparedFiles() {
        // Link code 5 is shown as "ZIP (ID5)", 3 as "ID3" and 255 as "Floppy (FDD)" in the checks
        // below.
        a.externalStyle(0, "POP1", 5).song(1, "SONG1", 5).performanceName(2, "Ballad");
        // Record 4 is A15; its blank name tests how a memory without one is labelled.
        a.performanceName(4, "");
        // Copied once the common fields are set, so that the files differ only in what the next
        // lines change.
        b = a;
        // The style and song names are written again unchanged, so only the links differ: 5
        // against 255, and 5 against 3.
        b.externalStyle(0, "POP1", 255).song(1, "SONG1", 3).diskLinkStyleName(2, "ROCK");
        // Records start at byte 2097 and are 456 bytes long, so this is 2097 + 912 + 1 = 3010. The
        // fixture's 64 stands for 0db, hence 67 for 3db.
        b.bytes()[2097 + 456 * 2 + 1] = 67; // A13's L-Gain: 3db
        // Flipping a bit changes the byte whatever filler it holds.
        b.bytes()[100] ^= 1;
    }
};

QStringList column(QTableWidget* table, int c) {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) {
        // Needs an item in each cell of the column: item() returns null for a cell that was never
        // filled.
        texts << table->item(r, c)->text();
    }
    return texts;
}

QStringList titles(QTableWidget* table) {
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        texts << table->horizontalHeaderItem(c)->text();
    }
    return texts;
}

void selectRows(QTableWidget* table, std::initializer_list<int> rows) {
    table->clearSelection();
    for (const int row : rows) {
        // Adds the row to the selection through the model, as selectRow() may replace the rows
        // selected before it.
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

} // namespace

// The first three slots build the window directly, with a lambda in place of the take-over. The
// last three go through MainWindowHarness, where a take-over writes gig.ups and the result can be
// read back from disk. Each slot makes its own files and window, so none relies on another having
// run.
class CompareWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheDifferences();
    void oneFileTwice();
    void takeOverAsksAndKeepsToTheSelection();
    void takeOverFromTheMainWindowAndUndo();
    void otherFileChangedSinceTheCompare();
    void compareWithABackup();
};

// Compares once and reads the labels and tables by object name, then switches between the
// differing memories and all of them.
void CompareWindowTest::showsTheDifferences() {
    TempDir dir;
    ComparedFiles files;
    OpenedFixture a(files.a);
    files.b.writeTo(dir / "gig-old.ups");
    ScriptedPlatformTools platform;
    ui::CompareWindow window(platform, a.file,
                             [](const TakeOverRequest&, const auto&) { return false; });
    window.compareWith(dir / "gig-old.ups");

    QCOMPARE(window.windowTitle(), QStringLiteral("Compare \u2014 gig.ups with gig-old.ups"));
    // A11, A12 and A13 differ in one field each, which gives the three counts of 1; byte 100 is
    // the other byte.
    QCOMPARE(window.findChild<QLabel*>("compareSummary")->text(),
             QStringLiteral("3 memories differ (styles 1, midis 1, equalizer 1); 1 Disk Link "
                            "Style; 1 other byte"));
    auto* memories = window.findChild<QTableWidget*>("compareMemories");
    // Only fields that differ in some memory get a column: the tempos are equal, so there is none
    // for them.
    QCOMPARE(titles(memories), (QStringList{"Memory", "Style link", "Midi link", "L-Gain"}));
    // Each memory with its performance name in the open file.
    QCOMPARE(column(memories, 0), (QStringList{"A11 PERF001", "A12 PERF002", "A13 Ballad"}));
    // The open file's value stands left of the arrow, the other file's value right of it.
    QCOMPARE(memories->item(0, 1)->text(), QStringLiteral("ZIP (ID5) \u2192 Floppy (FDD)"));
    QCOMPARE(memories->item(1, 2)->text(), QStringLiteral("ZIP (ID5) \u2192 ID3"));
    QCOMPARE(memories->item(2, 3)->text(), QStringLiteral("0db \u2192 3db"));
    // A11 has the same L-Gain in both files: its cell exists but is blank.
    QCOMPARE(memories->item(0, 3)->text(), QString());
    auto* entries = window.findChild<QTableWidget*>("compareDiskLinkStyles");
    QCOMPARE(titles(entries), (QStringList{"No.", "Style"}));
    // A screen reader names each table.
    QCOMPARE(memories->accessibleName(), QStringLiteral("Memories"));
    QCOMPARE(entries->accessibleName(), QStringLiteral("Disk Link Styles"));
    QCOMPARE(column(entries, 1), (QStringList{"DLS003 \u2192 ROCK"}));
    QCOMPARE(window.findChild<QLabel*>("compareRegions")->text(),
             QStringLiteral("Other bytes: bytes 12\u2013608: 1 differ"));

    window.findChild<QCheckBox*>("showAllMemories")->setChecked(true);
    // With equal memories listed too, the row number is the record number, so row 3 is A14.
    QCOMPARE(memories->rowCount(), 192);
    QCOMPARE(memories->item(3, 0)->text(), QStringLiteral("A14 PERF004"));
    QCOMPARE(memories->item(4, 0)->text(), QStringLiteral("A15")); // it has no name
    window.findChild<QCheckBox*>("showAllMemories")->setChecked(false);
    QCOMPARE(memories->rowCount(), 3);

    window.resize(900, 420);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.grab().save(QString::fromStdString((dir / "compare.png").string()));
    // The picture above goes with the temporary folder; a copy outlasts the test only when this
    // variable names a folder.
    if (const QByteArray keep = qgetenv("RELINKOR_SCREENSHOTS"); !keep.isEmpty()) {
        window.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/compare-window.png"));
    }
}

// Compares the open file with itself, then with a path where no file was written. The row and
// button checks at the end apply to that second state.
void CompareWindowTest::oneFileTwice() {
    TempDir dir;
    // Braces are needed: with parentheses around UpsFixture() this line would declare a function.
    OpenedFixture a{UpsFixture()};
    ScriptedPlatformTools platform;
    ui::CompareWindow window(platform, a.file,
                             [](const TakeOverRequest&, const auto&) { return false; });
    window.compareWith(a.path());
    QCOMPARE(window.findChild<QLabel*>("compareSummary")->text(),
             QStringLiteral("The two files are the same file."));
    // A file's name in the summary is shown as it is, never as markup.
    window.compareWith(dir / "<i>none.ups");
    QCOMPARE(window.findChild<QLabel*>("compareSummary")->textFormat(), Qt::PlainText);
    QVERIFY(window.findChild<QLabel*>("compareSummary")
                ->text()
                .contains(QStringLiteral("<i>none.ups")));
    QCOMPARE(window.findChild<QTableWidget*>("compareMemories")->rowCount(), 0);
    // Showing all memories must not bring up 192 rows when there is no comparison to show.
    window.findChild<QCheckBox*>("showAllMemories")->setChecked(true);
    QCOMPARE(window.findChild<QTableWidget*>("compareMemories")->rowCount(), 0);
    QVERIFY(!window.findChild<QPushButton*>("takeOver")->isEnabled());
}

// Clicks twice on the same selection, first declining and then accepting. The answers are queued
// before each click, in the order in which the questions come.
void CompareWindowTest::takeOverAsksAndKeepsToTheSelection() {
    TempDir dir;
    ComparedFiles files;
    files.b.externalStyle(0, "ROCK", 255); // A11 names another style in B
    OpenedFixture a(files.a);
    files.b.writeTo(dir / "gig-old.ups");
    ScriptedPlatformTools platform;
    std::vector<TakeOverRequest> requests;
    ui::CompareWindow window(platform, a.file,
                             [&](const TakeOverRequest& request, const auto& compared) {
                                 // Recorded before the result is worked out, so the checks can
                                 // tell whether a take-over was requested at all and with which
                                 // options.
                                 requests.push_back(request);
                                 // True only if the window hands over exactly the bytes that were
                                 // written to gig-old.ups.
                                 return compared == files.b.bytes();
                             });
    window.compareWith(dir / "gig-old.ups");
    auto* memories = window.findChild<QTableWidget*>("compareMemories");
    auto* button = window.findChild<QPushButton*>("takeOver");
    // Nothing is selected yet, so there is nothing to take over.
    QVERIFY(!button->isEnabled());

    selectRows(memories, {0, 2}); // A11 and A13
    QCOMPARE(button->text(), QStringLiteral("Take over style links / midi links / equalizer of 2 "
                                            "selected memories from gig-old.ups"));
    window.findChild<QCheckBox*>("takeOverMidis")->setChecked(false);
    QCOMPARE(button->text(), QStringLiteral("Take over style links / equalizer of 2 selected "
                                            "memories from gig-old.ups"));

    // Declined: nothing is taken over.
    platform.setNextAnswer(false); // leave A11's link, whose names differ
    platform.setNextAnswer(false); // and cancel the take-over
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(requests.empty());
    // One question is about the link whose style names differ, the other about the take-over as a
    // whole.
    QCOMPARE(platform.questions.size(), 2);
    QVERIFY(platform.questions[0].startsWith(QStringLiteral("In 1 of the links")));
    // The first "no" leaves only A11's link out: A13's L-Gain is still offered, and the details
    // say what was skipped and why.
    QCOMPARE(platform.questionDetails[1],
             QStringLiteral("A13 L-Gain 0db -> 3db\nNot taken over: A11 style link: the two "
                            "memories name other styles"));

    platform.setNextAnswer(true); // take A11's link over too
    platform.setNextAnswer(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(requests.size(), 1u);
    QVERIFY(requests[0].evenIfNamesDiffer);
    // The unticked midis box reaches the request as well as the button's text.
    QVERIFY(requests[0].fields.styles && !requests[0].fields.midis && requests[0].fields.equalizer);
    QCOMPARE(requests[0].scope.recordCount(), 2u);
    QVERIFY(requests[0].scope.holdsRecord(0) && requests[0].scope.holdsRecord(2));
    // Questions pile up over both clicks, so the second click's are at 2 and 3. The two fields are
    // A11's style link and A13's L-Gain.
    QCOMPARE(platform.questions[3],
             QStringLiteral("Take over from gig-old.ups, 2 memories: change 2 fields into "
                            "gig.ups?"));
}

// Compares the whole of gig.ups with the expected bytes after the take-over and again after undo,
// so that a stray write anywhere in the file would show.
void CompareWindowTest::takeOverFromTheMainWindowAndUndo() {
    MainWindowHarness h;
    ComparedFiles files;
    const QString a = h.write("gig.ups", files.a);
    const QString b = h.write("gig-old.ups", files.b);
    // Comparing needs an open file, so the action is off until one is opened.
    QVERIFY(!h.action("Compare")->isEnabled());
    h.open(a);
    QVERIFY(h.action("Compare")->isEnabled());
    // Queued before the action runs, which takes it as the file to compare with.
    h.platform.setNextFileName(b);
    h.action("Compare")->trigger();
    auto* window = h.window.findChild<ui::CompareWindow*>("frmCompare");
    QVERIFY(window && window->isVisible());
    auto* memories = window->findChild<QTableWidget*>("compareMemories");
    QCOMPARE(memories->rowCount(), 3);

    selectRows(memories, {0}); // A11
    h.platform.setNextAnswer(true);
    QTest::mouseClick(window->findChild<QPushButton*>("takeOver"), Qt::LeftButton);
    const auto written = readAllBytes(h.dir / "gig.ups");
    auto expected = files.a.bytes();
    // A11 is the first record, so its style link is byte 2097 + 267 = 2364; 255 is the code it has
    // in B.
    expected[2097 + 267] = 255; // A11's style link, and nothing else
    QVERIFY(written == expected);
    QCOMPARE(h.platform.messages.last(), QStringLiteral("Take over from gig-old.ups, 1 memory."));
    // The open file changed: the window compared again.
    QCOMPARE(column(memories, 0), (QStringList{"A12 PERF002", "A13 Ballad"}));
    // The ampersand marks the menu's shortcut letter; the rest is the message above without its
    // full stop.
    QCOMPARE(h.action("Undo")->text(),
             QStringLiteral("&Undo Take over from gig-old.ups, 1 memory"));

    h.action("Undo")->trigger();
    // Undo has to bring back the file byte for byte, and A11 then differs from the other file
    // again.
    QVERIFY(readAllBytes(h.dir / "gig.ups") == files.a.bytes());
    // Each memory with its performance name in the open file.
    QCOMPARE(column(memories, 0), (QStringList{"A11 PERF001", "A12 PERF002", "A13 Ballad"}));
}

// Rewrites the other file between the compare and the take-over. The window must then refuse,
// since the differences it shows no longer match the file.
void CompareWindowTest::otherFileChangedSinceTheCompare() {
    MainWindowHarness h;
    ComparedFiles files;
    const QString a = h.write("gig.ups", files.a);
    const QString b = h.write("gig-old.ups", files.b);
    h.open(a);
    h.platform.setNextFileName(b);
    h.action("Compare")->trigger();
    auto* window = h.window.findChild<ui::CompareWindow*>("frmCompare");
    auto* memories = window->findChild<QTableWidget*>("compareMemories");
    selectRows(memories, {0});
    UpsFixture changed = files.b;
    // Record 5 is A16, whose tempo goes from 120 to 99.
    changed.tempo(5, 99).writeTo(h.dir / "gig-old.ups"); // after the compare
    // The user agrees, so it is the changed file that stops the take-over and not a declined
    // question.
    h.platform.setNextAnswer(true);
    QTest::mouseClick(window->findChild<QPushButton*>("takeOver"), Qt::LeftButton);

    QVERIFY(readAllBytes(h.dir / "gig.ups") == files.a.bytes());
    QVERIFY(h.platform.messages.last().startsWith(
        QStringLiteral("gig-old.ups has changed since the files were compared")));
    // Compared again: A16's tempo now differs too.
    QCOMPARE(column(memories, 0),
             (QStringList{"A11 PERF001", "A12 PERF002", "A13 Ballad", "A16 PERF006"}));
}

// Takes over one link first to get a backup, then compares the open file with that backup through
// the restore dialog.
void CompareWindowTest::compareWithABackup() {
    MainWindowHarness h;
    ComparedFiles files;
    h.open(h.write("gig.ups", files.a));
    // A change saves the file as it was into the backups.
    h.platform.setNextFileName(h.write("gig-old.ups", files.b));
    h.action("Compare")->trigger();
    auto* window = h.window.findChild<ui::CompareWindow*>("frmCompare");
    selectRows(window->findChild<QTableWidget*>("compareMemories"), {0});
    h.platform.setNextAnswer(true);
    QTest::mouseClick(window->findChild<QPushButton*>("takeOver"), Qt::LeftButton);

    QString title;
    QString accept;
    // Set up before the action that opens the dialog. The texts are copied out, so that they can
    // be checked once the dialog has gone.
    whenRestoreDialogShows([&](ui::RestoreDialog& dialog) {
        title = dialog.windowTitle();
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups"));
        auto* compare = dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore"));
        // A failed check here returns from the lambda only; the test itself goes on.
        QVERIFY(list && compare);
        accept = compare->text();
        list->selectRow(0);
        QTest::mouseClick(compare, Qt::LeftButton);
    });
    h.action("CompareBackup")->trigger();
    QCOMPARE(title, QStringLiteral("Compare with backup"));
    QCOMPARE(accept, QStringLiteral("Compare"));
    // The window found earlier is used again for the backup. Only the start of its title is
    // checked, up to where the backup's name follows.
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Compare \u2014 gig.ups with ")));
    // The backup holds the file as it was before the take-over: A11's link.
    auto* memories = window->findChild<QTableWidget*>("compareMemories");
    QCOMPARE(column(memories, 0), (QStringList{"A11 PERF001"}));
    // The direction is reversed from the first compare: the open file now has 255 and the backup
    // still has 5. A12 and A13 are equal, since both sides come from gig.ups.
    QCOMPARE(memories->item(0, 1)->text(), QStringLiteral("Floppy (FDD) \u2192 ZIP (ID5)"));
}

} // namespace relinkor::testing

// Supplies main() and runs the private slots in the order they are declared. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(relinkor::testing::CompareWindowTest)
#include "CompareWindowTest.moc"
