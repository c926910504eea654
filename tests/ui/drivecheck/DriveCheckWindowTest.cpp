// The Drive Check window on scripted dialogs: folders added and removed
// (and kept in the list), the counts, the table of items not found kept up
// to date by the folder watch (which folders each check lists again), the
// toggle of found items, and making a drive ready.

#include "ui/drivecheck/DriveCheckWindow.h"

#include "tests/support/ByteCompare.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/support/OpenedFixture.h"
#include "tests/ui/support/ScriptedPlatformTools.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace relinkor;
using relinkor::testing::ScriptedPlatformTools;
using relinkor::testing::TempDir;
using relinkor::testing::UpsFixture;

namespace fs = std::filesystem;

namespace {

/// Styles POP1 and BALLAD2 and the song INTRO on the floppy; no Disk Link
/// Style has a name.
UpsFixture gig() {
    UpsFixture fixture;
    // Three items in all, on records 0, 1 and 2, which the window shows as A11, A12 and A13. The
    // found and missing counts in the tests add up to these three.
    fixture.externalStyle(0, "POP1", 255).externalStyle(1, "BALLAD2", 255).song(2, "INTRO", 255);
    // Every Disk Link Style name is blanked, because a name left in the fixture would need a file
    // too and raise the missing counts.
    for (std::size_t entry = 0; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, " ");
    }
    return fixture;
}

void makeFile(const fs::path& path, const std::string& content = "style bytes") {
    std::ofstream(path, std::ios::binary) << content;
}

QString qpath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

struct Window {
    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The window uses the platform, the opened file and a path in the folder, so it must
    // come last and go first.
    TempDir dir;
    ScriptedPlatformTools platform;
    UpsFixture fixture = gig();
    testing::OpenedFixture opened{fixture};
    ui::DriveCheckWindow window{platform, opened.file, dir / "config" / "drives"};

    Window() {
        // Selects the floppy, link code 255, as the current drive. Tests that press a button
        // without choosing a drive rely on this.
        window.followTarget(255);
        window.show();
    }
    template <typename T> T* find(const QString& name) {
        T* control = window.findChild<T*>(name);
        if (!control) {
            qFatal("no control %s", qPrintable(name));
        }
        return control;
    }
    QTreeWidget* drives() { return find<QTreeWidget>(QStringLiteral("trDrives")); }
    /// The list's entry of a drive: ID0 first, Floppy last.
    QTreeWidgetItem* drive(LinkCode target) {
        // The list has eight entries. Codes 0 to 6 are their own positions, so 5 is the ZIP at
        // index 5, while the floppy's 255 maps to index 7.
        return drives()->topLevelItem(target == 255 ? 7 : target);
    }
    // The drive must be current before the button is pressed, since the folder is added to the
    // current drive. That drive stays current afterwards, so the last one added is the one that
    // later buttons act on.
    void addFolder(LinkCode target, const fs::path& folder) {
        drives()->setCurrentItem(drive(target));
        platform.setNextFolder(qpath(folder));
        find<QPushButton>(QStringLiteral("btnAddFolder"))->click();
    }
    QString counts(LinkCode target) { return drive(target)->text(0); }
    // The columns the tests read are: 0 how many memories need the file, 1 its kind, 2 the file
    // name, 3 the drive, 4 the state such as "missing" or "ambiguous", and 5 the path where it was
    // found.
    QTableWidget* items() { return find<QTableWidget>(QStringLiteral("tblDriveItems")); }
    QStringList names() {
        QStringList names;
        for (int row = 0; row < items()->rowCount(); ++row) {
            names << items()->item(row, 2)->text();
        }
        return names;
    }
};

/// Whether the mount table has changed since it was made.
class MountTableChanges {
public:
    // Opening the file sets the starting point: the kernel flags this descriptor when a disk is
    // mounted or unmounted later. The object must therefore be made before the action under test.
    MountTableChanges() : fd_(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {}
    ~MountTableChanges() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // The object owns its descriptor, and a copy would close the same one twice.
    MountTableChanges(const MountTableChanges&) = delete;
    MountTableChanges& operator=(const MountTableChanges&) = delete;

    bool changed() const {
        pollfd table{fd_, POLLPRI, 0};
        // The timeout of 0 makes poll answer at once instead of waiting. If the table could not be
        // opened, the answer is "changed", because an outside mount cannot be ruled out then.
        return fd_ < 0 || (::poll(&table, 1, 0) > 0 && (table.revents & (POLLPRI | POLLERR)) != 0);
    }

private:
    int fd_;
};

} // namespace

