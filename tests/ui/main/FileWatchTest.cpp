// The main window watches its open file: a change by another program, in
// place, in parts or by a file renamed over the path, is read again and said
// once, with the end of the undo history where the file no longer holds a
// state it recorded; the window's own changes are not taken for one, however
// long the file; a change that comes while a modal dialog is open waits for
// its end; a file removed, moved away or gone with its disk is said so, and
// its edits stop until it is open again.

#include "core/files/Digest.h"
#include "core/format/RecordFields.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/WrittenMountTable.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/memories/MemoriesWindow.h"
#include "ui/openfile/OpenFileWatch.h"

#include <QMessageBox>
#include <QtTest>
#include <filesystem>
#include <fstream>

using namespace relinkor;
using namespace relinkor::testing;
namespace fs = std::filesystem;

namespace {

const QString kReadAgain =
    QStringLiteral("song.ups was changed by another program and has been read again");
const QString kReadAgainHistoryEnds =
    QStringLiteral("song.ups was changed by another program and has been read again; Undo and "
                   "Redo no longer apply to it.");
const QString kRemoved = QStringLiteral(
    "song.ups was removed or moved away; File > Restore from backup... can bring it back");
const QString kUnmounted =
    QStringLiteral("The disk of song.ups is no longer mounted; insert it and open the file again");

/// Another program relinks every style of the file to ID4.
std::vector<std::uint8_t> relinkedElsewhere(std::vector<std::uint8_t> bytes) {
    for (std::size_t r = 0; r < 10; ++r) {
        bytes.at(fieldOffset(FieldId::StyleLink, r)) = 4;
    }
    return bytes;
}

void writeInPlace(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void renameOver(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path fresh = path.string() + ".new";
    writeAllBytes(fresh, bytes);
    fs::rename(fresh, path);
}

/// How another program writes the file.
enum class Writing { InPlace, RenamedOver, InTwoParts };

/// The fixture's bytes followed by `extra` bytes of data the fields do not
/// reach, as the instrument's own files carry.
std::vector<std::uint8_t> withTrailingData(std::size_t extra) {
    std::vector<std::uint8_t> bytes = floppyFixture().bytes();
    for (std::size_t i = 0; i < extra; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(0x5a ^ (i * 7)));
    }
    return bytes;
}

struct WatchedWindow : MainWindowHarness {
    ScopedDataHome home;
    fs::path file;
    QString path;
    QSignalSpy checked{&window, &ui::MainWindow::openFileChecked};

    /// The window with song.ups in `folder` of its temporary folder open.
    explicit WatchedWindow(std::size_t extraBytes = 0, const fs::path& folder = {})
        : file(dir / (folder / "song.ups").string()), path(QString::fromStdString(file.string())) {
        fs::create_directories(file.parent_path());
        writeAllBytes(file, withTrailingData(extraBytes));
        open(path);
        click("ID2");
    }
    int readAgainCount() const { return platform.messages.count(kReadAgain); }
    /// Another program writes `bytes` into the file (as long as it). In two
    /// parts: half the changed bytes, which the window's watch sees, then
    /// the rest.
    void write(Writing how, const std::vector<std::uint8_t>& bytes) {
        if (how == Writing::RenamedOver) {
            renameOver(file, bytes);
            return;
        }
        if (how == Writing::InTwoParts) {
            // The first half of the bytes that change.
            std::vector<std::uint8_t> half = readAllBytes(file);
            std::vector<std::size_t> changing;
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                if (half.at(i) != bytes[i]) {
                    changing.push_back(i);
                }
            }
            for (std::size_t k = 0; k < changing.size() / 2; ++k) {
                half[changing[k]] = bytes[changing[k]];
            }
            QSignalSpy seen(window.findChild<ui::OpenFileWatch*>(), &ui::OpenFileWatch::touched);
            writeInPlace(file, half);
            QTRY_VERIFY(seen.count() > 0);
        }
        writeInPlace(file, bytes);
    }
    /// Waits until the window has looked at the file after `checks` looks.
    void settle(qsizetype checks) { QTRY_VERIFY(checked.count() > checks); }
    int alarmCount() const {
        return platform.messages.filter(QStringLiteral("changed by another program")).size();
    }

