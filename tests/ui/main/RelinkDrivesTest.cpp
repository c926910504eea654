// The Styles and Midi's buttons with drive folders kept for the target: the
// question comes only when the relink would point memories at files that
// are not there, "Cancel" (the default) writes nothing, "Copy what ... lacks
// first" copies and then relinks, or asks again while files are still
// missing, and without folders for the target the buttons work as they
// always did. Also View > Drive Check...
// and its relink after copying.

#include "core/drives/DriveFolders.h"
#include "tests/support/ByteCompare.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/drivecheck/DriveCheckWindow.h"

#include <QRadioButton>
#include <QRegularExpression>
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
    QTest::addColumn<int>("filesThere");     // STYLE0.STL ... on the target's folder; -1: no folder
    QTest::addColumn<int>("filesOnFloppy");  // STYLE0.STL ... in another drive's folder
    QTest::addColumn<QList<int>>("choices"); // 0 copy first, 1 relink anyway, 2 cancel
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("written");
    const QString threeMissing =
        QStringLiteral("3 style files are not in the ZIP (ID5) folders: "
                       "STYLE7.STL, STYLE8.STL, STYLE9.STL Relink anyway?");
    const QString oneMissing =
        QStringLiteral("1 style file is not in the ZIP (ID5) folders: STYLE9.STL Relink anyway?");
    QTest::newRow("missing, Cancel")
        << "ZIP" << 7 << 10 << QList<int>{2} << QStringList{threeMissing} << false;
    QTest::newRow("missing, unanswered")
        << "ZIP" << 7 << 10 << QList<int>{} << QStringList{threeMissing} << false;
    QTest::newRow("missing, Relink anyway")
        << "ZIP" << 9 << 10 << QList<int>{1} << QStringList{oneMissing} << true;
    QTest::newRow("copied first, nothing missing: relinked unasked")
        << "ZIP" << 7 << 10 << QList<int>{0}
        << QStringList{threeMissing, QStringLiteral("Copy 3 files (SIZE) into FOLDER?")} << true;
    QTest::newRow("copied first, one in no folder: asked again with the new count")
        << "ZIP" << 7 << 9 << QList<int>{0}
        << QStringList{threeMissing,
                       QStringLiteral("Copy 2 files (SIZE) into FOLDER? 1 needed file is in no "
                                      "folder of any drive and cannot be copied."),
                       oneMissing}
        << false;
    QTest::newRow("all there") << "ZIP" << 10 << 10 << QList<int>{} << QStringList{} << true;
    QTest::newRow("no folder for the target")
        << "ID3" << -1 << 10 << QList<int>{} << QStringList{} << true;
}

void RelinkDrivesTest::questionOnlyWhenFilesWouldBeMissing() {
    QFETCH(QString, target);
    QFETCH(int, filesThere);
    QFETCH(int, filesOnFloppy);
    QFETCH(QList<int>, choices);
    QFETCH(QStringList, questions);
    QFETCH(bool, written);
    MainWindowHarness h;
    const QString path = h.write("gig.ups", gig());
    keepFolder(h.dir / "floppy", 255, styleFiles(static_cast<std::size_t>(filesOnFloppy)));
    if (filesThere >= 0) {
        keepFolder(h.dir / "zip", 5, styleFiles(static_cast<std::size_t>(filesThere)));
    }
    h.open(path);
    h.find<QRadioButton>(target.toLatin1().constData())->click();

    for (int choice : choices) {
        h.platform.setNextChoice(choice);
    }
    h.platform.setNextAnswer(true); // Copy, where the copy is asked
    h.click("savStyle");

    QStringList asked = h.platform.questions;
    for (QString& question : asked) {
        question.replace(QRegularExpression(QStringLiteral(R"(\(\d[^)]*\) into [^?]*\?)")),
                         QStringLiteral("(SIZE) into FOLDER?"));
    }
    QCOMPARE(asked, questions);
    const QString threeAnswers =
        QStringLiteral("Copy what ZIP (ID5) lacks first...|Relink anyway|Cancel");
    if (!questions.isEmpty()) {
        QCOMPARE(h.platform.answersOffered.first(), threeAnswers);
        QCOMPARE(h.platform.answersOffered.last() == threeAnswers,
                 questions.last().endsWith(QStringLiteral("Relink anyway?")));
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