class DriveCheckWindowTest : public QObject {
    Q_OBJECT

private slots:
    /// What the windows keep goes to a folder of this test alone.
    void initTestCase() { QVERIFY(qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit())); }
    void addingAndRemovingFoldersUpdatesTheCountsAndTheList();
    void addingAFolderKeepsWhatAnotherProgramAddedMeanwhile();
    void creatingTheMissingFileUpdatesTheTableThroughTheWatch();
    void showFoundItemsToo();
    void oneRowPerMissingFile_data();
    void oneRowPerMissingFile();
    void copyingWhatTheDriveLacksThenOffersTheRelink();
    void theCopyQuestionCountsWhatNoFolderHolds();
    void aDriveWithoutFolderCannotBeMadeReady();
    void aDiskMountedOnTheFolderIsChecked();
    void songExtensionsNarrowTheMatchAndAreKept();
    void aCheckListsAgainOnlyWhatMayHaveChanged_data();
    void aCheckListsAgainOnlyWhatMayHaveChanged();
    void theSplittersKeepWhereTheUserLeftThem_data();
    void theSplittersKeepWhereTheUserLeftThem();

private:
    // Shared by every test in this class and removed with it. Settings saved by a window in one
    // test are thus read by the windows of later tests, so a test that changes one which affects
    // matching has to put it back.
    QTemporaryDir config_;
};

void DriveCheckWindowTest::addingAFolderKeepsWhatAnotherProgramAddedMeanwhile() {
    Window w;
    const fs::path list = w.dir / "config" / "drives";
    fs::create_directory(w.dir / "fd");
    fs::create_directory(w.dir / "zip");
    // relinkor-cli library add --drive, while the window is open.
    changeDriveFolders(
        list, [&](DriveFolders& folders) { return addDriveFolder(folders, 5, w.dir / "zip"); });

    w.addFolder(255, w.dir / "fd");

    // The window read the list before the other program changed it. Writing back its own older
    // copy would lose the ZIP folder, so adding has to start from what is on disk now.
    QCOMPARE(readDriveFolders(list),
             (DriveFolders{DriveFolder{5, w.dir / "zip"}, DriveFolder{255, w.dir / "fd"}}));
    QCOMPARE(w.drive(5)->childCount(), 1); // the window shows the other program's folder too
    QVERIFY(w.platform.messages.isEmpty());
}

void DriveCheckWindowTest::addingAndRemovingFoldersUpdatesTheCountsAndTheList() {
    Window w;
    QCOMPARE(w.counts(255), QStringLiteral("Floppy (FDD): no folder"));
    fs::create_directory(w.dir / "fd");
    makeFile(w.dir / "fd" / "POP1.STL");
    makeFile(w.dir / "fd" / "INTRO.MID");

    w.addFolder(255, w.dir / "fd");

    QCOMPARE(w.counts(255), QStringLiteral("Floppy (FDD): 1 folder, 2 found, 1 missing"));
    // The title of the folder question names the drive, so the user can see which one the folder
    // is for.
    QCOMPARE(w.platform.foldersAsked, QStringList{QStringLiteral("Folder of Floppy (FDD)")});
    QCOMPARE(w.names(), QStringList{QStringLiteral("BALLAD2.STL")});
    QCOMPARE(w.items()->item(0, 4)->text(), QStringLiteral("missing"));
    QCOMPARE(readDriveFolders(w.dir / "config" / "drives"),
             (DriveFolders{DriveFolder{255, w.dir / "fd"}}));

    auto* remove = w.find<QPushButton>(QStringLiteral("btnRemoveFolder"));
    // The current item is still the drive itself, which cannot be removed. The button is enabled
    // only once one of the folders below the drive is selected.
    QVERIFY(!remove->isEnabled());
    QCOMPARE(w.drive(255)->childCount(), 1);
    QCOMPARE(w.drive(255)->child(0)->text(0), QDir::toNativeSeparators(qpath(w.dir / "fd")));
    w.drives()->setCurrentItem(w.drive(255)->child(0));
    QVERIFY(remove->isEnabled());
    remove->click();
    QCOMPARE(w.counts(255), QStringLiteral("Floppy (FDD): no folder"));
    QVERIFY(readDriveFolders(w.dir / "config" / "drives").empty());
    QVERIFY(w.platform.messages.isEmpty());
}

