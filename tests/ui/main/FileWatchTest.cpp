// The main window watches its open file: a change by another program, in
// place or by a file renamed over the path, is read again and said; the
// window's own changes are not taken for one, however long the file; the
// undo history stays only while the file holds a state it recorded; a change that comes while a
// modal dialog is open waits for its end.

#include "core/files/Digest.h"
#include "core/format/RecordFields.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/ui/main/MainWindowHarness.h"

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
    fs::path file = dir / "song.ups";
    QString path = QString::fromStdString(file.string());
    QSignalSpy checked{&window, &ui::MainWindow::openFileChecked};

    explicit WatchedWindow(std::size_t extraBytes = 0) {
        writeAllBytes(file, withTrailingData(extraBytes));
        open(path);
        click("ID2");
    }
    int readAgainCount() const { return platform.messages.count(kReadAgain); }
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

} // namespace

class FileWatchTest : public QObject {
    Q_OBJECT

private slots:
    void anotherProgramsChangeIsReadAgain_data();
    void anotherProgramsChangeIsReadAgain();
    void theWindowsOwnChangesAreNotTakenForAnothers();
    void ownChangesOfFilesWithTrailingDataRaiseNoAlarm_data();
    void ownChangesOfFilesWithTrailingDataRaiseNoAlarm();
    void aChangeDuringAModalDialogWaitsForItsEnd();
};

void FileWatchTest::anotherProgramsChangeIsReadAgain_data() {
    QTest::addColumn<bool>("renamedOver");
    QTest::newRow("written in place") << false;
    QTest::newRow("renamed over the path") << true;
}

void FileWatchTest::anotherProgramsChangeIsReadAgain() {
    QFETCH(bool, renamedOver);
    WatchedWindow h;
    h.click("savMidi"); // something in the history
    QVERIFY(h.action("Undo")->isEnabled());
    const auto changed = relinkedElsewhere(readAllBytes(h.file));

    (renamedOver ? renameOver : writeInPlace)(h.file, changed);

    QTRY_COMPARE(h.readAgainCount(), 1);
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to ID4"));
    QCOMPARE(h.window.data().fileBytes, changed); // what the export writes from
    QVERIFY(!h.action("Undo")->isEnabled());      // the file holds no state the history knows

    // Seen again after the rename: the watch does not hang on the old file.
    (renamedOver ? renameOver : writeInPlace)(h.file, floppyFixture().bytes());
    QTRY_COMPARE(h.readAgainCount(), 2);
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
}

void FileWatchTest::theWindowsOwnChangesAreNotTakenForAnothers() {
    WatchedWindow h;
    h.click("savStyle");
    h.action("Undo")->trigger();
    h.action("Redo")->trigger();
    QTest::qWait(300); // what the watch saw of those writes is handled by now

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

QTEST_MAIN(FileWatchTest)
#include "FileWatchTest.moc"