    /// Runs `step` ("savStyle" and the other buttons, "Undo", "Redo",
    /// "LGain=12db" to choose an entry) and, where it writes the file,
    /// waits until the window has looked at what its watch saw of that.
    void run(const QString& step) {
        const QStringList parts = step.split(QLatin1Char('='));
        if (parts.size() == 2) {
            choose(parts[0].toLatin1().constData(), parts[1]);
            return;
        }
        const auto before = checked.count();
        if (step == QLatin1String("Undo") || step == QLatin1String("Redo")) {
            action(step.toLatin1().constData())->trigger();
        } else {
            click(step.toLatin1().constData());
        }
        QTRY_VERIFY(checked.count() > before);
    }
};

enum class Going { FileRemoved, FileMovedAway, FolderRemoved };

} // namespace

Q_DECLARE_METATYPE(Writing)
Q_DECLARE_METATYPE(Going)

class FileWatchTest : public QObject {
    Q_OBJECT

private slots:
    void anotherProgramsChangeIsReadAgain_data();
    void anotherProgramsChangeIsReadAgain();
    void theWindowsOwnChangesAreNotTakenForAnothers();
    void ownChangesOfFilesWithTrailingDataRaiseNoAlarm_data();
    void ownChangesOfFilesWithTrailingDataRaiseNoAlarm();
    void aChangeDuringAModalDialogWaitsForItsEnd();
    void aFileThatGoesAwayIsToldAndItsEditsStop_data();
    void aFileThatGoesAwayIsToldAndItsEditsStop();
};

void FileWatchTest::anotherProgramsChangeIsReadAgain_data() {
    QTest::addColumn<Writing>("writing");
    QTest::newRow("written in place") << Writing::InPlace;
    QTest::newRow("renamed over the path") << Writing::RenamedOver;
    QTest::newRow("written in two parts") << Writing::InTwoParts;
}

void FileWatchTest::anotherProgramsChangeIsReadAgain() {
    QFETCH(Writing, writing);
    WatchedWindow h(1000);
    h.run("savMidi"); // something in the history
    QVERIFY(h.action("Undo")->isEnabled());
    const auto changed = relinkedElsewhere(readAllBytes(h.file));
    const auto messages = h.platform.messages.size();

    const auto checks = h.checked.count();
    h.write(writing, changed);
    h.settle(checks);

    // Said once, with the end of the history the file no longer fits.
    QCOMPARE(h.platform.messages.mid(messages), QStringList{kReadAgainHistoryEnds});
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to ID4"));
    QCOMPARE(h.window.data().fileBytes,
             std::vector<std::uint8_t>(changed.begin(), changed.begin() + 89469));
    QVERIFY(!h.action("Undo")->isEnabled());

    // Seen again after the rename: the watch does not hang on the old file.
    // No history is left to end.
    const auto againChecks = h.checked.count();
    h.write(writing, withTrailingData(1000));
    h.settle(againChecks);
    QCOMPARE(h.platform.messages.mid(messages), (QStringList{kReadAgainHistoryEnds, kReadAgain}));
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
}

void FileWatchTest::theWindowsOwnChangesAreNotTakenForAnothers() {
    WatchedWindow h;
    h.run("savStyle");
    h.run("Undo");
    h.run("Redo");

    QCOMPARE(h.readAgainCount(), 0);
    QVERIFY(h.action("Undo")->isEnabled());
}

void FileWatchTest::ownChangesOfFilesWithTrailingDataRaiseNoAlarm_data() {
    const int minimum = 89469;
    const int largestReadWhole = 16 * 1024 * 1024;
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<QStringList>("steps");
    const QStringList stylesThenUndo{"savStyle", "Undo"};
    QTest::newRow("minimum length") << 0 << stylesThenUndo;
    QTest::newRow("one byte more") << 1 << stylesThenUndo;
    QTest::newRow("1,000 bytes more") << 1000 << stylesThenUndo;
    QTest::newRow("16 MiB") << largestReadWhole - minimum << stylesThenUndo;
    QTest::newRow("1,000 bytes more, every command")
        << 1000 << QStringList{"savStyle", "savMidi", "LGain=12db", "savEQ", "Undo",
                               "Redo",     "Undo",    "Undo",       "Undo"};
}