void DriveCheckWindowTest::creatingTheMissingFileUpdatesTheTableThroughTheWatch() {
    Window w;
    fs::create_directory(w.dir / "fd");
    makeFile(w.dir / "fd" / "POP1.STL");
    makeFile(w.dir / "fd" / "INTRO.MID");
    makeFile(w.dir / "fd" / "OLD.STL");
    w.addFolder(255, w.dir / "fd");
    // Only BALLAD2.STL is missing. OLD.STL matches none of the three items and so shows up in the
    // list of unused files instead.
    QCOMPARE(w.items()->rowCount(), 1);
    auto* unused = w.find<QListWidget>(QStringLiteral("lstUnusedFiles"));
    QCOMPARE(unused->count(), 1);
    QVERIFY(unused->item(0)->text().endsWith(QStringLiteral("OLD.STL")));

    // The name is in lower case on purpose: it must still satisfy BALLAD2.STL, even where the file
    // system tells the cases apart.
    makeFile(w.dir / "fd" / "ballad2.stl");

    // Nothing is clicked here. QTRY_COMPARE keeps the event loop running until the folder watch
    // has reported the file and the window has checked again, or until its time limit passes.
    QTRY_COMPARE(w.items()->rowCount(), 0);
    QCOMPARE(w.counts(255), QStringLiteral("Floppy (FDD): 1 folder, 3 found, 0 missing"));
    QCOMPARE(w.fixture.bytes(), gig().bytes());
}

void DriveCheckWindowTest::showFoundItemsToo() {
    Window w;
    fs::create_directory(w.dir / "fd");
    makeFile(w.dir / "fd" / "POP1.STL");
    w.addFolder(255, w.dir / "fd");
    // A missing song is listed without an extension, since more than one kind of file can satisfy
    // it. A missing style always needs .STL.
    QCOMPARE(w.names(), (QStringList{QStringLiteral("BALLAD2.STL"), QStringLiteral("INTRO")}));

    w.find<QCheckBox>(QStringLiteral("chkShowFound"))->setChecked(true);
    QCOMPARE(w.names(), (QStringList{QStringLiteral("POP1.STL"), QStringLiteral("BALLAD2.STL"),
                                     QStringLiteral("INTRO")}));
    QCOMPARE(w.items()->item(0, 5)->text(),
             QDir::toNativeSeparators(qpath(w.dir / "fd" / "POP1.STL")));

    w.find<QCheckBox>(QStringLiteral("chkShowFound"))->setChecked(false);
    QCOMPARE(w.names().size(), 2);
}

// The memories that need the same file share its row, which counts them and
// names them in its tooltip; the same name on another drive, or a song's
// file, is a file of its own.
void DriveCheckWindowTest::oneRowPerMissingFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("needed by three memories, one in other letter case")
        << "POP1.STL"
        << "Floppy (FDD)"
        << "3"
        << "Needed by A11, A13, A15";
    QTest::newRow("needed by one memory") << "BALLAD2.STL"
                                          << "Floppy (FDD)"
                                          << "1"
                                          << "Needed by A12";
    QTest::newRow("the same name on another drive") << "POP1.STL"
                                                    << "ZIP (ID5)"
                                                    << "2"
                                                    << "Needed by A14, A16";
    QTest::newRow("a song named as a style") << "POP1"
                                             << "Floppy (FDD)"
                                             << "1"
                                             << "Needed by A13";
}

