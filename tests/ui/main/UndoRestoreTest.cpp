// Taking changes back in the main window: the Edit menu's Undo and Redo, the
// reload after them, the history's end at Close and at another file, the
// question when a change cannot be backed up, and "Restore from backup...".

#include "core/backups/BackupStore.h"
#include "core/files/FileLock.h"
#include "core/files/FileSystem.h"
#include "core/format/UpsLayout.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/CutShortChange.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/restore/BackupTimes.h"
#include "ui/restore/RestoreDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

using namespace relinkor;
using namespace relinkor::testing;
namespace L = relinkor::layout;
namespace fs = std::filesystem;

namespace {

// Runs a real main window on a temporary UPS file and checks undo, redo and restore by the
// captions, the messages and the bytes on disk. A test builds an OpenWindow, which writes and
// opens song.ups and chooses ID2, then makes edits by step or click and compares the file with a
// copy of its bytes taken earlier. Dialog answers, file names and restore dialog handlers must be
// set before the action that needs them, since the dialog comes up inside that call. Some tests
// also replace the file, hold its lock, change the mount table or make a write fail, to reach the
// refusals and the rescue of a lost file.
fs::path pathOf(const QString& path) {
    return fs::path(path.toStdString());
}

void overwrite(const fs::path& path, std::size_t offset, std::uint8_t value) {
    // Opening for both reading and writing keeps the other bytes; opening for writing alone would
    // empty the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.put(static_cast<char>(value));
}

/// A window with a file open whose styles and songs both change with ID2
/// chosen: styles on the floppy, songs on ZIP. "savEQ" gives every record
/// 12db as low gain (record 0 has 5db, the others no equalizer at all).
struct OpenWindow : MainWindowHarness {
    // Holds the data folder in which this window's backups are kept, so the counts of backups in a
    // test concern its own edits.
    ScopedDataHome home;
    QString path;
    // Taken from a new fixture, not read back from the file, so it stays the reference for "as
    // before any edit" whatever the test writes.
    std::vector<std::uint8_t> original = floppyFixture().bytes();

    OpenWindow() {
        path = write("song.ups", floppyFixture());
        open(path);
        click("ID2");
    }
    // Reads the file anew at each call, so a comparison shows what is on disk and not what the
    // window holds.
    std::vector<std::uint8_t> bytes() { return readAllBytes(pathOf(path)); }
    // The newest backup comes first, as the restore dialog lists them: entry 0 is the state before
    // the last change, the last entry the state before the first one.
    std::vector<BackupEntry> backups() {
        return BackupStore(home.backupsRoot()).list(pathOf(path));
    }
    /// "savStyle", "savMidi", "savEQ" click the button; "undo", "redo" trigger the entry.
    void step(const QString& what) {
        if (what == QLatin1String("undo")) {
            action("Undo")->trigger();
        } else if (what == QLatin1String("redo")) {
            action("Redo")->trigger();
        } else {
            // The equalizer button writes the chosen gain, so one is chosen first. The relink
            // buttons use ID2, which the constructor has chosen.
            if (what == QLatin1String("savEQ")) {
                choose("LGain", QStringLiteral("12db"));
            }
            click(what.toLatin1().constData());
        }
    }
};

} // namespace

// Slots ending in _data only fill the table for the slot of the same name. A row builds its own
// OpenWindow, so no history or backup passes from one row to another.
class UndoRestoreTest : public QObject {
    Q_OBJECT

private slots:
    void captionsAndEnablingFollowTheHistory_data();
    void captionsAndEnablingFollowTheHistory();
    void undoReloadsTheFile();
    void everyShortcutOfThePlatform_data();
    void everyShortcutOfThePlatform();
    void undoFromThePerformanceMemoriesWindow();
    void historyEndsWithTheFile_data();
    void historyEndsWithTheFile();
    void reportsWhatWasTakenBack_data();
    void reportsWhatWasTakenBack();
    void undoOfBytesChangedElsewhereWritesNothing();
    void undoIntoAnotherFileOfTheNameWritesNothing_data();
    void undoIntoAnotherFileOfTheNameWritesNothing();
    void restoreOfAnotherFilesCopyIsAsked_data();
    void aDamagedFileIsRescuedAfterItsOpenFails_data();
    void aDamagedFileIsRescuedAfterItsOpenFails();
    void restoreWithNoFileOpenRescuesAFileThatIsGone();
    void aFileDeletedFromAnOrdinaryFolderIsRescuedWithoutAsking();
    void openingAFileWithAChangeCutShortSaysSo();
    void aChangeWrittenInPartOffersItsCopyAtOnce();
    void aWaitForAnotherProgramsLockIsShown();
    void restoreOfAnotherFilesCopyIsAsked();
    void changeWithoutABackupIsAsked_data();
    void changeWithoutABackupIsAsked();
    void restoreDialogListsAndRestores();
    void restoreDialogCancelled();
    void restoreWithoutBackups();
};

