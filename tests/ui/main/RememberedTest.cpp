// What the main window remembers between runs: File, Open Recent (the last
// eight files, a missing one kept until the user removes it) and the folder
// of the last export, which the save dialog shows again, also after a name
// the export refuses.

#include "tests/support/TemporaryDataHome.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/settings/ProgramSettings.h"
#include "ui/settings/RecentFiles.h"

#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace relinkor;
using namespace relinkor::testing;
namespace fs = std::filesystem;

namespace {

// Drives the main window through MainWindowHarness to check the Open Recent menu and the folder in
// which the export's save dialog opens. The program settings are emptied before a test, so it
// starts with nothing remembered, and they are what a second window in the same test still finds.
// Answers, file names and the action for the restore dialog are set up before the click or trigger
// that needs them, because the questions come up while that call runs. What was asked and shown is
// read afterwards from the lists the harness's platform keeps.
QStringList recentEntries(MainWindowHarness& h) {
    QStringList entries;
    for (QAction* action : h.find<QMenu>("OpenRecent")->actions()) {
        entries << ui::readableCaption(action->text());
    }
    return entries;
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: that one fills the table,
// and the test then runs once for each row.
class RememberedTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void recentFilesNewestFirst();
    void recentFilesKeepEight();
    void recentFilesSurviveTheWindow();
    void missingRecentFile_data();
    void missingRecentFile();
    void exportOpensInTheLastFolder();
    void refusedNameAsksAgainInItsFolder();
};

// Qt Test calls this before each test function and each data row, so entries left by one row
// cannot change the counts of the next.
void RememberedTest::init() {
    keepSettingsApart();
    ui::programSettings().clear();
}

void RememberedTest::recentFilesNewestFirst() {
    MainWindowHarness h;
    QVERIFY(!h.find<QMenu>("OpenRecent")->isEnabled()); // nothing opened yet
    const QString a = h.write("a.ups", floppyFixture());
    const QString b = h.write("b.ups", floppyFixture());
    h.open(a);
    h.open(b);
    // Opening a listed file again moves it to the top without adding a second entry: a, b, a gives
    // a first and b second, two entries in all.
    h.open(a);
    QCOMPARE(recentEntries(h),
             (QStringList{QStringLiteral("1 ") + native(a), QStringLiteral("2 ") + native(b)}));

    // With the file closed, the second entry must open b. That also moves b to the top, so the
    // numbers of the entries change with each such opening.
    h.action("Close")->trigger();
    h.action("OpenRecent2")->trigger();
    QCOMPARE(h.window.upsFilePath(), b);
    QCOMPARE(recentEntries(h).first(), QStringLiteral("1 ") + native(b));
}

void RememberedTest::recentFilesKeepEight() {
    MainWindowHarness h;
    UpsFixture bad;
    bad.bytes()[0] = 'X';
    h.open(h.write("bad.ups", bad)); // not a UPS file: not listed
    // Ten files are opened, f0 to f9, and the newest eight stay: f9 is first, f2 last, and f0 and
    // f1 have dropped out.
    for (int i = 0; i < 10; ++i) {
        h.open(h.write("f" + std::to_string(i) + ".ups", floppyFixture()));
    }
    const QStringList entries = recentEntries(h);
    QCOMPARE(entries.size(), ui::RecentFiles::kMaximum);
    QVERIFY2(entries.first().endsWith(QStringLiteral("f9.ups")), qPrintable(entries.first()));
    QVERIFY2(entries.last().endsWith(QStringLiteral("f2.ups")), qPrintable(entries.last()));
    QCOMPARE(h.action("OpenRecent1")->text().left(2), QStringLiteral("&1")); // an access key each
}

void RememberedTest::recentFilesSurviveTheWindow() {
    QString path;
    {
        // The block ends the first window before the second is made, so the entry can only come
        // from what was stored. Just the path's text is carried over.
        MainWindowHarness first;
        path = first.write("kept.ups", floppyFixture());
        first.open(path);
    }
    MainWindowHarness second;
    QCOMPARE(recentEntries(second), QStringList{QStringLiteral("1 ") + native(path)});
}

void RememberedTest::missingRecentFile_data() {
    QTest::addColumn<bool>("withBackups");
    QTest::addColumn<QList<bool>>("answers"); // in the order asked
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("restored");
    QTest::newRow("removed") << false << QList<bool>{true} << true << false;
    QTest::newRow("kept: the disk may not be inserted")
        << false << QList<bool>{false} << false << false;
    // The first answer declines the restore, the second declines the removal, so two questions are
    // asked and the entry stays.
    QTest::newRow("with backups, not restored, kept")
        << true << QList<bool>{false, false} << false << false;
    QTest::newRow("with backups, restored")
        << true << QList<bool>{true, true, true} << false << true;
}

// A listed file that is not there stays listed until the user removes it; its
// backups, where it has some, are offered first.
void RememberedTest::missingRecentFile() {
    QFETCH(bool, withBackups);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, removed);
    QFETCH(bool, restored);
    // Declared before the window, so it is in place while the window runs and is taken down after
    // it.
    ScopedDataHome home;
    MainWindowHarness h;
    const QString path = h.write("gone.ups", floppyFixture());
    h.open(path);
    if (withBackups) {
        h.click("savEQ"); // saves a backup first
    }
    // The file is closed before it is deleted, so that the recent entry has to open it anew and
    // finds it gone.
    h.action("Close")->trigger();
    fs::remove(fs::path(path.toStdString()));
    for (bool answer : answers) {
        h.platform.setNextAnswer(answer);
    }
    // Set for all rows, but only the row that accepts the restore brings the dialog up.
    whenRestoreDialogShows([](ui::RestoreDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore"))->click();
    });