void DriveCheckWindowTest::oneRowPerMissingFile() {
    QFETCH(QString, name);
    QFETCH(QString, drive);
    QFETCH(QString, count);
    QFETCH(QString, tooltip);
    Window w;
    // Together with the styles from gig(), POP1 is on the floppy for records 0, 2 and 4, shown as
    // A11, A13 and A15, and on the ZIP for records 3 and 5, shown as A14 and A16. Record 2 also
    // gets a song named POP1 in place of INTRO.
    w.fixture.externalStyle(2, "POP1", 255)
        .song(2, "POP1", 255)
        .externalStyle(3, "POP1", 5)
        .externalStyle(4, "pop1", 255)
        .externalStyle(5, "POP1", 5);
    w.opened.rewrite(w.fixture);
    fs::create_directory(w.dir / "fd");
    fs::create_directory(w.dir / "zip");
    makeFile(w.dir / "fd" / "INTRO.MID");
    w.addFolder(255, w.dir / "fd");
    w.addFolder(5, w.dir / "zip");

    // The seven needs come down to four files: POP1.STL on the floppy, BALLAD2.STL, POP1.STL on
    // the ZIP, and the song POP1.
    QCOMPARE(w.items()->rowCount(), 4);
    int found = 0;
    for (int row = 0; row < w.items()->rowCount(); ++row) {
        // Finds the row by name, drive and kind. A name without a dot stands for a song, so "POP1"
        // accepts only a "Midi song" row and "POP1.STL" only a row of another kind. Letter case is
        // ignored because the memories sharing a row spell the name differently.
        if (w.items()->item(row, 2)->text().compare(name, Qt::CaseInsensitive) != 0 ||
            w.items()->item(row, 3)->text() != drive ||
            (w.items()->item(row, 1)->text() == QStringLiteral("Midi song")) !=
                !name.contains(QLatin1Char('.'))) {
            continue;
        }
        ++found;
        QCOMPARE(w.items()->item(row, 0)->text(), count);
        QCOMPARE(w.items()->item(row, 0)->toolTip(), tooltip);
        QCOMPARE(w.items()->item(row, 4)->toolTip(), tooltip);
    }
    // Exactly one row may match; a second would mean that memories needing the same file were not
    // merged.
    QCOMPARE(found, 1);
}

void DriveCheckWindowTest::copyingWhatTheDriveLacksThenOffersTheRelink() {
    Window w;
    fs::create_directory(w.dir / "fd");
    fs::create_directory(w.dir / "zip");
    makeFile(w.dir / "zip" / "POP1.STL");
    makeFile(w.dir / "zip" / "BALLAD2.STL");
    w.addFolder(255, w.dir / "fd");
    w.addFolder(5, w.dir / "zip");
    auto* collect = w.find<QPushButton>(QStringLiteral("btnCollect"));
    // The ZIP was added last and is therefore the current drive, which the button's caption
    // follows.
    QCOMPARE(collect->text(), QStringLiteral("Copy what ZIP (ID5) lacks..."));
    w.drives()->setCurrentItem(w.drive(255)->child(0)); // a folder chooses its drive
    QCOMPARE(collect->text(), QStringLiteral("Copy what Floppy (FDD) lacks..."));
    QSignalSpy relink(&w.window, &ui::DriveCheckWindow::relinkStylesRequested);

    // One click leads to two questions, so both answers have to be queued before it, in the order
    // in which they are asked.
    w.platform.setNextAnswer(true); // Copy
    w.platform.setNextAnswer(true); // Relink styles to Floppy (FDD)
    collect->click();

    QVERIFY(fs::exists(w.dir / "fd" / "POP1.STL"));
    QVERIFY(fs::exists(w.dir / "fd" / "BALLAD2.STL"));
    // The size is the files' blocks on the folder's disk.
    QVERIFY2(
        w.platform.questions.first().startsWith(QStringLiteral("Copy 2 files (")) &&
            w.platform.questions.first().endsWith(
                QStringLiteral(") into %1?").arg(QDir::toNativeSeparators(qpath(w.dir / "fd")))),
        qPrintable(w.platform.questions.first()));
    QCOMPARE(w.platform.answersOffered.last(),
             QStringLiteral("Relink styles to Floppy (FDD)|Not now"));
    QCOMPARE(relink.count(), 1);
    QCOMPARE(relink.first().first().value<LinkCode>(), LinkCode(255));
    // The song is still missing: songs are copied only when chkCollectSongs is ticked, and no
    // folder holds INTRO.MID yet.
    QCOMPARE(w.counts(255), QStringLiteral("Floppy (FDD): 1 folder, 2 found, 1 missing"));

    // The song too, when asked; nothing is copied twice.
    makeFile(w.dir / "zip" / "INTRO.MID");
    w.find<QCheckBox>(QStringLiteral("chkCollectSongs"))->setChecked(true);
    w.platform.setNextAnswer(true); // Copy
    collect->click();
    // Index 2 is the third question, as the first click asked both about copying and about
    // relinking. It speaks of 1 file because the two styles are already in the floppy's folder.
    QVERIFY2(w.platform.questions.at(2).startsWith(QStringLiteral("Copy 1 file (")),
             qPrintable(w.platform.questions.at(2)));
    QVERIFY(fs::exists(w.dir / "fd" / "INTRO.MID"));
    QCOMPARE(w.counts(255), QStringLiteral("Floppy (FDD): 1 folder, 3 found, 0 missing"));
}