void UndoRestoreTest::captionsAndEnablingFollowTheHistory_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("undo"); // the caption; "Undo" alone is disabled
    QTest::addColumn<QString>("redo");
    QTest::addColumn<bool>("original"); // the file holds its first bytes again

    QTest::newRow("nothing changed yet") << QStringList() << "Undo"
                                         << "Redo" << true;
    QTest::newRow("a style relink") << QStringList{"savStyle"} << "Undo Styles relink"
                                    << "Redo" << false;
    QTest::newRow("a midi relink after it")
        << QStringList{"savStyle", "savMidi"} << "Undo Midi's relink"
        << "Redo" << false;
    // Undoing the equalizer moves it to the redo side: Undo now names the change before it, Redo
    // the one just taken back. The two relinks are still in the file, so it differs from the
    // original.
    QTest::newRow("three edits, the last undone")
        << QStringList{"savStyle", "savMidi", "savEQ", "undo"} << "Undo Midi's relink"
        << "Redo Equalizer" << false;
    QTest::newRow("three edits, all undone")
        << QStringList{"savStyle", "savMidi", "savEQ", "undo", "undo", "undo"} << "Undo"
        << "Redo Styles relink" << true;
    // Redo goes forward from the oldest change: the style relink is made again and becomes the
    // next to undo, and the Midi's relink is the next to redo.
    QTest::newRow("all undone, one redone")
        << QStringList{"savStyle", "savMidi", "savEQ", "undo", "undo", "undo", "redo"}
        << "Undo Styles relink"
        << "Redo Midi's relink" << false;
    // The undone Midi's relink could be redone until the equalizer was written; a new edit drops
    // it, and Redo is left without a name.
    QTest::newRow("a new edit ends the redos")
        << QStringList{"savStyle", "savMidi", "undo", "savEQ"} << "Undo Equalizer"
        << "Redo" << false;
}

void UndoRestoreTest::captionsAndEnablingFollowTheHistory() {
    QFETCH(QStringList, steps);
    QFETCH(QString, undo);
    QFETCH(QString, redo);
    QFETCH(bool, original);
    OpenWindow h;
    for (const QString& step : steps) {
        h.step(step);
    }
    QCOMPARE(h.caption("Undo"), undo);
    // A caption without a change's name stands for an empty side of the history, so the expected
    // enabling follows from the caption.
    QCOMPARE(h.action("Undo")->isEnabled(), undo != QLatin1String("Undo"));
    QCOMPARE(h.caption("Redo"), redo);
    QCOMPARE(h.action("Redo")->isEnabled(), redo != QLatin1String("Redo"));
    // byteDifferences gives an empty text for equal bytes. Comparing the result with the flag also
    // makes the rows with false fail when the file has not changed at all.
    QCOMPARE(byteDifferences(h.bytes(), h.original) == "", original);
}

void UndoRestoreTest::undoReloadsTheFile() {
    OpenWindow h;
    h.click("savStyle");
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to ID2"));
    // The copy form can be opened while the styles are on the floppy and not after the relink to
    // ID2, so its enabling shows whether the window was really reloaded.
    QVERIFY(!h.enabled("OpenCpyForm"));
    // Pictures of the menus are saved only when this variable names a folder; no check depends on
    // them.
    const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS");
    if (!folder.isEmpty()) {
        for (const char* menu : {"Filer", "Edit"}) {
            h.find<QMenu>(menu)->grab().save(folder + "/menu-" + menu + ".png");
        }
    }
    h.step("savEQ");
    QCOMPARE(h.listText("LGain"), QStringLiteral("12db"));
    h.choose("LGain", QStringLiteral("-7db")); // pending, never written

    h.action("Undo")->trigger();                           // the equalizer
    QCOMPARE(h.listText("LGain"), QStringLiteral("-7db")); // the choice is kept
    // After the undo memory A11 holds 5db again, its value in the fixture, while the list still
    // shows the pending -7db. The tool tip names both, so the user sees that the choice is not in
    // the file.
    QCOMPARE(h.find<QComboBox>("LGain")->toolTip(),
             QStringLiteral("Chosen: -7db; memory A11 holds 5db"));
    h.action("Undo")->trigger(); // the style relink
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
    QVERIFY(h.enabled("OpenCpyForm"));
    h.action("Redo")->trigger();
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to ID2"));
    QVERIFY(!h.enabled("OpenCpyForm"));

    // Each undo and redo was backed up like an edit: the two edits' and three more.
    QCOMPARE(h.backups().size(), std::size_t(5));
}

