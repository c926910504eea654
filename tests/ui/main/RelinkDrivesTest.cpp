// The Styles and Midi's buttons with drive folders kept for the target: the
// question comes only when the relink would point memories at files that
// are not there, "No" (the default) writes nothing, and without folders for
// the target the buttons work as they always did. Also View > Drive Check...
// and its relink after copying.

#include "core/drives/DriveFolders.h"
#include "tests/support/ByteCompare.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/drivecheck/DriveCheckWindow.h"

#include <QRadioButton>
#include <QtTest>
#include <fstream>

using namespace relinkor;
using namespace relinkor::testing;

namespace fs = std::filesystem;

namespace {

/// The styles STYLE0 to STYLE9 on the floppy, no Disk Link Style named,
/// and the songs SONG0 to SONG4.
UpsFixture gig() {
    UpsFixture fixture = floppyFixture();
    for (std::size_t entry = 0; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, " ");
    }
    return fixture;
}

/// A drive folder for `target` holding `files`, kept in the drive folders' list.
void keepFolder(const fs::path& folder, LinkCode target, const std::vector<std::string>& files) {
    fs::create_directories(folder);
    for (const std::string& name : files) {
        std::ofstream(folder / name) << name;
    }
    const fs::path list = *driveFoldersFileOf(qgetenv("XDG_CONFIG_HOME").constData(), nullptr);
    DriveFolders folders = readDriveFolders(list);
    addDriveFolder(folders, target, folder);
    saveDriveFolders(list, folders);
}

void forgetFolders() {
    const fs::path list = *driveFoldersFileOf(qgetenv("XDG_CONFIG_HOME").constData(), nullptr);
    fs::remove(list);
}

std::vector<std::string> styleFiles(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t r = 0; r < count; ++r) {
        names.push_back("STYLE" + std::to_string(r) + ".STL");
    }
    return names;
}

} // namespace

class RelinkDrivesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { forgetFolders(); }
    void questionOnlyWhenFilesWouldBeMissing_data();
    void questionOnlyWhenFilesWouldBeMissing();
    void driveCheckOffersTheRelinkAfterCopying();
};

void RelinkDrivesTest::questionOnlyWhenFilesWouldBeMissing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("filesThere"); // STYLE0.STL ... on the target's folder; -1: no folder
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question"); // "" for none
    QTest::addColumn<bool>("written");
    QTest::newRow("missing, No") << "ZIP" << 7 << false
                                 << "3 style files are not in the ZIP (ID5) folders: STYLE7.STL, "
                                    "STYLE8.STL, STYLE9.STL Relink anyway?"
                                 << false;
    QTest::newRow("missing, Yes") << "ZIP" << 9 << true
                                  << "1 style file is not in the ZIP (ID5) folders: STYLE9.STL "
                                     "Relink anyway?"
                                  << true;
    QTest::newRow("all there") << "ZIP" << 10 << false << "" << true;
    QTest::newRow("no folder for the target") << "ID3" << -1 << false << "" << true;
}

void RelinkDrivesTest::questionOnlyWhenFilesWouldBeMissing() {
    QFETCH(QString, target);
    QFETCH(int, filesThere);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(bool, written);
    MainWindowHarness h;
    const QString path = h.write("gig.ups", gig());
    keepFolder(h.dir / "floppy", 255, styleFiles(10)); // another drive's folder
    if (filesThere >= 0) {
        keepFolder(h.dir / "zip", 5, styleFiles(static_cast<std::size_t>(filesThere)));
    }
    h.open(path);
    h.find<QRadioButton>(target.toLatin1().constData())->click();

    h.platform.setNextAnswer(answer);
    h.click("savStyle");

    QCOMPARE(h.platform.questions, question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty()) {
        QCOMPARE(h.platform.answersOffered, QStringList{QStringLiteral("Yes|No")});
    }
    const bool changed = readAllBytes(path.toStdString()) != gig().bytes();
    QCOMPARE(changed, written);
    QCOMPARE(h.platform.messages.contains(QStringLiteral("Style ID's changed in UPS file!")),
             written);
}

void RelinkDrivesTest::driveCheckOffersTheRelinkAfterCopying() {
    MainWindowHarness h;
    const QString path = h.write("gig.ups", gig());
    keepFolder(h.dir / "zip", 5, styleFiles(10));
    keepFolder(h.dir / "id3", 3, {});
    h.open(path);
    h.find<QRadioButton>("ID3")->click();
    h.action("OpenFrmDriveCheck")->trigger();
    auto* check = h.window.findChild<ui::DriveCheckWindow*>(QStringLiteral("frmDriveCheck"));
    QVERIFY(check && check->isVisible());
    auto* collect = check->findChild<QPushButton*>(QStringLiteral("btnCollect"));
    QCOMPARE(collect->text(), QStringLiteral("Copy what ID3 lacks..."));

    h.platform.setNextAnswer(true); // Copy
    h.platform.setNextAnswer(true); // Relink styles to ID3
    collect->click();

    QCOMPARE(h.platform.answersOffered.last(), QStringLiteral("Relink styles to ID3|Not now"));
    QVERIFY(fs::exists(h.dir / "id3" / "STYLE9.STL"));
    QVERIFY(h.platform.messages.contains(QStringLiteral("Style ID's changed in UPS file!")));
    QCOMPARE(h.window.data().statistics.styles.summaryCode, LinkCode(3));
}

QTEST_MAIN(RelinkDrivesTest)
#include "RelinkDrivesTest.moc"