// The question names the files no drive folder holds: they stay missing.
void DriveCheckWindowTest::theCopyQuestionCountsWhatNoFolderHolds() {
    Window w;
    fs::create_directory(w.dir / "fd");
    fs::create_directory(w.dir / "zip");
    makeFile(w.dir / "zip" / "POP1.STL");
    w.addFolder(255, w.dir / "fd");
    w.addFolder(5, w.dir / "zip");
    // Adding the ZIP's folder made the ZIP current, so the floppy has to be selected again before
    // collecting.
    w.drives()->setCurrentItem(w.drive(255));
    w.find<QCheckBox>(QStringLiteral("chkCollectSongs"))->setChecked(true);

    w.find<QPushButton>(QStringLiteral("btnCollect"))->click(); // unanswered: Cancel

    QCOMPARE(w.platform.questions.size(), 1);
    const QString question = w.platform.questions.first();
    // The ZIP's folder holds POP1.STL, the one file that can be copied. BALLAD2.STL and the song
    // INTRO are in no folder, which makes 2; the song counts because the box for songs is ticked.
    QVERIFY2(question.startsWith(QStringLiteral("Copy 1 file (")) &&
                 question.endsWith(QStringLiteral("? 2 needed files are in no folder of any "
                                                  "drive and cannot be copied.")),
             qPrintable(question));
    QVERIFY(!fs::exists(w.dir / "fd" / "POP1.STL"));
}

void DriveCheckWindowTest::aDriveWithoutFolderCannotBeMadeReady() {
    Window w;
    w.find<QPushButton>(QStringLiteral("btnCollect"))->click();
    QCOMPARE(w.platform.messages,
             QStringList{QStringLiteral(
                 "Add a folder for Floppy (FDD) first: the files are copied into it.")});
}

/// A floppy inserted: a disk mounted on the drive folder, which a watch of
/// the folder itself does not see, and taken out again.
void DriveCheckWindowTest::aDiskMountedOnTheFolderIsChecked() {
    Window w;
    fs::create_directory(w.dir / "fd");
    fs::create_directory(w.dir / "disk");
    // Mounting needs rights that a normal user often lacks, so the test is skipped instead of
    // failing when the system refuses.
    if (::mount("relinkor-test", (w.dir / "disk").c_str(), "tmpfs", 0, "size=64k") != 0) {
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: %1").arg(std::strerror(errno))));
    }
    // The files are written before the disk reaches the drive folder, so the window meets a full
    // disk at once and not one that fills up under the watch.
    for (const char* name : {"POP1.STL", "BALLAD2.STL", "INTRO.MID"}) {
        makeFile(w.dir / "disk" / name);
    }
    w.addFolder(255, w.dir / "fd");
    QCOMPARE(w.items()->item(0, 4)->text(), QStringLiteral("folder empty"));

    // MS_MOVE takes the mounted disk with its files from one folder to the other in a single step.
    // The drive folder itself is not written to, so only the mount table tells that something
    // changed.
    const bool moved =
        ::mount((w.dir / "disk").c_str(), (w.dir / "fd").c_str(), nullptr, MS_MOVE, nullptr) == 0;
    if (!moved) {
        ::umount((w.dir / "disk").c_str());
        // QFAIL leaves the function, so the disk has to be unmounted first or it would stay
        // mounted on the temporary folder.
        QFAIL("cannot move the disk onto the folder");
    }
    QTRY_COMPARE(w.items()->rowCount(), 0);
    QCOMPARE(w.counts(255), QStringLiteral("Floppy (FDD): 1 folder, 3 found, 0 missing"));

    QCOMPARE(::umount((w.dir / "fd").c_str()), 0);
    // With the disk gone, the empty folder beneath it is visible again, and all three items count
    // as missing.
    QTRY_COMPARE(w.counts(255), QStringLiteral("Floppy (FDD): 1 folder, 0 found, 3 missing"));
}