// A platform may have more than one key for Undo and Redo (Ctrl+Y and
// Ctrl+Shift+Z); each of them takes the change back or makes it again.
void UndoRestoreTest::everyShortcutOfThePlatform_data() {
    QTest::addColumn<bool>("undo");
    QTest::addColumn<QKeySequence>("keys");
    for (const bool undo : {true, false}) {
        // The rows come from the platform the test runs on, so their number differs between
        // platforms.
        const auto bindings =
            QKeySequence::keyBindings(undo ? QKeySequence::Undo : QKeySequence::Redo);
        for (const QKeySequence& keys : bindings) {
            // The portable form names the keys the same way in any language; it is part of the
            // row's name, which tells which key failed.
            const QString name = (undo ? QStringLiteral("Undo ") : QStringLiteral("Redo ")) +
                                 keys.toString(QKeySequence::PortableText);
            QTest::newRow(qPrintable(name)) << undo << keys;
        }
    }
}

void UndoRestoreTest::everyShortcutOfThePlatform() {
    QFETCH(bool, undo);
    QFETCH(QKeySequence, keys);
    OpenWindow h;
    h.click("savStyle");
    // Redo needs something taken back, so for its keys the style relink is undone through the menu
    // first.
    if (!undo) {
        h.action("Undo")->trigger();
    }
    // Shortcuts reach a window only while it is the active one, and the test gives no real focus
    // by itself.
    QApplication::setActiveWindow(&h.window);
    QTest::keySequence(&h.window, keys);
    QCOMPARE(h.caption("Undo"), undo ? QStringLiteral("Undo") : "Undo Styles relink");
    QCOMPARE(h.caption("Redo"), undo ? QStringLiteral("Redo Styles relink") : "Redo");
}

void UndoRestoreTest::undoFromThePerformanceMemoriesWindow() {
    OpenWindow h;
    h.click("savStyle");
    h.action("OpenFrmMemories")->trigger();
    // The window is looked up among the main window's children, by object name, after the menu
    // entry has opened it.
    auto* memories = h.window.findChild<QWidget*>(QStringLiteral("frmMemories"));
    QVERIFY(memories != nullptr);
    auto* table = memories->findChild<QWidget*>(QStringLiteral("memoriesTable"));
    QApplication::setActiveWindow(memories);
    table->setFocus();
    // The keys go to the table in the other window, yet they must undo the change in the main
    // window's history.
    QTest::keySequence(table, QKeySequence::Undo);
    QCOMPARE(byteDifferences(h.bytes(), h.original), "");
    QCOMPARE(h.caption("Redo"), QStringLiteral("Redo Styles relink"));
    QTest::keySequence(table, QKeySequence::Redo);
    QCOMPARE(h.caption("Undo"), QStringLiteral("Undo Styles relink"));

    // In the filter field the keys undo the typing, not the file.
    auto* filter = memories->findChild<QLineEdit*>(QStringLiteral("memoriesFilter"));
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("ID"));
    QTest::keySequence(filter, QKeySequence::Undo);
    // The caption still offers the style relink, so the key press did not touch the file.
    QCOMPARE(h.caption("Undo"), QStringLiteral("Undo Styles relink"));
}

void UndoRestoreTest::historyEndsWithTheFile_data() {
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Close") << "close" << false;
    QTest::newRow("another file opened") << "other" << false;
    // Choosing a file that cannot be opened still ends the history of the one before it.
    QTest::newRow("a file that is no UPS file chosen") << "bad" << false;
    QTest::newRow("the open dialog cancelled") << "cancel" << true;
    // Choosing the open file again counts as a reload: both sides of the history stay.
    QTest::newRow("the same file chosen again") << "same" << true;
}

void UndoRestoreTest::historyEndsWithTheFile() {
    QFETCH(QString, then);
    QFETCH(bool, kept);
    OpenWindow h;
    // The order decides the captions checked below: after one undo the Midi's relink is left to
    // undo and the style relink is left to redo.
    h.click("savMidi");
    h.click("savStyle");
    h.action("Undo")->trigger(); // something to undo and something to redo
    QVERIFY(h.action("Undo")->isEnabled() && h.action("Redo")->isEnabled());

    if (then == "close") {
        h.action("Close")->trigger();
    } else if (then == "other") {
        h.open(h.write("other.ups", floppyFixture()));
    } else if (then == "bad") {
        UpsFixture bad;
        // Changing the first byte is enough for the file to be refused as no UPS file.
        bad.bytes()[0] = 'X';
        h.open(h.write("bad.ups", bad));
    } else if (then == "cancel") {
        // An empty name is what a cancelled open dialog gives.
        h.open(QString());
    } else {
        h.open(h.path);
    }

    QCOMPARE(h.action("Undo")->isEnabled(), kept);
    QCOMPARE(h.action("Redo")->isEnabled(), kept);
    QCOMPARE(h.caption("Undo"), kept ? QStringLiteral("Undo Midi's relink") : "Undo");
    QCOMPARE(h.caption("Redo"), kept ? QStringLiteral("Redo Styles relink") : "Redo");
    QVERIFY(h.action("Restore")->isEnabled()); // with no file open too
}