    h.action("OpenRecent1")->trigger();

    const QString question = h.platform.questions.first();
    QVERIFY2(question.startsWith(
                 QStringLiteral("gone.ups was not found: there is no file %1.").arg(native(path))),
             qPrintable(question));
    if (withBackups) {
        QVERIFY2(question.contains(QStringLiteral("1 backups of it are kept in")) &&
                     question.endsWith(QStringLiteral("Restore one?")),
                 qPrintable(question));
        QCOMPARE(h.platform.answersOffered.first(), QStringLiteral("Restore...|No"));
    }
    // Without a restore the last question is about removing the entry. With backups it follows the
    // offer to restore, which makes two questions; without them it is the only one.
    if (!restored) {
        QCOMPARE(h.platform.questions.size(), withBackups ? 2 : 1);
        QVERIFY(
            h.platform.questions.last().endsWith(QStringLiteral("Remove it from Open Recent?")));
        QCOMPARE(h.platform.answersOffered.last(), QStringLiteral("Remove from the list|Keep it"));
        QVERIFY(h.window.upsFilePath().isEmpty());
    }
    QCOMPARE(recentEntries(h).size(), removed ? 0 : 1);
    QCOMPARE(fs::exists(fs::path(path.toStdString())), restored);
}

void RememberedTest::exportOpensInTheLastFolder() {
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    fs::create_directories(h.dir / "sheets");
    const QString folder = QString::fromStdString((h.dir / "sheets").string());
    // The name has no extension; the export is then found as list.xlsx.
    h.platform.setNextFileName(folder + QStringLiteral("/list"));
    h.click("Display");
    QCOMPARE(h.platform.messages.last(), QStringLiteral("File created!"));
    QVERIFY(fs::exists(h.dir / "sheets" / "list.xlsx"));

    h.click("Display"); // cancelled
    // The first dialog had no folder to show, the second opened in the folder of the export just
    // made. No name was set for the second, which leaves it cancelled.
    QCOMPARE(h.platform.saveFolders, (QStringList{QString(), folder}));
}

void RememberedTest::refusedNameAsksAgainInItsFolder() {
    MainWindowHarness h;
    const QString ups = h.write("song.ups", floppyFixture());
    h.open(ups);
    // Only one name is set: the first dialog gets the refused one, and the second, opened in that
    // name's folder, is cancelled.
    h.platform.setNextFileName(ups); // the UPS file itself: refused
    h.click("Display");
    QCOMPARE(h.platform.saveDialogs, 2); // asked again, then cancelled
    QCOMPARE(h.platform.saveFolders.last(), QString::fromStdString(h.dir.path().string()));
    QCOMPARE(h.platform.messageIcons.last(), ui::MessageIcon::Warning);
    QVERIFY2(h.platform.messages.last().contains(QStringLiteral("song.ups")),
             qPrintable(h.platform.messages.last()));
}

QTEST_MAIN(RememberedTest)
#include "RememberedTest.moc"
