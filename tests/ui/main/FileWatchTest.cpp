// The main window watches its open file: a change by another program, in
// place or by a file renamed over the path, is read again and said; the
// window's own changes are not taken for one; the undo history stays only
// while the file holds a state it recorded; a change that comes while a
// modal dialog is open waits for its end.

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

struct WatchedWindow : MainWindowHarness {
    ScopedDataHome home;
    QString path = write("song.ups", floppyFixture());
    fs::path file = path.toStdString();

    WatchedWindow() {
        open(path);
        click("ID2");
    }
    int readAgainCount() const { return platform.messages.count(kReadAgain); }
};

} // namespace

class FileWatchTest : public QObject {
    Q_OBJECT

private slots:
    void anotherProgramsChangeIsReadAgain_data();
    void anotherProgramsChangeIsReadAgain();
    void theWindowsOwnChangesAreNotTakenForAnothers();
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
    QVERIFY(!h.action("Undo")->isEnabled()); // the file holds no state the history knows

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