// The report names the change taken back or made again, not the one that the menu would offer
// next.
void UndoRestoreTest::reportsWhatWasTakenBack_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("report");
    QTest::newRow("undo") << QStringList{"savStyle", "undo"}
                          << "Undone: Styles relink. song.ups holds again what it held before.";
    QTest::newRow("undo of the equalizer")
        << QStringList{"savStyle", "savEQ", "undo"}
        << "Undone: Equalizer. song.ups holds again what it held before.";
    QTest::newRow("redo") << QStringList{"savMidi", "undo", "redo"}
                          << "Redone: Midi's relink. song.ups holds again what the change wrote.";
}

void UndoRestoreTest::reportsWhatWasTakenBack() {
    QFETCH(QStringList, steps);
    QFETCH(QString, report);
    OpenWindow h;
    for (const QString& step : steps) {
        h.step(step);
    }
    // The steps leave messages of their own, so the report is the last one, and the first belongs
    // to an edit.
    QCOMPARE(h.platform.messages.last(), report);
    QCOMPARE(h.platform.messageIcons.last(), ui::MessageIcon::Information);
    // The edits' own messages stay as they were: no icon.
    QCOMPARE(h.platform.messageIcons.first(), ui::MessageIcon::None);
}

void UndoRestoreTest::undoOfBytesChangedElsewhereWritesNothing() {
    OpenWindow h;
    h.click("savStyle");
    // Records count from 0 and the memories from A11, so record 3 is the A14 named in the message.
    const std::size_t offset = fieldOffset(FieldId::StyleLink, 3);
    overwrite(pathOf(h.path), offset, 6); // another program relinks one style
    // Taken after the other program's change: equal bytes at the end show that neither that change
    // nor the nine other relinks were touched.
    const auto before = h.bytes();
    const int messages = h.platform.messages.size();

    h.action("Undo")->trigger();

    // Exactly one message: the refusal is told once and no report of success follows it.
    QCOMPARE(h.platform.messages.size(), messages + 1);
    QVERIFY2(h.platform.messages.last().startsWith(
                 QStringLiteral("song.ups was changed by another program: the style link of A14 ")),
             qPrintable(h.platform.messages.last()));
    QVERIFY(h.platform.messages.last().endsWith(QStringLiteral("Nothing was written.")));
    QCOMPARE(h.platform.messageIcons.last(), ui::MessageIcon::Warning); // a refusal
    QCOMPARE(byteDifferences(h.bytes(), before), "");
    // A refused undo stays in the history and can be tried again.
    QCOMPARE(h.caption("Undo"), QStringLiteral("Undo Styles relink"));
    // the window shows the file as it is, the other program's change included
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Mixed ID's"));
}

void UndoRestoreTest::undoIntoAnotherFileOfTheNameWritesNothing_data() {
    QTest::addColumn<bool>("renamedOver"); // a new file renamed over the path, else copied into it
    QTest::newRow("another gig copied over the file") << false;
    QTest::newRow("another gig renamed over the path") << true;
}

void UndoRestoreTest::undoIntoAnotherFileOfTheNameWritesNothing() {
    QFETCH(bool, renamedOver);
    OpenWindow h;
    h.step("savEQ");
    // Another gig whose equalizers happen to hold the values just written:
    // every byte the change wrote is as it left it, another name is not.
    std::vector<std::uint8_t> other = h.bytes();
    // Flipping one bit makes the byte differ whatever it was. It lies in a performance name, which
    // the equalizer change did not write, so a check of the written bytes alone would find
    // nothing.
    other.at(fieldOffset(FieldId::Performance, 7)) ^= 0x01;
    if (renamedOver) {
        // The new file takes over the path, so the path now leads to a different file on disk; the
        // other branch changes the contents of the same one.
        const fs::path fresh = pathOf(h.path + ".new");
        writeAllBytes(fresh, other);
        fs::rename(fresh, pathOf(h.path));
    } else {
        // Opened for reading too, so the file is not emptied first and stays the same file while
        // its bytes are replaced.
        std::ofstream(pathOf(h.path), std::ios::binary | std::ios::in | std::ios::out)
            .write(reinterpret_cast<const char*>(other.data()),
                   static_cast<std::streamsize>(other.size()));
    }
    const int messages = h.platform.messages.size();

    h.action("Undo")->trigger();

    QCOMPARE(h.platform.messages.size(), messages + 1);
    QCOMPARE(h.platform.messages.last(),
             QStringLiteral("song.ups is no longer the file this change was made to (it was "
                            "replaced or changed elsewhere): nothing was written. File > Restore "
                            "from backup... lists its copies."));
    // Equal to the other gig's bytes: the undo did not put back even the equalizers that matched.
    QCOMPARE(byteDifferences(h.bytes(), other), "");
}