void DriveCheckWindowTest::songExtensionsNarrowTheMatchAndAreKept() {
    Window w;
    fs::create_directory(w.dir / "fd");
    for (const char* name : {"POP1.STL", "BALLAD2.STL", "INTRO.MID", "INTRO.KAR"}) {
        makeFile(w.dir / "fd" / name);
    }
    w.addFolder(255, w.dir / "fd");
    QCOMPARE(w.names(), QStringList{QStringLiteral("INTRO")});
    // INTRO.MID and INTRO.KAR both fit the song INTRO, so the window does not choose between them
    // and the row stays in the table.
    QCOMPARE(w.items()->item(0, 4)->text(), QStringLiteral("ambiguous"));

    auto* extensions = w.find<QLineEdit>(QStringLiteral("txtSongExtensions"));
    extensions->setText(QStringLiteral(".kar"));
    // setText() does not send editingFinished, which normally follows Enter or leaving the field,
    // so the test sends it itself.
    emit extensions->editingFinished();

    QCOMPARE(w.items()->rowCount(), 0);
    // The leading dot is dropped when the entry is accepted. Only INTRO.KAR fits now, so the song
    // counts as found.
    QCOMPARE(extensions->text(), QStringLiteral("kar"));
    Window again;
    QCOMPARE(again.find<QLineEdit>(QStringLiteral("txtSongExtensions"))->text(),
             QStringLiteral("kar"));
    // Empties the saved setting again. Later windows in this program read the same configuration,
    // and with "kar" still set they would not accept INTRO.MID.
    again.find<QLineEdit>(QStringLiteral("txtSongExtensions"))->clear();
    emit again.find<QLineEdit>(QStringLiteral("txtSongExtensions"))->editingFinished();
}

void DriveCheckWindowTest::aCheckListsAgainOnlyWhatMayHaveChanged_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("the file reloaded") << "reload" << QStringList{};
    QTest::newRow("the song extensions changed") << "extensions" << QStringList{};
    QTest::newRow("a file made in one folder") << "file" << QStringList{QStringLiteral("fd")};
    // The mount is on a folder that belongs to no drive. The mount table does not tell the window
    // which drive folder is affected, so it lists both again.
    QTest::newRow("a disk mounted elsewhere")
        << "mount" << QStringList{QStringLiteral("fd"), QStringLiteral("zip")};
    QTest::newRow("Check again") << "again"
                                 << QStringList{QStringLiteral("fd"), QStringLiteral("zip")};
}

