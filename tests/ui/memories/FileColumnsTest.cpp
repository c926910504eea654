// The Performance Memories window's columns "Style file" and "Song file",
// its toggle "Only memories with a missing file", and the count a relink's
// preview line adds of the files the new drive's folders lack.

#include "core/drives/DriveFolders.h"
#include "tests/support/CountingDriveFiles.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/memories/MemoriesFixture.h"
#include "tests/ui/support/OpenedFixture.h"
#include "ui/memories/MemoriesWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

using namespace relinkor;
using namespace relinkor::testing;

namespace fs = std::filesystem;

namespace {

constexpr int kStyleFile = 10; // the columns after the file's own ten (the memory is the header)
constexpr int kSongFile = 11;

/// POP1 (found), BALLAD2 (missing) and the song INTRO (found) on the
/// floppy; the style ROCK on ZIP, which has no folder; no Disk Link Style.
UpsFixture gig() {
    // The number after each name is the drive, and 255 is the one drive that gets a folder below.
    // Rows follow the first argument, so row 1 carries both a style and a song and row 3 has no
    // external file.
    UpsFixture fixture;
    fixture.externalStyle(0, "POP1", 255)
        .externalStyle(1, "BALLAD2", 255)
        .song(1, "INTRO", 255)
        .externalStyle(2, "ROCK", 5);
    for (std::size_t entry = 0; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, " ");
    }
    return fixture;
}

// Builds a fresh window over gig() for each test. Members are constructed in the order they are
// declared and destroyed in reverse, so opened and files must stay above window, which is handed
// both.
struct Window {
    TempDir dir;
    OpenedFixture opened{gig()};
    CountingDriveFiles files;
    ui::MemoriesWindow window{opened.file, {}, nullptr, files};

    // With folders false nothing is saved at the drives path, yet the window is still pointed at
    // it, which gives the case of no folder kept at all.
    explicit Window(bool folders = true) {
        fs::create_directory(dir / "fd");
        // BALLAD2.STL is left out on purpose, as the one missing file. ROCK.STL is present
        // although its memory points to drive 5: the column must still say "not checked", while a
        // relink to the floppy must find it.
        for (const char* name : {"POP1.STL", "INTRO.MID", "ROCK.STL"}) {
            std::ofstream(dir / "fd" / name) << name;
        }
        if (folders) {
            saveDriveFolders(dir / "drives", {DriveFolder{255, dir / "fd"}});
        }
        window.setDriveFoldersFile(dir / "drives");
        window.show();
    }
    QAbstractItemModel* model() {
        return window.findChild<QTableView*>(QStringLiteral("memoriesTable"))->model();
    }
    // An index outside the model yields an empty string, so an expected "" alone can't tell an
    // empty cell from an absent column.
    QString cell(int row, int column) { return model()->index(row, column).data().toString(); }
};

} // namespace

class FileColumnsTest : public QObject {
    Q_OBJECT

private slots:
    /// What the windows keep (the song extensions) is read from a folder of this test alone.
    void initTestCase() { QVERIFY(qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit())); }
    void columnsSayWhetherEachFileIsOnItsDrive_data();
    void columnsSayWhetherEachFileIsOnItsDrive();
    void onlyMemoriesWithAMissingFile();
    void relinkPreviewCountsTheFilesTheNewDriveLacks();
    void listsEachFolderOnceForEachShowing_data();
    void listsEachFolderOnceForEachShowing();

private:
    // Lives as long as the test object, so the directory set in initTestCase stays valid for every
    // test.
    QTemporaryDir config_;
};

void FileColumnsTest::columnsSayWhetherEachFileIsOnItsDrive_data() {
    QTest::addColumn<bool>("folders");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("styleFile");
    QTest::addColumn<QString>("songFile");
    QTest::newRow("found, no song") << true << 0 << "found"
                                    << "";
    QTest::newRow("missing style, found song") << true << 1 << "missing"
                                               << "found";
    QTest::newRow("no folder for its drive") << true << 2 << "not checked"
                                             << "";
    QTest::newRow("internal style") << true << 3 << ""
                                    << "";
    // Row 1 has both a style and a song, so one row shows both columns falling back to "not
    // checked".
    QTest::newRow("no folder kept at all") << false << 1 << "not checked"
                                           << "not checked";
}