void UndoRestoreTest::restoreOfAnotherFilesCopyIsAsked_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes restores the other file's copy") << true;
    QTest::newRow("No leaves the file as it is") << false;
}

void UndoRestoreTest::restoreOfAnotherFilesCopyIsAsked() {
    QFETCH(bool, yes);
    OpenWindow h;
    h.click("savStyle"); // its copy holds the first disk's file
    // Another disk of the same name is mounted in its place.
    UpsFixture otherDisk;
    otherDisk.externalStyle(0, "OTHER", 5);
    writeAllBytes(pathOf(h.path), otherDisk.bytes());
    // Filled inside the dialog's handler and checked after the trigger; it stays empty, and the
    // size check fails, if the dialog never came up.
    QStringList marks;
    // The handler captures by reference and runs during the trigger below, while these locals
    // still exist.
    whenRestoreDialogShows([&](ui::RestoreDialog& dialog) {
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups"));
        auto* restore = dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore"));
        // In the lambda a failed QVERIFY leaves only the handler, not the test; it keeps the lines
        // after it from using a null pointer.
        QVERIFY(list && restore);
        for (int i = 0; i < list->rowCount(); ++i) {
            marks << list->item(i, ui::RestoreDialog::Whose)->text();
        }
        list->selectRow(0);
        QTest::mouseClick(restore, Qt::LeftButton);
    });
    h.platform.setNextAnswer(yes);
    // Counted just before the trigger, so that exactly one new question can be asserted.
    const int questions = h.platform.questions.size();

    h.action("Restore")->trigger();

    QCOMPARE(marks.size(), 1);
    QVERIFY2(marks[0].startsWith(QStringLiteral("another file's copy")), qPrintable(marks[0]));
    QCOMPARE(h.platform.questions.size(), questions + 1);
    QCOMPARE(h.platform.questions.last(),
             QStringLiteral("song.ups now holds other memories than this backup was taken from "
                            "(another disk of the same name, or a change made elsewhere); "
                            "restoring replaces all of them."));
    QCOMPARE(h.platform.answersOffered.last(), QStringLiteral("Yes|No"));
    // Yes gives the bytes from before the style relink, since the backup was taken before that
    // edit; No leaves the other disk's file untouched.
    QCOMPARE(byteDifferences(h.bytes(), yes ? h.original : otherDisk.bytes()), "");
}

void UndoRestoreTest::aDamagedFileIsRescuedAfterItsOpenFails_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message"); // the start of the open's own message box
    QTest::newRow("cut short") << "truncated"
                               << "song.ups is an incomplete UPS file";
    QTest::newRow("another signature") << "signature"
                                       << "This is not a Zarnu UPS-file!";
    // An empty file has no signature to read, so it gets the same message as a wrong one, not the
    // one for an incomplete file.
    QTest::newRow("emptied") << "empty"
                             << "This is not a Zarnu UPS-file!";
    QTest::newRow("deleted") << "deleted"
                             << "Cannot open song.ups";
}

/// Chooses the newest backup in the next Restore from backup dialog.
void chooseNewestBackup() {
    // This only sets the handler, so it must be called before the action that opens the dialog.
    // The list has the newest backup in row 0.
    whenRestoreDialogShows([](ui::RestoreDialog& dialog) {
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups"));
        auto* restore = dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore"));
        QVERIFY(list && restore);
        list->selectRow(0);
        QTest::mouseClick(restore, Qt::LeftButton);
    });
}

void damage(const fs::path& path, const QString& how) {
    if (how == "deleted") {
        fs::remove(path);
    } else if (how == "empty") {
        // The file stays in place with no bytes, unlike the deleted case, where the path itself is
        // gone.
        fs::resize_file(path, 0);
    } else if (how == "truncated") {
        fs::resize_file(path, fs::file_size(path) / 2);
    } else {
        // Reached for "signature": only the first byte changes, and the length stays right.
        overwrite(path, 0, 'X');
    }
}

