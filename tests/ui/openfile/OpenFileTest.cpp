// The open file's rules, without a window: what a look at the file finds
// after another program wrote it, removed it or put it back; which history
// outlasts a change elsewhere; which file a backup is offered for; and that
// a change elsewhere is looked at only once the program's own change is over.

#include "ui/openfile/OpenFile.h"

#include "core/backups/BackupStore.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using relinkor::BackupStore;
using relinkor::Digest;
using relinkor::digestOfFile;
using relinkor::HistoryStep;
using relinkor::testing::TempDir;
using relinkor::testing::UpsFixture;
using relinkor::ui::OpenFile;

// Lets a Look travel through a test data column. The macro specializes a global Qt template, so it
// has to stand outside the namespace below.
Q_DECLARE_METATYPE(OpenFile::Look)

namespace {

/// What happens to the open file's path before the look.
using Happening = std::function<void(const fs::path& file, OpenFile& open)>;

// A whole UPS file whose content, and so its digest, differs from the plain fixture's by the style
// of record 3.
UpsFixture otherFile() {
    UpsFixture fixture;
    fixture.externalStyle(3, "OTHER", 5);
    return fixture;
}

// Leaves the file in place but with only its first 1000 bytes, to tell a damaged file from a
// missing one.
void cutShort(const fs::path& file) {
    fs::resize_file(file, 1000);
}

QString text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

// Each slot ending in _data fills the table for the test of the same name, which then runs once
// for every row.
class OpenFileTest : public QObject {
    Q_OBJECT

private slots:
    void looksAtTheFile_data();
    void looksAtTheFile();
    void historyAfterAChangeElsewhere_data();
    void historyAfterAChangeElsewhere();
    void rescueMayHelp_data();
    void rescueMayHelp();
    void anotherFileStartsWithoutAHistory();
    void aChangeElsewhereWaitsForTheChangeUnderWay();
};

// The last column is what seenGone() should say after the look, not before it.
void OpenFileTest::looksAtTheFile_data() {
    QTest::addColumn<Happening>("happening");
    QTest::addColumn<OpenFile::Look>("look");
    QTest::addColumn<bool>("seenGone");

    QTest::newRow("left as it was read")
        << Happening([](const fs::path&, OpenFile&) {}) << OpenFile::Look::Unchanged << false;
    QTest::newRow("written by another program")
        << Happening([](const fs::path& file, OpenFile&) { otherFile().writeTo(file); })
        << OpenFile::Look::ChangedElsewhere << false;
    // A look that finds no file doesn't set seenGone() by itself; that takes noticeGone(), as in
    // the next row.
    QTest::newRow("removed") << Happening([](const fs::path& file, OpenFile&) { fs::remove(file); })
                             << OpenFile::Look::Unreadable << false;
    QTest::newRow("removed, seen gone, put back as it was read")
        << Happening([](const fs::path& file, OpenFile& open) {
               // Kept before the removal, so that exactly the same bytes can be put back.
               const auto bytes = relinkor::testing::readAllBytes(file);
               fs::remove(file);
               // A QVERIFY that fails in here leaves only the lambda; the failure is recorded, but
               // the test itself goes on.
               QVERIFY(open.noticeGone().has_value());
               QVERIFY(!open.noticeGone().has_value()); // told once
               // Edits are barred while the file is gone. The stream below is a temporary, so the
               // bytes are flushed and the file closed before the look.
               QVERIFY(!open.mayChange());
               std::ofstream(file, std::ios::binary)
                   .write(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<std::streamsize>(bytes.size()));
           })
        << OpenFile::Look::BackAsRead << true;
}

void OpenFileTest::looksAtTheFile() {
    QFETCH(Happening, happening);
    QFETCH(OpenFile::Look, look);
    QFETCH(bool, seenGone);
    const TempDir dir;
    const fs::path file = dir / "gig.ups";
    UpsFixture().writeTo(file);
    OpenFile open;
    // Created before read(), or the first load would go uncounted.
    QSignalSpy loaded(&open, &OpenFile::loaded);
    open.choose(text(file));
    open.read();
    QCOMPARE(loaded.count(), 1);

    happening(file, open);
    std::optional<Digest> now;
    QCOMPARE(open.look(now), look);
    // The look hands out the digest of what it found, and leaves it empty only when the file
    // couldn't be read.
    QCOMPARE(now.has_value(), look != OpenFile::Look::Unreadable);
    QCOMPARE(open.seenGone(), seenGone);
    if (now) {
        open.read();
        QVERIFY(!open.seenGone()); // read again: the edits apply to it again
    }
}

// The history may stay only if the file holds what its last change wrote; "ended" says whether it
// had to go.
void OpenFileTest::historyAfterAChangeElsewhere_data() {
    QTest::addColumn<bool>("withHistory");
    QTest::addColumn<bool>("fileHoldsTheLastChange");
    QTest::addColumn<bool>("ended");

    // With no history there is nothing to end, so the answer is false whatever the file holds.
    QTest::newRow("no history") << false << false << false;
    QTest::newRow("the file holds what the last change wrote") << true << true << false;
    QTest::newRow("the file holds what no change wrote") << true << false << true;
}

void OpenFileTest::historyAfterAChangeElsewhere() {
    QFETCH(bool, withHistory);
    QFETCH(bool, fileHoldsTheLastChange);
    QFETCH(bool, ended);
    const TempDir dir;
    const fs::path file = dir / "gig.ups";
    UpsFixture().writeTo(file);
    OpenFile open;
    open.choose(text(file));
    open.read();
    const std::optional<Digest> before = digestOfFile(file);
    // The changed content goes to a second file, as only its digest is needed and gig.ups can stay
    // as it was read.
    otherFile().writeTo(dir / "changed.ups");
    const std::optional<Digest> changed = digestOfFile(dir / "changed.ups");
    if (withHistory) {
        // The step carries the digests before and after the change; the latter is what the file's
        // content is held against.
        open.history().record(HistoryStep{"Styles relink", {}, before, changed});
    }
    // Rewrites the file after its digest was recorded, so that it now matches neither digest of
    // the step.
    if (!fileHoldsTheLastChange) {
        UpsFixture third;
        third.externalStyle(7, "THIRD", 5);
        third.writeTo(dir / "changed.ups");
    }
    // The result is true when the history was dropped, not when it was kept.
    QCOMPARE(open.keepHistoryFor(*digestOfFile(dir / "changed.ups")), ended);
    QCOMPARE(open.history().canUndo(), withHistory && !ended);
}

void OpenFileTest::rescueMayHelp_data() {
    QTest::addColumn<bool>("backedUp");
    QTest::addColumn<std::function<void(const fs::path&)>>("damage");
    QTest::addColumn<bool>("mayHelp");

    // Typed in full because a data row must receive exactly the column's type, and a bare lambda
    // has a type of its own.
    const std::function<void(const fs::path&)> none = [](const fs::path&) {};
    const std::function<void(const fs::path&)> removed = [](const fs::path& f) { fs::remove(f); };
    // Help takes both a file that is damaged or missing and a backup of it. Either one alone gives
    // false.
    QTest::newRow("whole, with backups") << true << none << false;
    QTest::newRow("cut short, with backups") << true << std::function(cutShort) << true;
    QTest::newRow("cut short, without backups") << false << std::function(cutShort) << false;
    QTest::newRow("missing, with backups") << true << removed << true;
    QTest::newRow("missing, without backups") << false << removed << false;
}

void OpenFileTest::rescueMayHelp() {
    QFETCH(bool, backedUp);
    QFETCH(std::function<void(const fs::path&)>, damage);
    QFETCH(bool, mayHelp);
    // Has to be in place before forUser() is called and last until the end, so that saving and the
    // check meet in the same store.
    const relinkor::testing::ScopedDataHome home;
    const TempDir dir;
    const fs::path file = dir / "gig.ups";
    UpsFixture().writeTo(file);
    if (backedUp) {
        // Saved before the damage is done, so the backup holds the whole file.
        BackupStore::forUser().save(file, relinkor::testing::readAllBytes(file));
    }
    damage(file);
    QCOMPARE(OpenFile::rescueMayHelp(text(file)), mayHelp);
}

void OpenFileTest::anotherFileStartsWithoutAHistory() {
    const TempDir dir;
    UpsFixture().writeTo(dir / "a.ups");
    UpsFixture().writeTo(dir / "b.ups");
    OpenFile open;
    // choose() answers whether a history was dropped. The first file has none to lose, so this is
    // false.
    QVERIFY(!open.choose(text(dir / "a.ups")));
    // Empty digests will do, as choosing a file compares paths and not contents here.
    open.history().record(HistoryStep{"Styles relink", {}, {}, {}});
    QVERIFY(!open.choose(text(dir / "a.ups"))); // the same file keeps it
    QVERIFY(open.history().canUndo());
    QVERIFY(open.choose(text(dir / "b.ups")));
    QVERIFY(!open.history().canUndo());
    QSignalSpy closed(&open, &OpenFile::closed);
    open.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!open.isOpen());
}

void OpenFileTest::aChangeElsewhereWaitsForTheChangeUnderWay() {
    const TempDir dir;
    const fs::path file = dir / "gig.ups";
    UpsFixture().writeTo(file);
    OpenFile open;
    open.choose(text(file));
    open.read();
    QSignalSpy changed(&open, &OpenFile::changedElsewhere);
    {
        // The look is held back for as long as this object lives; the end of the block releases
        // it.
        const OpenFile::ChangeUnderWay changing(open);
        otherFile().writeTo(file);
        open.lookNow();
        QCOMPARE(changed.count(), 0);
    }
    // The signal may come only once the event loop runs again, so the test waits for it while
    // events are processed.
    QTRY_COMPARE(changed.count(), 1); // once the change is over
    bool dialogOpen = true;
    // A second way to hold a look back, asked for its answer and not tied to a scope.
    open.setHoldBack([&] { return dialogOpen; });
    open.lookNow();
    QCOMPARE(changed.count(), 1);
    dialogOpen = false;
    // No further lookNow() is made, so the look held back must have been remembered. The new
    // content was never read, so it is reported once more.
    QTRY_COMPARE(changed.count(), 2);
}

QTEST_MAIN(OpenFileTest)
#include "OpenFileTest.moc"