void FileColumnsTest::columnsSayWhetherEachFileIsOnItsDrive() {
    QFETCH(bool, folders);
    QFETCH(int, row);
    QFETCH(QString, styleFile);
    QFETCH(QString, songFile);
    Window w(folders);
    // Pins the column numbers first; a shifted column could otherwise still match an expected "".
    QCOMPARE(w.model()->headerData(kStyleFile, Qt::Horizontal).toString(),
             QStringLiteral("Style file"));
    QCOMPARE(w.model()->headerData(kSongFile, Qt::Horizontal).toString(),
             QStringLiteral("Song file"));
    QCOMPARE(w.cell(row, kStyleFile), styleFile);
    QCOMPARE(w.cell(row, kSongFile), songFile);
}

void FileColumnsTest::onlyMemoriesWithAMissingFile() {
    Window w;
    auto* only = w.window.findChild<QCheckBox*>(QStringLiteral("onlyMissingFile"));
    QVERIFY(only);
    QCOMPARE(only->text(), QStringLiteral("Only memories with a missing file"));
    QCOMPARE(w.model()->rowCount(), 192);

    only->setChecked(true);
    // Only BALLAD2 counts as missing. ROCK is "not checked", so its memory is filtered out too.
    QCOMPARE(w.model()->rowCount(), 1);
    // The vertical header follows the memory, not the visible position: row 1 of the full table is
    // now row 0 and still reads A12.
    QCOMPARE(w.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("A12"));

    only->setChecked(false);
    QCOMPARE(w.model()->rowCount(), 192);
}

void FileColumnsTest::relinkPreviewCountsTheFilesTheNewDriveLacks() {
    Window w;
    auto* selector = w.window.findChild<QComboBox*>(QStringLiteral("previewChoice"));
    selector->setCurrentIndex(selector->findData(QStringLiteral("styles")));
    const QString line = w.window.findChild<QLabel*>(QStringLiteral("previewLabel"))->text();
    // Of the three styles, POP1.STL and ROCK.STL are in the fd folder, so the relink leaves just
    // BALLAD2.STL to report.
    QVERIFY2(line.endsWith(QStringLiteral("; 1 of their style files is not in the Floppy (FDD) "
                                          "folders (BALLAD2.STL)")),
             qPrintable(line));
    QVERIFY2(line.startsWith(QStringLiteral("Styles to Floppy (FDD) would change ")),
             qPrintable(line));
}

void FileColumnsTest::listsEachFolderOnceForEachShowing_data() {
    QTest::addColumn<QString>("preview");
    QTest::newRow("the file as it is") << QStringLiteral("none");
    QTest::newRow("a relink and what its drive lacks") << QStringLiteral("styles");
}

/// The columns and the preview line's count of what the new drive lacks
/// come from one listing of each folder.
void FileColumnsTest::listsEachFolderOnceForEachShowing() {
    QFETCH(QString, preview);
    Window w;
    auto* selector = w.window.findChild<QComboBox*>(QStringLiteral("previewChoice"));
    selector->setCurrentIndex(selector->findData(preview));
    // If findData found no such entry, it would return -1 and the current data would be empty;
    // this stops the test from passing on the wrong preview.
    QCOMPARE(selector->currentData().toString(), preview);
    // Drops the listings made by construction and by choosing the preview, so that only the next
    // showing is counted.
    w.files.reads.clear();

    w.window.setDriveFoldersFile(w.dir / "drives");

    // Comparing the whole map checks both that fd was listed exactly once and that no other folder
    // was listed.
    QCOMPARE(w.files.reads, (std::map<fs::path, int>{{w.dir / "fd", 1}}));
}

QTEST_MAIN(FileColumnsTest)
#include "FileColumnsTest.moc"