void UndoRestoreTest::aDamagedFileIsRescuedAfterItsOpenFails() {
    // This local hides the function of the same name, so the call below needs the leading "::".
    QFETCH(QString, damage);
    QFETCH(QString, message);
    OpenWindow h;
    h.click("savStyle"); // a backup of the file as it first was
    h.action("Close")->trigger();
    // The file beside it keeps the folder from being empty in the "deleted" row. An empty folder
    // is a case of its own, covered by restoreWithNoFileOpenRescuesAFileThatIsGone.
    writeAllBytes(pathOf(h.path).parent_path() / "POP.STY", {1, 2, 3}); // the disk's other files
    ::damage(pathOf(h.path), damage);
    h.platform.setNextAnswer(true);
    chooseNewestBackup();
    const int messages = h.platform.messages.size();

    h.open(h.path);

    // The count was taken before the open, so this index is the first new message: the failed open
    // is reported before the backups are offered. The size check comes first, to keep the index in
    // range.
    QVERIFY2(h.platform.messages.size() > messages &&
                 h.platform.messages[messages].startsWith(message),
             qPrintable(h.platform.messages.join('\n')));
    QCOMPARE(h.platform.questions.last(),
             QStringLiteral("Backups of song.ups exist. Restore one?"));
    QCOMPARE(byteDifferences(h.bytes(), h.original), "");
    QCOMPARE(h.window.upsFilePath(), h.path); // and the window shows it
}

void UndoRestoreTest::restoreWithNoFileOpenRescuesAFileThatIsGone() {
    OpenWindow h;
    RecordingFileSystem files;
    const fs::path folder = pathOf(h.path).parent_path();
    // The folder is a mount point while the backup is made and no longer one at the restore.
    // Together with the empty folder this looks like a disk taken out, and the question is asked.
    files.setMountTable(mountLine("/") + mountLine(folder)); // a disk mounted there
    h.click("savStyle");
    h.action("Close")->trigger();
    fs::remove(pathOf(h.path)); // its folder left empty: asked whether the disk is inserted
    files.setMountTable(mountLine("/"));
    QVERIFY(h.action("Restore")->isEnabled());
    // With no file open, Restore has to be told which file is meant, so a name is set for its file
    // dialog.
    h.platform.setNextFileName(h.path);
    h.platform.setNextAnswer(true);
    chooseNewestBackup();

    h.action("Restore")->trigger();

    QVERIFY2(h.platform.questions.last().endsWith(
                 QStringLiteral("is empty: is the disk inserted and mounted there?\n\nRestore "
                                "the file into the empty folder all the same?")),
             qPrintable(h.platform.questions.last()));
    QCOMPARE(byteDifferences(h.bytes(), h.original), "");
    QCOMPARE(h.window.upsFilePath(), h.path);
}

void UndoRestoreTest::aFileDeletedFromAnOrdinaryFolderIsRescuedWithoutAsking() {
    OpenWindow h;
    RecordingFileSystem files;
    // The mount table is the same at the backup and at the restore, so an empty folder is no sign
    // of a missing disk and no question is expected.
    files.setMountTable(mountLine("/")); // its folder is no mount point
    h.click("savStyle");
    h.action("Close")->trigger();
    fs::remove(pathOf(h.path));
    h.platform.setNextFileName(h.path);
    chooseNewestBackup();
    const int questions = h.platform.questions.size();

    h.action("Restore")->trigger();

    // No answer was set and the count of questions has not moved: choosing the backup in the
    // dialog was all that was needed.
    QCOMPARE(h.platform.questions.size(), questions);
    QCOMPARE(byteDifferences(h.bytes(), h.original), "");
    QCOMPARE(h.window.upsFilePath(), h.path);
}

void UndoRestoreTest::openingAFileWithAChangeCutShortSaysSo() {
    OpenWindow h;
    h.action("Close")->trigger();
    auto changed = h.original;
    // Flipping the lowest bit makes each of the two last bytes differ from the original, whatever
    // they held.
    changed[changed.size() - 1] ^= 1;
    changed[changed.size() - 2] ^= 1;
    leaveChangeCutShort(BackupStore(h.home.backupsRoot()), pathOf(h.path), h.original, changed);
    const int messages = h.platform.messages.size();

    h.open(h.path);

    // The notice must name the path of the backup, so the user can find the copy from before the
    // interrupted change.
    QVERIFY2(h.platform.messages.size() > messages &&
                 h.platform.messages.last().startsWith(
                     QStringLiteral("song.ups holds a change that was interrupted at ")) &&
                 h.platform.messages.last().contains(
                     QString::fromStdString(h.backups().back().path.u8string())),
             qPrintable(h.platform.messages.join('\n')));
}