/// The folders of the floppy and of ZIP are listed when they are added;
/// after that a check lists a folder again only when it may have changed.
void DriveCheckWindowTest::aCheckListsAgainOnlyWhatMayHaveChanged() {
    QFETCH(QString, change);
    QFETCH(QStringList, listed);
    Window w;
    for (const char* folder : {"fd", "zip", "elsewhere"}) {
        fs::create_directory(w.dir / folder);
    }
    makeFile(w.dir / "fd" / "POP1.STL");
    w.addFolder(255, w.dir / "fd");
    w.addFolder(5, w.dir / "zip");
    QCOMPARE(w.items()->rowCount(), 2);
    // Made only after both folders were added, so that their first listings are not counted.
    testing::RecordingFileSystem recording;
    const auto listings = [&] {
        QStringList folders;
        for (const testing::FileCall& call : recording.calls()) {
            if (call.op == testing::FileCall::Op::List) {
                folders << qpath(call.path.filename());
            }
        }
        // Sorted because the order in which the folders are listed is of no interest; the expected
        // rows are in sorted order as well.
        folders.sort();
        return folders;
    };
    QSignalSpy checked(&w.window, &ui::DriveCheckWindow::checked);
    // Another program that mounts or unmounts a disk meanwhile changes the
    // mount table, after which every folder is listed again, rightly.
    MountTableChanges othersMounts;

    if (change == "reload") {
        w.opened.file.read();
    } else if (change == "extensions") {
        auto* extensions = w.find<QLineEdit>(QStringLiteral("txtSongExtensions"));
        // Two checks follow, one with MID and one with the field emptied again, and neither may
        // list a folder. Emptying it also restores the saved setting for later tests.
        extensions->setText(QStringLiteral("MID"));
        emit extensions->editingFinished();
        extensions->clear();
        emit extensions->editingFinished();
    } else if (change == "file") {
        makeFile(w.dir / "fd" / "BALLAD2.STL");
        QTRY_COMPARE(w.items()->rowCount(), 1);
    } else if (change == "mount") {
        if (::mount("relinkor-test", (w.dir / "elsewhere").c_str(), "tmpfs", 0, "size=64k") != 0) {
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: %1").arg(std::strerror(errno))));
        }
        // The table does not change in this case, so the signal is what shows that the check has
        // run. The disk is unmounted only after that.
        QTRY_VERIFY(!checked.isEmpty());
        QCOMPARE(::umount((w.dir / "elsewhere").c_str()), 0);
    } else {
        w.find<QPushButton>(QStringLiteral("btnCheckAgain"))->click();
    }

    QVERIFY(!checked.isEmpty());
    const QStringList everyFolder{QStringLiteral("fd"), QStringLiteral("zip")};
    // Only when the mount table has changed and both folders were listed once each does the test
    // accept the full list. A needless listing without such a change still fails.
    if (othersMounts.changed() && listings() == everyFolder) {
        listed = everyFolder;
    }
    QCOMPARE(listings(), listed);
}

void DriveCheckWindowTest::theSplittersKeepWhereTheUserLeftThem_data() {
    QTest::addColumn<QString>("splitter");
    QTest::addColumn<QPoint>("drag");
    QTest::newRow("the folders over the missing files") << "splDriveCheck" << QPoint(0, 40);
    QTest::newRow("the folders beside the unused files") << "splDriveFolders" << QPoint(-60, 0);
}

void DriveCheckWindowTest::theSplittersKeepWhereTheUserLeftThem() {
    QFETCH(QString, splitter);
    QFETCH(QPoint, drag);
    QList<int> left;
    {
        Window w;
        // Both windows get the same size, because the splitter's sizes are in pixels and would
        // differ in a window of another size.
        w.window.resize(900, 760);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto* split = w.find<QSplitter>(splitter);
        const QList<int> before = split->sizes();
        // Handle 1 lies between the first and the second part; a splitter's handle 0 is hidden and
        // cannot be dragged.
        QSplitterHandle* handle = split->handle(1);
        const QPoint middle = handle->rect().center();
        // Real mouse events are used since a splitter reports a move only when its handle is
        // dragged, and not when its sizes are set by code.
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        QTest::mouseMove(handle, middle + drag);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + drag);
        left = split->sizes();
        // Makes sure the drag had an effect. Otherwise the comparison at the end could pass with
        // the default sizes and prove nothing.
        QVERIFY2(left != before,
                 qPrintable(QStringLiteral("%1 %2").arg(before.first()).arg(left.first())));
    }
    Window again;
    again.window.resize(900, 760);
    QVERIFY(QTest::qWaitForWindowExposed(&again.window));
    QCOMPARE(again.find<QSplitter>(splitter)->sizes(), left);
}

QTEST_MAIN(DriveCheckWindowTest)
#include "DriveCheckWindowTest.moc"