void FileWatchTest::ownChangesOfFilesWithTrailingDataRaiseNoAlarm() {
    QFETCH(int, extraBytes);
    QFETCH(QStringList, steps);
    WatchedWindow h(static_cast<std::size_t>(extraBytes));
    const Digest before = Digest::of(readAllBytes(h.file));

    const auto messagesBefore = h.platform.messages.size();
    for (const QString& step : steps) {
        h.run(step);
    }

    QCOMPARE(h.alarmCount(), 0);
    // Each command's own report and nothing more.
    QCOMPARE(h.platform.messages.size() - messagesBefore,
             steps.size() - steps.filter(QStringLiteral("=")).size());
    QVERIFY(Digest::of(readAllBytes(h.file)) == before);      // every undo reached the file
    QVERIFY(h.action("Redo")->isEnabled());                   // and the history is whole
    QCOMPARE(h.window.data().fileBytes, withTrailingData(0)); // the fields as they were
}

void FileWatchTest::aChangeDuringAModalDialogWaitsForItsEnd() {
    WatchedWindow h;
    QMessageBox box(&h.window);
    box.setModal(true);
    box.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &box);

    writeInPlace(h.file, relinkedElsewhere(readAllBytes(h.file)));
    QTest::qWait(300);
    QCOMPARE(h.readAgainCount(), 0); // nothing read behind the dialog
    box.close();

    QTRY_COMPARE(h.readAgainCount(), 1);
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to ID4"));
}

void FileWatchTest::aFileThatGoesAwayIsToldAndItsEditsStop_data() {
    QTest::addColumn<bool>("tableKept"); // the system keeps a mount table
    QTest::addColumn<Going>("going");
    QTest::addColumn<bool>("unmounted"); // the disk leaves the mount table
    QTest::addColumn<QString>("message");
    QTest::newRow("removed") << true << Going::FileRemoved << false << kRemoved;
    QTest::newRow("moved away") << true << Going::FileMovedAway << false << kRemoved;
    QTest::newRow("its folder removed from a mounted disk")
        << true << Going::FolderRemoved << false << kRemoved;
    QTest::newRow("disk unmounted, its folder left empty")
        << true << Going::FileRemoved << true << kUnmounted;
    QTest::newRow("disk unmounted, its folder gone with it")
        << true << Going::FolderRemoved << true << kUnmounted;
    QTest::newRow("no mount table, the folder there")
        << false << Going::FileRemoved << false << kRemoved;
    QTest::newRow("no mount table, the folder gone")
        << false << Going::FolderRemoved << false << kUnmounted;
}

void FileWatchTest::aFileThatGoesAwayIsToldAndItsEditsStop() {
    QFETCH(bool, tableKept);
    QFETCH(Going, going);
    QFETCH(bool, unmounted);
    QFETCH(QString, message);
    WrittenMountTable system; // in use before the window reads the file
    TempDir disk;
    const fs::path mountPoint = fs::canonical(disk.path());
    if (tableKept) {
        system.table = mountTableLine("/") + mountTableLine(mountPoint.string());
    }
    WatchedWindow h(0, mountPoint / "gigs");
    h.run("savMidi");
    const QString styles = h.text("lblStyles");
    const auto messages = h.platform.messages.size();
    const auto checks = h.checked.count();

    switch (going) {
    case Going::FileRemoved:
        fs::remove(h.file);
        break;
    case Going::FileMovedAway:
        fs::rename(h.file, mountPoint / "song.ups");
        break;
    case Going::FolderRemoved:
        fs::remove_all(h.file.parent_path());
        break;
    }
    if (unmounted) {
        system.table = mountTableLine("/");
    }
    h.settle(checks);

    QCOMPARE(h.platform.messages.mid(messages), QStringList{message});
    QCOMPARE(h.text("lblStyles"), styles); // what it read stays in sight
    for (const char* edit : {"savStyle", "savMidi", "savEQ"}) {
        QVERIFY2(!h.enabled(edit), edit);
    }
    QVERIFY(!h.action("Undo")->isEnabled());
    // An edit asked for from another window is refused with the same words.
    h.action("OpenFrmMemories")->trigger();
    h.platform.setNextAnswer(true); // "Change" in the question before it
    emit h.window.findChild<ui::MemoriesWindow*>()->selectionEditRequested(
        GlobalEdit::Kind::StyleRelink, RecordSet().set(0));
    QCOMPARE(h.platform.messages.mid(messages), (QStringList{message, message}));
    QVERIFY(!fs::exists(h.file));

    // Back, and open again: the edits apply to it.
    fs::create_directories(h.file.parent_path());
    writeAllBytes(h.file, withTrailingData(0));
    h.open(h.path);
    QVERIFY(h.enabled("savStyle"));
    QVERIFY(h.enabled("savEQ"));
}

QTEST_MAIN(FileWatchTest)
#include "FileWatchTest.moc"