void UndoRestoreTest::aChangeWrittenInPartOffersItsCopyAtOnce() {
    OpenWindow h;
    const auto before = h.bytes();
    RecordingFileSystem recording;
    int writes = 0;
    recording.setHook([&](const FileCall& call) {
        // The conditions are tested from left to right, so only writes to song.ups are counted,
        // not those of the backup. The first one lands, the second fails and leaves the file
        // changed in part; later ones go through, which lets the restore work.
        if (call.op == FileCall::Op::Write && call.path == pathOf(h.path) && ++writes == 2) {
            return std::make_error_code(std::errc::io_error);
        }
        // An empty error code lets the call go on as usual.
        return std::error_code();
    });
    // Answers the offer to restore, which comes up inside the click.
    h.platform.setNextAnswer(true);

    h.click("savStyle");

    QVERIFY(!h.platform.questions.isEmpty());
    const QString question = h.platform.questions.last();
    QVERIFY2(question.startsWith(QStringLiteral("Cannot write song.ups: Input/output error. The "
                                                "file may be partly changed. A copy of it as it "
                                                "was is saved at ")),
             qPrintable(question));
    QVERIFY2(question.endsWith(QStringLiteral("Restore that copy now?")), qPrintable(question));
    QCOMPARE(h.platform.answersOffered.last(), QStringLiteral("Restore|Cancel"));
    // The bytes equal those from before the click, so the restore has also taken back the write
    // that landed.
    QCOMPARE(byteDifferences(h.bytes(), before), "");
    QCOMPARE(h.platform.messages.last(),
             QStringLiteral("song.ups holds again what it held before the failed change."));
}

void UndoRestoreTest::aWaitForAnotherProgramsLockIsShown() {
    OpenWindow h;
    const auto before = h.bytes();
    std::error_code error;
    // A second handle on the same file stands for the other program; the window's own attempt to
    // lock has to wait for it.
    auto held = files::fileSystem().open(pathOf(h.path), files::OpenMode::ReadWrite, error);
    QVERIFY(held);
    // With no time to wait, the lock must be free at once; a lock still held by the window would
    // fail here.
    QCOMPARE(files::lockExclusively(*held, std::chrono::milliseconds(0), error),
             files::LockOutcome::Locked);
    auto* label = h.find<QLabel>("lblWaiting");
    QString shown;
    bool busyCursor = false;
    // Another program: it sees what the window shows while it waits, then
    // lets go of the file. The window's thread is in the wait meanwhile.
    std::thread otherProgram([&] {
        // At most 300 rounds of 10 milliseconds, about three seconds. Then the thread lets go of
        // the lock even if the label never showed, so the click does not wait for a lock that
        // never comes.
        for (int i = 0; i < 300 && !label->isVisible(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        shown = label->isVisible() ? label->text() : QString();
        busyCursor = QApplication::overrideCursor() != nullptr &&
                     QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // Giving up the handle frees the lock and lets the waiting change go on.
        held.reset();
    });

    h.click("savStyle");
    // The thread must have ended before shown and busyCursor are read; the join also makes its
    // writes to them visible here.
    otherProgram.join();

    QCOMPARE(shown, QStringLiteral("Waiting for another program to finish changing song.ups..."));
    QVERIFY(busyCursor);
    // The label and the wait cursor belong to the wait alone and must both be gone once the click
    // has returned.
    QVERIFY(!label->isVisible());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(byteDifferences(h.bytes(), before) != ""); // the change was made once the lock came
}

void UndoRestoreTest::changeWithoutABackupIsAsked_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("Change without a backup") << true;
    QTest::newRow("Cancel") << false;
}

void UndoRestoreTest::changeWithoutABackupIsAsked() {
    QFETCH(bool, accept);
    OpenWindow h;
    // The data folder is a plain file: no backup can be saved under it.
    const fs::path blocked = h.dir / "blocked";
    std::ofstream(blocked) << "not a folder";
    ::setenv("XDG_DATA_HOME", blocked.c_str(), 1); // h.home puts it back
    h.platform.setNextAnswer(accept);
    const int messages = h.platform.messages.size();

    h.click("savStyle");

    QCOMPARE(h.platform.questions.size(), 1);
    QVERIFY2(h.platform.questions[0].startsWith(
                 QStringLiteral("Cannot save a backup of song.ups in %1/relinkor/backups/")
                     .arg(QString::fromStdString(blocked.string()))),
             qPrintable(h.platform.questions[0]));
    QVERIFY(h.platform.questions[0].contains(QStringLiteral("Nothing was written.")));
    QCOMPARE(h.platform.answersOffered[0], QStringLiteral("Change without a backup|Cancel"));
    if (accept) {
        // mid skips the messages from before the click, so what is left is the usual message of a
        // relink and nothing else.
        QCOMPARE(h.platform.messages.mid(messages),
                 QStringList{QStringLiteral("Style ID's changed in UPS file!")});
        QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to ID2"));
        // The change can be undone although no backup of it exists: the history does not depend on
        // the backup.
        QCOMPARE(h.caption("Undo"), QStringLiteral("Undo Styles relink"));
    } else {
        // After Cancel there is no message, no changed byte and nothing to undo.
        QCOMPARE(h.platform.messages.size(), messages);
        QCOMPARE(byteDifferences(h.bytes(), h.original), "");
        QVERIFY(!h.action("Undo")->isEnabled());
    }
}

void UndoRestoreTest::restoreDialogListsAndRestores() {
    OpenWindow h;
    h.click("savStyle");
    const auto afterStyles = h.bytes();
    h.click("savMidi");
    // Read before the restore, which adds a backup of its own; the times of these two are compared
    // with the rows of the dialog.
    const auto entries = h.backups();
    QCOMPARE(entries.size(), std::size_t(2));

    // These are filled while the dialog is open and checked after it has closed, when the dialog's
    // widgets can no longer be asked.
    QStringList rows;
    QString shownParent;
    bool restoreEnabledBeforeChoice = true;
    whenRestoreDialogShows([&](ui::RestoreDialog& dialog) {
        shownParent = dialog.parentWidget() ? dialog.parentWidget()->objectName() : QString();
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups"));
        auto* restore = dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore"));
        QVERIFY(list && restore);
        for (int i = 0; i < list->rowCount(); ++i) {
            rows << list->item(i, 0)->text() + " | " + list->item(i, 1)->text() + " | " +
                        list->item(i, 2)->text();
        }
        // Read before selectRow, to see the button as the user first finds it.
        restoreEnabledBeforeChoice = restore->isEnabled();
        const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS");
        if (!folder.isEmpty()) {
            dialog.grab().save(folder + "/restore-dialog.png");
        }
        list->selectRow(1); // the oldest: before any edit
        QTest::mouseClick(restore, Qt::LeftButton);
    });

    h.action("Restore")->trigger();

    QCOMPARE(shownParent, QStringLiteral("frmMain"));
    QVERIFY(restoreEnabledBeforeChoice); // the newest row is chosen at first
    QCOMPARE(rows.size(), 2);
    // In local time and the locale, as the list shows them.
    const QStringList times = ui::backupTimeTexts({entries[0].time, entries[1].time});
    const QString& newest = times[0];
    const QString& oldest = times[1];
    // The newest backup was taken before the Midi's relink: the styles are already on ID2, the
    // songs still on ZIP. The oldest, from before both edits, has the styles on the floppy.
    QCOMPARE(rows[0], newest + " | 10 links to ID2 | 5 links to ZIP (ID5)");
    QCOMPARE(rows[1], oldest + " | 10 links to Floppy (FDD) | 5 links to ZIP (ID5)");

    QCOMPARE(byteDifferences(h.bytes(), h.original), "");
    QCOMPARE(h.platform.messages.last(),
             QStringLiteral("Restored: the backup of %1. song.ups holds again what it held then.")
                 .arg(oldest));
    QCOMPARE(h.platform.messageIcons.last(), ui::MessageIcon::Information);
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
    QCOMPARE(h.text("lblMidis"), QStringLiteral("5 links to ZIP (ID5)"));
    // The state before the restore was backed up, and the restore can be undone.
    QCOMPARE(h.backups().size(), std::size_t(3));
    QCOMPARE(h.caption("Undo"), QStringLiteral("Undo Restore from backup"));
    h.action("Undo")->trigger();
    // Undoing the restore brings back the state just before it, with both edits made, so the songs
    // are on ID2 again.
    QCOMPARE(h.text("lblMidis"), QStringLiteral("5 links to ID2"));
    (void)afterStyles;
}

void UndoRestoreTest::restoreDialogCancelled() {
    OpenWindow h;
    h.click("savStyle");
    const auto before = h.bytes();
    const int messages = h.platform.messages.size();
    // Shows that the dialog really came up; without it the checks below would also pass if Restore
    // did nothing.
    bool shown = false;
    whenRestoreDialogShows([&](ui::RestoreDialog& dialog) {
        shown = true;
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                          Qt::LeftButton);
    });
    h.action("Restore")->trigger();
    QVERIFY(shown);
    QCOMPARE(byteDifferences(h.bytes(), before), "");
    QCOMPARE(h.platform.messages.size(), messages);
    // The one backup is that of the style relink; cancelling saves none.
    QCOMPARE(h.backups().size(), std::size_t(1));
}

void UndoRestoreTest::restoreWithoutBackups() {
    // Nothing is edited here, so there is no backup yet. The message comes in place of the dialog,
    // and no handler for one is set.
    OpenWindow h;
    h.action("Restore")->trigger();
    QCOMPARE(h.platform.messages.last(),
             QStringLiteral("There are no backups of song.ups yet: the program saves one before "
                            "each change of the file."));
}

QTEST_MAIN(UndoRestoreTest)
#include "UndoRestoreTest.moc"
