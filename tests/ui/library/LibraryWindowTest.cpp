// The Library window over a library filled in code: the disks and folders
// with their states, the status line, the filter across the tabs, greyed
// rows of a disk not plugged in, opening and comparing gigs, the unused
// files, readiness, the keyboard, and the scan and other actions through a
// scripted LibraryActions.

#include "ui/library/LibraryWindow.h"

#include "core/files/FileSystem.h"
#include "core/files/LockWithoutWaiting.h"
#include "core/library/LibraryRoots.h"
#include "core/library/ScanSession.h"
#include "tests/core/library/QueryCases.h"
#include "tests/support/FakeDisks.h"
#include "tests/support/LibraryRowsFixture.h"
#include "tests/support/QuestionsTree.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/support/ScriptedPlatformTools.h"
#include "ui/library/MemoryRowsModel.h"
#include "ui/library/ProgramLibraryActions.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>
#include <mutex>

using namespace relinkor;
using relinkor::testing::LibraryRowsFixture;
using relinkor::testing::ScriptedPlatformTools;
using relinkor::testing::UpsFixture;

namespace {

// Drives the Library window from outside: a test finds widgets by object name, types, clicks or
// selects, and compares the texts and row counts of the models behind the tables. For every test
// and data row, init() builds a fresh library, a recording set of actions and a window whose clock
// stands still at kNow. Tests that need another state at opening build a window of their own.
// Scans end by signal from another thread, so those tests set up a spy first and then wait for it.
constexpr std::int64_t kNow = 1'000'000;
// Seconds, like the other times here: 86400 to a day. The stick's last sighting lies this far
// back, which the window shows as "last seen 3 days ago".
constexpr std::int64_t kThreeDays = 3 * 86400;

/// A gig with no Disk Link Style named, so that only what a test gives it is wanted.
UpsFixture plainGig() {
    UpsFixture fixture;
    for (std::size_t entry = 0; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, " ");
    }
    return fixture;
}

/// Two disks: "gigs" plugged in, with a gig root (a.ups, its copy b.ups, the
/// near-copy c.ups whose style links differ, and a gig on ZIP that lacks a
/// style) and a drive root of ZIP; "stick" not plugged in, with d.ups.
struct Library {
    LibraryRowsFixture fixture;
    std::int64_t a = 0, b = 0, c = 0, d = 0, lacking = 0, stickRoot = 0;

    Library() {
        // The order of the volume and root calls is part of the fixture. Later tests expect the
        // ids as plain numbers: volume 1 for GIGS, volume 2 for STICK, and root 3 for the stick's
        // folder, the third root made. A disk or folder added before these would shift them.
        const std::int64_t gigs = fixture.volume("path:/media/gigs", "/media/gigs", kNow, "GIGS");
        const std::int64_t stick =
            fixture.volume("path:/media/stick", "/media/stick", kNow - kThreeDays, "STICK");
        // The scan time 120 seconds before kNow is what the tree shows as "2 minutes ago". The
        // other two roots are given no time and are expected to read "11 days ago", since kNow
        // itself is 1,000,000 seconds, a little over 11.5 days.
        const std::int64_t gigRoot = fixture.root(gigs, "/media/gigs/sets", "online", kNow - 120);
        const std::int64_t zip = fixture.driveRoot(gigs, "/media/gigs/zip", link::kZip, "online");
        stickRoot = fixture.root(stick, "/media/stick", "offline");

        UpsFixture first = plainGig();
        // The byte \xe9 is é in Latin-1. It lets the filter tests look for the name both with its
        // accent and without it.
        first.performanceName(0, "Caf\xe9").externalStyle(0, "POP1", link::kZip);
        first.song(1, "BALLAD", link::kZip);
        // The copy is taken after first has its name, style and song, so near differs from it in
        // one style link alone. It still names POP1, now wanted from ID3, and still wants BALLAD
        // from ZIP. That is why the song counts three gigs and the style file two.
        UpsFixture near = first;
        near.styleLink(0, 3);
        UpsFixture other = plainGig();
        other.performanceName(0, "STICKY");
        UpsFixture needy = plainGig();
        needy.externalStyle(0, "ROCK9", link::kZip);

        // One content id serves a.ups and b.ups, which makes them exact copies. c.ups has a
        // content of its own, so it is a near-copy and does not add to their count of copies.
        const std::int64_t shared = fixture.content(first);
        a = fixture.gig(gigRoot, "a.ups", shared);
        b = fixture.gig(gigRoot, "b.ups", shared);
        c = fixture.gig(gigRoot, "c.ups", fixture.content(near));
        lacking = fixture.gig(gigRoot, "e.ups", fixture.content(needy));
        // Recorded offline, so its gig counts in the totals but its rows are greyed.
        d = fixture.gig(stickRoot, "d.ups", fixture.content(other), "offline", 900,
                        kNow - kThreeDays);
        // The three files cover three cases of the Files tab: one wanted as a style, one that no
        // gig wants, and one whose lower-case name with an extension must still match the song
        // BALLAD. ROCK9.STL is left out on purpose, so that e.ups lacks it.
        fixture.driveFile(zip, "POP1.STL");
        fixture.driveFile(zip, "UNUSED.STL");
        fixture.driveFile(zip, "ballad.mid");
        // The second time, 120 seconds before kNow, is the one behind "scanned 2 minutes ago" in
        // the status line.
        fixture.scan(kNow - 300, kNow - 120);
    }
};

/// A LibraryActions that records its calls; its scan reports once and runs
/// until cancelled.
class ScriptedActions : public ui::LibraryActions {
public:
    void addRoot(const std::filesystem::path& folder) override { record("add " + folder.string()); }
    void addDriveRoot(LinkCode target, const std::filesystem::path& folder) override {
        record("drive " + std::to_string(target) + " " + folder.string());
    }
    // Returns only once cancel is set, so a test can look at the window in the middle of a scan
    // for as long as it likes. Whoever starts it must also see that it is cancelled.
    void scan(const std::vector<std::int64_t>& roots, const Progress& progress,
              const std::atomic<bool>& cancel) override {
        std::string call = "scan";
        for (const std::int64_t root : roots) {
            call += " " + std::to_string(root);
        }
        // An empty list of roots stands for all folders and is written "scan all"; otherwise the
        // ids follow the word, so root 3 alone gives "scan 3".
        record(roots.empty() ? "scan all" : call);
        // The window is expected to turn these numbers into "12 files, 4.00 KiB read, on GIGS",
        // 4096 bytes being 4 KiB. When scanWaitsForOther is set, the waiting text takes their
        // place.
        progress(ui::ScanProgress{12, 4096, "GIGS", scanWaitsForOther});
        while (!cancel.load()) {
            QThread::yieldCurrentThread();
        }
        // Recorded after the loop, so this entry proves that the cancel request reached the scan.
        record("cancelled");
    }
    bool otherScanRuns() override { return otherScanHoldsTheLock.load(); }
    // Ends when the lock is given up or the waiting is cancelled, whichever comes first. It
    // records nothing, so a test can require an empty call list to show that the window started no
    // scan itself.
    void waitForOtherScan(const std::atomic<bool>& cancel) override {
        while (otherScanHoldsTheLock.load() && !cancel.load()) {
            QThread::yieldCurrentThread();
        }
    }
    void forget(std::int64_t root) override { record("forget " + std::to_string(root)); }
    // Throws instead of returning when namesUnreadable is set, whatever names holds. The error
    // carries the path /config/volumes, which the tree test then looks for in the window's notice.
    library::VolumeNames diskNames() override {
        if (namesUnreadable) {
            throw library::LibraryError(ErrorId::VolumeNamesLine,
                                        {"/config/volumes", {}, {}, {"3"}});
        }
        return names;
    }
    // Records the request but leaves names as it is, so a disk named through the menu does not
    // change what diskNames() gives.
    void nameVolume(std::int64_t volume, const std::string& name) override {
        record("name " + std::to_string(volume) + " " + name);
    }

    // Plain members without the mutex: a test sets them first and then calls refresh(), which
    // reads them through diskNames().
    library::VolumeNames names;
    bool namesUnreadable = false;

    /// The scan reports that another scan holds the lock, and waits.
    std::atomic<bool> scanWaitsForOther{false};
    /// A scan of the command line holds the lock until this is cleared.
    std::atomic<bool> otherScanHoldsTheLock{false};

    // Gives back a copy made under the lock, so a test can walk through the calls while a running
    // scan may still add to them.
    std::vector<std::string> calls() {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

private:
    // Called from the window's scan thread as well as from the test's own thread, so the list is
    // changed only with the mutex held.
    void record(const std::string& call) {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(call);
    }
    std::mutex mutex_;
    std::vector<std::string> calls_;
};

// Looks for a descendant at any depth that has both the name and the type T. A missing one ends
// the whole program through qFatal, so callers use the result without testing it for null.
template <typename T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (found == nullptr) {
        qFatal("no child %s", name);
    }
    return found;
}

// Takes the shown texts in the model's present row order, so comparing the result with a list also
// checks which rows are there after a filter.
QStringList column(const QAbstractItemModel& model, int col) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, col).data().toString();
    }
    return texts;
}

// Gives the first row whose text is exactly this one, or -1 when there is none. An index made from
// -1 is invalid and its data is empty, so a comparison on a missing row fails rather than reading
// another row.
int rowOfText(const QAbstractItemModel& model, int col, const QString& text) {
    return static_cast<int>(column(model, col).indexOf(text));
}

// Searches folders below the disks as well as the disks themselves, because of Qt::MatchRecursive,
// and compares the first column. Null when nothing matches, which callers have to check.
QTreeWidgetItem* treeItem(QTreeWidget& tree, const QString& text) {
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

class LibraryWindowTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed from the last to the first: the window goes before the actions and the
    // library it was built over. Keep window_ last.
    std::unique_ptr<Library> library_;
    ScriptedPlatformTools platform_;
    // A plain pointer to the object that ownedActions_ owns, renewed in init(). It stays valid
    // after a test resets window_, which lets a second window use the same actions.
    ScriptedActions* actions_ = nullptr;
    std::unique_ptr<ScriptedActions> ownedActions_;
    std::unique_ptr<ui::LibraryWindow> window_;

    ui::LibraryWindow& window() { return *window_; }
    QAbstractItemModel& tab(const char* table) { return tab(table, window()); }
    // The static form takes the window, for tests that build their own. The reference it returns
    // is the model the table had at the time of the call; tests hold on to it across a filter or
    // refresh, so the window must refill that model and not replace it.
    static QAbstractItemModel& tab(const char* table, QWidget& window) {
        return *child<QTableView>(window, table)->model();
    }

private slots:
    // Qt Test runs this before each row of a data table too, so no row sees calls, messages or
    // filters left by the one before.
    void init() {
        library_ = std::make_unique<Library>();
        // Assigning a new object drops the messages and prepared answers of the last test.
        platform_ = ScriptedPlatformTools();
        ownedActions_ = std::make_unique<ScriptedActions>();
        actions_ = ownedActions_.get();
        // The clock passed in gives kNow each time, so texts such as "3 days ago" do not depend on
        // the day the test is run.
        window_ = std::make_unique<ui::LibraryWindow>(platform_, library_->fixture.db(), actions_,
                                                      nullptr, [] { return kNow; });
        // Needed because isVisible() is false for a child of a window that is not shown, and many
        // tests ask for it.
        window_->show();
    }
    // The window has to go here, before the next init() replaces the library and the actions under
    // it.
    void cleanup() { window_.reset(); }

    void treeShowsDisksAndFoldersWithTheirStates_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<bool>("greyed");
        // GIGS was last seen at kNow itself, an age of zero, hence "just now".
        QTest::newRow("a disk plugged in") << "GIGS"
                                           << "online"
                                           << "last seen just now" << false;
        QTest::newRow("its gig folder") << "/media/gigs/sets"
                                        << "online"
                                        << "2 minutes ago" << false;
        QTest::newRow("its drive folder") << "/media/gigs/zip (drive ZIP (ID5))"
                                          << "online"
                                          << "11 days ago" << false;
        QTest::newRow("a disk in a drawer") << "STICK"
                                            << "offline"
                                            << "last seen 3 days ago" << true;
        // An offline folder is greyed with its disk but keeps its own scan time: the disk was seen
        // 3 days ago, while this column tells when the folder was scanned.
        QTest::newRow("its folder, offline, not missing") << "/media/stick"
                                                          << "offline"
                                                          << "11 days ago" << true;
    }
    void treeShowsDisksAndFoldersWithTheirStates() {
        QFETCH(QString, item);
        QFETCH(QString, state);
        QFETCH(QString, scanned);
        QFETCH(bool, greyed);
        QTreeWidgetItem* found = treeItem(*child<QTreeWidget>(window(), "treLibrary"), item);
        QVERIFY2(found != nullptr, qPrintable(item));
        QCOMPARE(found->text(1), state);
        QCOMPARE(found->text(2), scanned);
        const QColor disabled = QPalette().color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(found->foreground(0).color() == disabled && greyed, greyed);
    }

    void statusLineCountsFilesOfflineOnesAndTheLastScan() {
        // Five gigs in all: a.ups, b.ups, c.ups and e.ups on GIGS and d.ups on the stick, which is
        // the one not plugged in.
        QCOMPARE(child<QLabel>(window(), "lblLibraryStatus")->text(),
                 QStringLiteral("5 UPS files, 1 on a disk not plugged in, scanned 2 minutes ago"));
    }

    void filterKeepsMatchingRowsOnEveryTab_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        QTest::newRow("no filter, every gig") << ""
                                              << "tblGigs" << 5;
        QTest::newRow("a path") << "STICK"
                                << "tblGigs" << 1;
        // Each gig has 192 memories, and the offline gig is listed too: 5 * 192 is 960 rows.
        QTest::newRow("every memory of every read gig") << ""
                                                        << "tblMemories" << 5 * 192;
        // The name Café is in a.ups, in its copy b.ups and in c.ups, whose content began as a copy
        // of the same fixture: one memory in each.
        QTest::newRow("a name without its accent, any case") << "cafe"
                                                             << "tblMemories" << 3;
        QTest::newRow("a name with its accent") << "CAFÉ"
                                                << "tblMemories" << 3;
        QTest::newRow("a style name") << "rock9"
                                      << "tblMemories" << 1;
        QTest::newRow("a gig's file name keeps its memories") << "gig:d.ups"
                                                              << "tblMemories" << 192;
        // POP1 is named by a.ups, b.ups and c.ups, and the negated term takes b.ups away, which
        // leaves two. c.ups counts although it links the style to ID3, since the field looks at
        // the name.
        QTest::newRow("a field narrows the memories") << "style:pop1 -gig:b.ups"
                                                      << "tblMemories" << 2;
        QTest::newRow("a negated word on another tab") << "-b.ups"
                                                       << "tblGigs" << 4;
        QTest::newRow("a drive file") << "unused"
                                      << "tblFiles" << 1;
        // b.ups is a copy of a.ups and a near-copy of c.ups: in two groups.
        QTest::newRow("copies by path") << "b.ups"
                                        << "tblCopies" << 2;
        // The words come from the description of how near-copies differ, so the rows of that group
        // stay and the pair of exact copies goes.
        QTest::newRow("what differs") << "style links"
                                      << "tblCopies" << 3;
        QTest::newRow("ready rows by what they lack") << "rock9"
                                                      << "tblReady" << 1;
        QTest::newRow("nothing matches") << "zzz"
                                         << "tblGigs" << 0;
    }
    void filterKeepsMatchingRowsOnEveryTab() {
        QFETCH(QString, filter);
        QFETCH(QString, table);
        QFETCH(int, rows);
        // The spy must exist before the text is set, or the signal could be missed.
        QSignalSpy shown(&window(), &ui::LibraryWindow::shown);
        child<QLineEdit>(window(), "txtLibraryFilter")->setText(filter);
        // Setting an empty text in an empty box changes nothing, so no signal need come. For that
        // row the test goes straight on and counts the rows shown at opening.
        QTRY_VERIFY(!shown.isEmpty() || filter.isEmpty());
        QCOMPARE(tab(table.toLatin1().constData()).rowCount(), rows);
    }

    // The Memories tab and `library find` read a query alike: every row of
    // the query table, on the collection the table was written for.
    void memoriesTabFindsWhatLibraryFindFinds_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("memories");
        for (const relinkor::testing::QueryCase& row : relinkor::testing::queryCases()) {
            QStringList memories;
            for (const std::string& memory : row.memories) {
                memories << QString::fromStdString(memory);
            }
            QTest::newRow(row.name) << QString::fromUtf8(row.query) << memories;
        }
    }
    void memoriesTabFindsWhatLibraryFindFinds() {
        QFETCH(QString, query);
        QFETCH(QStringList, memories);
        // This test has a library of its own, the one the expected memories belong to. The window
        // from init() stays open over the other library and takes no part.
        relinkor::testing::QuestionsTree tree;
        ui::LibraryWindow window(platform_, tree.library->db(), nullptr, nullptr,
                                 [] { return kNow; });
        window.setFilterText(query);
        // isVisibleTo() asks whether the label would be seen if the window were. The window is not
        // shown here, so isVisible() would be false even with a message set.
        QVERIFY(!child<QLabel>(window, "lblFilterMessage")->isVisibleTo(&window));
        const auto* model = static_cast<const ui::MemoryRowsModel*>(
            child<QTableView>(window, "tblMemories")->model());
        QStringList found;
        for (int row = 0; row < model->rowCount(); ++row) {
            // Builds the same form as the query table, the file name, a colon and the memory
            // number, for example "d.ups:0".
            found << QFileInfo(model->gigOf(row).path).fileName() + QLatin1Char(':') +
                         QString::number(model->memoryOf(row));
        }
        // The order is that of text, not of numbers: "d.ups:10" comes before "d.ups:2". The lists
        // in the query table have to be sorted the same way.
        found.sort();
        QCOMPARE(found, memories);
    }

    void aMistakeInTheQueryIsTheFiltersMessage() {
        auto* filter = child<QLineEdit>(window(), "txtLibraryFilter");
        auto* message = child<QLabel>(window(), "lblFilterMessage");
        filter->setText(QStringLiteral("rock9"));
        QCOMPARE(tab("tblMemories").rowCount(), 1);
        // The first word alone is a good query, but one bad term spoils the whole filter: the
        // message names the term, and the table keeps its single row from "rock9".
        filter->setText(QStringLiteral("rock9 tempo:fast"));
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains(QStringLiteral("tempo:fast")),
                 qPrintable(message->text()));
        QCOMPARE(tab("tblMemories").rowCount(), 1); // the last filter read stays
        // A range left open at its end is read without complaint, so the message must go away
        // again.
        filter->setText(QStringLiteral("rock9 tempo:100.."));
        QVERIFY(!message->isVisible());
        QCOMPARE(tab("tblMemories").rowCount(), 1);
        // The mistake is told in the label beside the filter; a message box while someone is still
        // typing would show up in this list.
        QVERIFY(platform_.messages.isEmpty());
    }

    void rowsOfADiskNotPluggedInAreGreyedWithWhenLastSeen() {
        QAbstractItemModel& gigs = tab("tblGigs");
        const int offline = rowOfText(gigs, 0, "/media/stick/d.ups");
        const int online = rowOfText(gigs, 0, "/media/gigs/sets/a.ups");
        // Both rows must be found before their cells are read, as rowOfText() gives -1 for a
        // missing one.
        QVERIFY(offline >= 0 && online >= 0);
        QCOMPARE(gigs.index(offline, 1).data().toString(),
                 QStringLiteral("offline, last seen 3 days ago"));
        QCOMPARE(gigs.index(offline, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("last seen 3 days ago"));
        QCOMPARE(gigs.index(offline, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        // An online row gives no colour at all, so the view draws it in its normal one.
        QVERIFY(!gigs.index(online, 0).data(Qt::ForegroundRole).isValid());
        QCOMPARE(gigs.index(online, 1).data().toString(), QStringLiteral("present"));
    }

    void gigRowsShowSummariesEqualizerAndCopies() {
        QAbstractItemModel& gigs = tab("tblGigs");
        const int a = rowOfText(gigs, 0, "/media/gigs/sets/a.ups");
        QCOMPARE(gigs.index(a, 2).data().toString(), QStringLiteral("1 links to ZIP (ID5)"));
        QCOMPARE(gigs.index(a, 3).data().toString(), QStringLiteral("1 links to ZIP (ID5)"));
        QCOMPARE(gigs.index(a, 4).data().toString(), QStringLiteral("200Hz / 0db / 3kHz / 0db"));
        // The count leaves out the gig itself: a.ups has one copy, b.ups. For c.ups it is 0, since
        // near-copies are not counted here.
        QCOMPARE(gigs.index(a, 6).data().toString(), QStringLiteral("1"));
        QCOMPARE(gigs.index(rowOfText(gigs, 0, "/media/gigs/sets/c.ups"), 6).data().toString(),
                 QStringLiteral("0"));
    }

    // A memory of -1 marks the rows that should open a gig as a whole; 0 or more expects the
    // signal that also carries the memory number.
    void doubleClickOpensTheGigOrTheMemory_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("memory");
        QTest::addColumn<int>("tabIndex");
        QTest::newRow("a gig") << "tblGigs"
                               << "c.ups"
                               << "/media/gigs/sets/c.ups" << -1 << int(ui::LibraryWindow::GigsTab);
        // The filter leaves two rows, as b.ups is in two groups, but both have the same path, so
        // it does not matter which comes first.
        QTest::newRow("a copy") << "tblCopies"
                                << "b.ups"
                                << "/media/gigs/sets/b.ups" << -1
                                << int(ui::LibraryWindow::CopiesTab);
        QTest::newRow("a ready row")
            << "tblReady"
            << "e.ups"
            << "/media/gigs/sets/e.ups" << -1 << int(ui::LibraryWindow::ReadyTab);
        // ROCK9 was set on entry 0 of e.ups, hence memory 0.
        QTest::newRow("a memory") << "tblMemories"
                                  << "rock9"
                                  << "/media/gigs/sets/e.ups" << 0
                                  << int(ui::LibraryWindow::MemoriesTab);
    }
    void doubleClickOpensTheGigOrTheMemory() {
        QFETCH(QString, table);
        QFETCH(QString, filter);
        QFETCH(QString, path);
        QFETCH(int, memory);
        // The filter has to bring the wanted gig to row 0, because the test always picks the first
        // row.
        window().setFilterText(filter);
        QSignalSpy opened(&window(), &ui::LibraryWindow::openRequested);
        QSignalSpy memories(&window(), &ui::LibraryWindow::memoryRequested);
        QFETCH(int, tabIndex);
        auto* view = child<QTableView>(window(), table.toLatin1().constData());
        // The page is brought to the front so that its table is visible when the key arrives.
        child<QTabWidget>(window(), "tabLibrary")->setCurrentIndex(tabIndex);
        QVERIFY(view->model()->rowCount() >= 1);
        view->setCurrentIndex(view->model()->index(0, 0));
        // Return on the current row activates it, as a double click does, so one key press tests
        // the opening.
        QTest::keyClick(view, Qt::Key_Return);
        if (memory < 0) {
            QCOMPARE(opened.size(), 1);
            QCOMPARE(opened.front().at(0).toString(), path);
        } else {
            QCOMPARE(memories.size(), 1);
            QCOMPARE(memories.front().at(0).toString(), path);
            QCOMPARE(memories.front().at(1).toInt(), memory);
        }
    }

    void compareNeedsTwoSelectedGigsAndComparesTheFirstWithTheSecond() {
        auto* gigs = child<QTableView>(window(), "tblGigs");
        auto* compare = child<QPushButton>(window(), "cmdCompareGigs");
        QVERIFY(!compare->isEnabled());
        const int a = rowOfText(*gigs->model(), 0, "/media/gigs/sets/a.ups");
        const int c = rowOfText(*gigs->model(), 0, "/media/gigs/sets/c.ups");
        // Select adds to the selection without clearing it, so the second call below leaves two
        // rows selected. Rows extends each to the full width of the table.
        gigs->selectionModel()->select(gigs->model()->index(a, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(!compare->isEnabled());
        gigs->selectionModel()->select(gigs->model()->index(c, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(compare->isEnabled());
        QSignalSpy compared(&window(), &ui::LibraryWindow::compareRequested);
        compare->click();
        QCOMPARE(compared.size(), 1);
        QCOMPARE(compared.front().at(0).toString(), QStringLiteral("/media/gigs/sets/a.ups"));
        QCOMPARE(compared.front().at(1).toString(), QStringLiteral("/media/gigs/sets/c.ups"));
    }

    void filesCountTheGigsUsingThemAndUnusedOnlyKeepsTheRest() {
        QAbstractItemModel& files = tab("tblFiles");
        QCOMPARE(files.rowCount(), 3);
        // a.ups and b.ups load POP1 from ZIP; c.ups links it to ID3.
        QCOMPARE(files.index(rowOfText(files, 0, "POP1.STL"), 3).data().toString(),
                 QStringLiteral("2 gigs"));
        // The song BALLAD, matched by its name without the extension, in any case.
        QCOMPARE(files.index(rowOfText(files, 0, "ballad.mid"), 3).data().toString(),
                 QStringLiteral("3 gigs"));
        // POP1.STL and ballad.mid each have gigs that use them, so ticking the box leaves one
        // file. The model reference taken at the top is read again after the change.
        child<QCheckBox>(window(), "chkUnusedOnly")->setChecked(true);
        QCOMPARE(column(files, 0), QStringList{QStringLiteral("UNUSED.STL")});
    }

    void readyTellsWhatADriveLacksAndOffersToCopyIt() {
        QAbstractItemModel& ready = tab("tblReady");
        const int needy = rowOfText(ready, 0, "/media/gigs/sets/e.ups");
        QCOMPARE(ready.index(needy, 1).data().toString(), QStringLiteral("lacks 1 file"));
        // The gig names the style as ROCK9; the file it lacks is shown with the extension .STL and
        // the drive it is wanted on.
        QCOMPARE(ready.index(needy, 2).data().toString(), QStringLiteral("ROCK9.STL (ZIP (ID5))"));
        // c.ups wants POP1.STL from ID3, which has no drive folder.
        QCOMPARE(ready.index(rowOfText(ready, 0, "/media/gigs/sets/c.ups"), 2).data().toString(),
                 QStringLiteral("POP1.STL (ID3)"));
        // a.ups wants POP1 and BALLAD from ZIP, and both have a file in the ZIP folder, the second
        // one in lower case.
        QCOMPARE(ready.index(rowOfText(ready, 0, "/media/gigs/sets/a.ups"), 1).data().toString(),
                 QStringLiteral("ready"));
        auto* table = child<QTableView>(window(), "tblReady");
        auto* collect = child<QPushButton>(window(), "cmdCollectLacking");
        QVERIFY(!collect->isEnabled());
        // The button depends on the selected row: it is off with none selected, and with e.ups
        // selected its caption names the drive that lacks the file.
        table->selectRow(needy);
        QVERIFY(collect->isEnabled());
        QCOMPARE(collect->text(), QStringLiteral("Cop&y what ZIP (ID5) lacks..."));
    }

    // A tab of -1 means that the key should move the focus to the named widget; otherwise the key
    // should bring that tab to the front and the focus is not looked at.
    void accessKeysReachTheFilterAndTheTabs_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("tab");
        QTest::newRow("Alt+I, the filter") << int(Qt::Key_I) << "txtLibraryFilter" << -1;
        QTest::newRow("Alt+D, the tree") << int(Qt::Key_D) << "treLibrary" << -1;
        QTest::newRow("Alt+R, the Ready tab")
            << int(Qt::Key_R) << "" << int(ui::LibraryWindow::ReadyTab);
        QTest::newRow("Alt+F, the Files tab")
            << int(Qt::Key_F) << "" << int(ui::LibraryWindow::FilesTab);
    }
    void accessKeysReachTheFilterAndTheTabs() {
        QFETCH(int, key);
        QFETCH(QString, focused);
        QFETCH(int, tab);
        window().activateWindow();
        // Shortcuts and focus belong to the active window, so the key is sent only after the
        // window system has made this window active.
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(&window(), static_cast<Qt::Key>(key), Qt::AltModifier);
        if (tab >= 0) {
            QTRY_COMPARE(child<QTabWidget>(window(), "tabLibrary")->currentIndex(), tab);
        } else {
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), focused);
        }
    }

    void accessKeysAreUniqueInTheWindow() {
        QStringList captions;
        for (const QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
            captions << button->text();
        }
        for (const QLabel* label : window().findChildren<QLabel*>()) {
            // An ampersand in a label makes an access key only when the label has a buddy to pass
            // the focus to, so other labels are left out.
            if (label->buddy() != nullptr) {
                captions << label->text();
            }
        }
        auto* tabs = child<QTabWidget>(window(), "tabLibrary");
        for (int page = 0; page < tabs->count(); ++page) {
            captions << tabs->tabText(page);
        }
        QHash<QChar, QString> keys;
        for (const QString& caption : captions) {
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            // Skips captions without an ampersand and those that end in one, where no character
            // follows to be the key.
            if (amp < 0 || amp + 1 >= caption.size()) {
                continue;
            }
            // Alt+F is the same key for "F" and "f", so the letters are compared in lower case. In
            // "Cop&y what ZIP (ID5) lacks..." the ampersand is at 3 and the key is the "y" at 4.
            const QChar key = caption.at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key),
                     qPrintable(caption + QStringLiteral(" and ") + keys.value(key)));
            keys.insert(key, caption);
        }
    }

    void tabOrderRunsFromTheTreeThroughTheButtonsToTheFilter() {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        child<QTreeWidget>(window(), "treLibrary")->setFocus();
        QStringList order;
        for (int step = 0; step < 4; ++step) {
            // The key goes to whichever widget has the focus at that moment, since every press
            // moves it on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order,
                 (QStringList{"cmdAddFolder", "cmdAddDriveFolder", "cmdScan", "txtLibraryFilter"}));
    }

    void scanRunsInAThreadWithProgressAndCancel_data() {
        QTest::addColumn<bool>("otherScanRuns");
        QTest::addColumn<QString>("progress");
        QTest::newRow("its own scan") << false << "12 files, 4.00 KiB read, on GIGS";
        QTest::newRow("waiting for a scan of the command line")
            << true << "A scan is running; waiting for it to end...";
    }
    void scanRunsInAThreadWithProgressAndCancel() {
        QFETCH(bool, otherScanRuns);
        QFETCH(QString, progress);
        // Set before the click, because the scan reads it when it reports its progress, soon after
        // the thread starts.
        actions_->scanWaitsForOther = otherScanRuns;
        QSignalSpy ended(&window(), &ui::LibraryWindow::scanEnded);
        child<QPushButton>(window(), "cmdScan")->click();
        // The window must count as scanning as soon as the click returns, without waiting for the
        // first report.
        QVERIFY(window().scanning());
        QVERIFY(child<QProgressBar>(window(), "prgScan")->isVisible());
        QVERIFY(!child<QPushButton>(window(), "cmdScan")->isEnabled());
        // The report comes from the scan thread, so the label changes only once the event loop has
        // run; the macro keeps it running while it waits.
        QTRY_COMPARE(child<QLabel>(window(), "lblScanStatus")->text(), progress);
        child<QPushButton>(window(), "cmdCancelScan")->click();
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY(!window().scanning());
        QVERIFY(!child<QProgressBar>(window(), "prgScan")->isVisible());
        QVERIFY(child<QPushButton>(window(), "cmdScan")->isEnabled());
        QCOMPARE(child<QLabel>(window(), "lblScanStatus")->text(),
                 QStringLiteral("The scan was cancelled."));
        // Read after scanEnded, when both entries are in the list. "scan all" shows that the
        // button passes no folder ids.
        QCOMPARE(actions_->calls(), (std::vector<std::string>{"scan all", "cancelled"}));
    }

    // The stick's folder is recorded offline; only its own disk being
    // mounted brings it back, and the rescan is what clears its mark.
    void aDiskMountedRescansItsFoldersRecordedOffline_data() {
        QTest::addColumn<QString>("mounted");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("the stick plugged in") << "/media/stick" << QStringList{"scan 3"};
        QTest::newRow("a disk the library does not know") << "/media/other" << QStringList{};
    }
    void aDiskMountedRescansItsFoldersRecordedOffline() {
        QFETCH(QString, mounted);
        QFETCH(QStringList, calls);
        // The window from init() was made before the scripted disks were in place, so it is
        // replaced by one that is built while they are in use.
        window_.reset();
        relinkor::testing::FakeDisks disks;
        // At the start only GIGS is in the mount table. The test then adds one line and announces
        // the change, as plugging in a disk would.
        disks.table = relinkor::testing::mountTableLine("/media/gigs");
        disks.scriptWatches = true;
        // Declared after the disks and before the window, so at the end the window goes first,
        // then this replacement of the file system, then the disks it refers to.
        files::UseFileSystem use(disks);
        ui::LibraryWindow window(platform_, library_->fixture.db(), actions_, nullptr,
                                 [] { return kNow; });
        QSignalSpy looked(&window, &ui::LibraryWindow::mountsLookedAt);
        *disks.table += relinkor::testing::mountTableLine(mounted.toStdString());
        disks.mountsChanged();
        // Waits until the window has looked at the mounts, also for the disk it does not know.
        // Without this signal an empty list of calls would prove nothing.
        QTRY_COMPARE(looked.size(), 1);
        QStringList made;
        for (const std::string& call : actions_->calls()) {
            made << QString::fromStdString(call);
        }
        QCOMPARE(made, calls);
        // The scripted scan does not end by itself, so the window is still scanning here if it
        // started one.
        QCOMPARE(window.scanning(), !calls.isEmpty());
    }

    // A scan of the command line that runs when the window opens is shown
    // and waited for, and what it found is read when it ends; cancelled,
    // the window stops waiting and the other scan goes on.
    void aScanRunningAtOpeningIsShownAndWaitedFor_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("ended");
        QTest::newRow("it ends") << false << "The other scan has ended.";
        QTest::newRow("the waiting cancelled") << true << "No longer waiting for the other scan.";
    }
    void aScanRunningAtOpeningIsShownAndWaitedFor() {
        QFETCH(bool, cancelled);
        QFETCH(QString, ended);
        window_.reset();
        // Must be set before the window is built, because the window asks about another scan when
        // it opens.
        actions_->otherScanHoldsTheLock = true;
        ui::LibraryWindow window(platform_, library_->fixture.db(), actions_, nullptr,
                                 [] { return kNow; });
        window.show();
        QVERIFY(window.scanning());
        QVERIFY(child<QProgressBar>(window, "prgScan")->isVisible());
        QVERIFY(!child<QPushButton>(window, "cmdScan")->isEnabled());
        QCOMPARE(child<QLabel>(window, "lblScanStatus")->text(),
                 QStringLiteral("A scan is running; waiting for it to end..."));
        // What the other scan finds.
        library_->fixture.gig(library_->stickRoot, "found.ups", 0);
        // The gig above was added after the window had read the library, so it can show up only if
        // the window reads again.
        QSignalSpy end(&window, &ui::LibraryWindow::scanEnded);
        if (cancelled) {
            child<QPushButton>(window, "cmdCancelScan")->click();
        } else {
            actions_->otherScanHoldsTheLock = false;
        }
        QTRY_COMPARE(end.size(), 1);
        QCOMPARE(child<QLabel>(window, "lblScanStatus")->text(), ended);
        // Five gigs and the one just added. The count holds in both cases, so giving up the wait
        // must read the library again too.
        QCOMPARE(tab("tblGigs", window).rowCount(), 6);
        QVERIFY(child<QPushButton>(window, "cmdScan")->isEnabled());
        // The window waited but did not start a scan, and cancelling the wait did not reach the
        // other one.
        QVERIFY(actions_->calls().empty());
    }

    // The program's own actions see relinkor-cli's scan by its lock.
    void theProgramsActionsWaitWhileTheScanLockIsHeld() {
        relinkor::testing::TempDir dir;
        const auto file = dir / "library.sqlite";
        auto db = library::Database::open(file);
        ui::ProgramLibraryActions actions(file, dir / "drives", dir / "volumes");
        std::error_code error;
        // Plays the part of the other program: it opens the lock file that belongs to this
        // library, creating it if needed, and locks it below. The window then has to notice the
        // lock through the real actions.
        auto lock =
            files::fileSystem().open(library::scanLockFileOf(file), files::OpenMode::Create, error);
        QVERIFY(lock != nullptr);
        QCOMPARE(files::lockWithoutWaiting(*lock, error), files::LockOutcome::Locked);
        ui::LibraryWindow window(platform_, db, &actions, nullptr, [] { return kNow; });
        QVERIFY(window.scanning());
        QSignalSpy end(&window, &ui::LibraryWindow::scanEnded);
        // Closing the file gives up the lock, which is how the end of the other scan is seen.
        lock.reset();
        QTRY_COMPARE(end.size(), 1);
        QCOMPARE(child<QLabel>(window, "lblScanStatus")->text(),
                 QStringLiteral("The other scan has ended."));
        QVERIFY(!actions.otherScanRuns());
    }

    void namedDisksShowTheirNamesInTheTree_data() {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("notice");
        // A disk that has been named shows the name, and its label and id move to the tool tip.
        // Without a name the label is shown and the tool tip has the id alone.
        QTest::newRow("a named disk") << false << "Drawer stick"
                                      << "STICK (path:/media/stick)"
                                      << "";
        QTest::newRow("a disk without a name") << false << "GIGS"
                                               << "path:/media/gigs"
                                               << "";
        // When the names cannot be read, the tree falls back to the labels and the notice gives
        // the path of the names. The name set for the stick must not appear.
        QTest::newRow("names that cannot be read") << true << "STICK"
                                                   << "path:/media/stick"
                                                   << "/config/volumes";
    }
    void namedDisksShowTheirNamesInTheTree() {
        QFETCH(bool, unreadable);
        QFETCH(QString, item);
        QFETCH(QString, toolTip);
        QFETCH(QString, notice);
        actions_->names = {{"path:/media/stick", "Drawer stick"}};
        actions_->namesUnreadable = unreadable;
        window().refresh();
        QTreeWidgetItem* found = treeItem(*child<QTreeWidget>(window(), "treLibrary"), item);
        QVERIFY2(found != nullptr, qPrintable(item));
        // No parent means a top item of the tree, so it is the disk that was found and not a
        // folder below it.
        QCOMPARE(found->parent(), nullptr);
        QCOMPARE(found->toolTip(0), toolTip);
        auto* status = child<QLabel>(window(), "lblScanStatus");
        QCOMPARE(status->isVisible(), !notice.isEmpty());
        // With an empty notice this is true of any text; the line above has then already checked
        // that the label is hidden.
        QVERIFY2(status->text().contains(notice), qPrintable(status->text()));
    }

    void contextMenuActionsReachTheActions_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("call");
        QTest::newRow("forget a folder") << "/media/stick"
                                         << "&Forget"
                                         << "forget 3";
        // The menu was opened on a folder, root 3, but the name goes to the disk it lies on,
        // volume 2.
        QTest::newRow("name the disk of a folder") << "/media/stick"
                                                   << "&Name this disk..."
                                                   << "name 2 Drawer stick";
        QTest::newRow("name a disk") << "GIGS"
                                     << "&Name this disk..."
                                     << "name 1 Drawer stick";
    }
    void contextMenuActionsReachTheActions() {
        QFETCH(QString, item);
        QFETCH(QString, entry);
        QFETCH(QString, call);
        auto* tree = child<QTreeWidget>(window(), "treLibrary");
        tree->setCurrentItem(treeItem(*tree, item));
        // Both answers are prepared for every row, so that the same body serves the entries that
        // ask for a yes and those that ask for a text.
        platform_.setNextAnswer(true);
        platform_.setNextText(QStringLiteral("Drawer stick"));
        bool chosen = false;
        // The menu runs an event loop of its own and holds up the test until it closes. The
        // function is therefore queued before the menu is asked for, and runs inside that loop
        // once the menu is open.
        QMetaObject::invokeMethod(
            &window(),
            [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr) {
                    return;
                }
                for (QAction* action : menu->actions()) {
                    if (action->text() == entry && action->isEnabled()) {
                        menu->setActiveAction(action);
                        QTest::keyClick(menu, Qt::Key_Return);
                        chosen = true;
                        return;
                    }
                }
                // If the entry is missing or disabled, the menu must still be closed, or the test
                // would hang. chosen then stays false and the check below fails.
                menu->close();
            },
            Qt::QueuedConnection);
        // The signal is sent directly, in place of a right click on the current item. It returns
        // after the menu has closed, so chosen is settled on the next line.
        emit tree->customContextMenuRequested(tree->visualItemRect(tree->currentItem()).center());
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(actions_->calls().back()), call);
    }

    // The window fits a 1366x768 screen with every tab; with RELINKOR_SCREENSHOTS
    // set, each tab is saved there as a picture to look at (run once more with
    // QT_SCALE_FACTOR=1.5 for 150 %).
    void fitsASmallScreenOnEveryTab() {
        const QSize screen(1366, 768);
        // The smallest size that the layouts allow: above the screen's size, no resizing could
        // make the window fit.
        const QSize least = window().minimumSizeHint();
        QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        window().resize(screen);
        auto* tabs = window().findChild<QTabWidget*>();
        QVERIFY(tabs != nullptr);
        const QByteArray keep = qgetenv("RELINKOR_SCREENSHOTS");
        for (int index = 0; index < tabs->count(); ++index) {
            tabs->setCurrentIndex(index);
            // Lets the page that has just come to the front be laid out before it is looked at or
            // saved.
            QCoreApplication::processEvents();
            if (!keep.isEmpty()) {
                QVERIFY(window().grab().save(QString::fromLocal8Bit(keep) +
                                             QStringLiteral("/library-%1.png").arg(index)));
            }
        }
    }

    void buttonsCallTheActions() {
        // The folder has to be prepared before the click, because the window asks for it while the
        // click is handled.
        platform_.setNextFolder(QStringLiteral("/media/gigs/more"));
        child<QPushButton>(window(), "cmdAddFolder")->click();
        platform_.setNextChoice(5); // ZIP (ID5), the sixth target
        platform_.setNextFolder(QStringLiteral("/media/gigs/zip2"));
        child<QPushButton>(window(), "cmdAddDriveFolder")->click();
        platform_.setNextFolder(QString()); // cancelled: nothing added
        child<QPushButton>(window(), "cmdAddFolder")->click();
        // Three clicks but two calls, as the cancelled choice must not reach the actions. The 5 in
        // the second is the target picked from the list.
        QCOMPARE(actions_->calls(),
                 (std::vector<std::string>{"add /media/gigs/more", "drive 5 /media/gigs/zip2"}));
    }

    // The program's own actions over a library file: a folder added, scanned
    // in the window's thread and shown, a path that is no folder refused
    // with a message, and the folder forgotten.
    void theProgramsActionsAddScanAndForget() {
        relinkor::testing::TempDir dir;
        const auto file = dir / "library.sqlite";
        std::filesystem::create_directories(dir / "gigs");
        plainGig().writeTo(dir / "gigs" / "one.ups");
        auto db = library::Database::open(file);
        ui::ProgramLibraryActions actions(file, dir / "drives", dir / "volumes");
        ui::LibraryWindow window(platform_, db, &actions, nullptr, [] { return kNow; });
        // This folder was not created, so the actions refuse it and the window turns the refusal
        // into one message.
        platform_.setNextFolder(QString::fromStdString((dir / "nothing").string()));
        child<QPushButton>(window, "cmdAddFolder")->click();
        QCOMPARE(platform_.messages.size(), 1);
        QVERIFY2(platform_.messages.front().contains(QStringLiteral("is not a folder")),
                 qPrintable(platform_.messages.front()));
        platform_.setNextFolder(QString::fromStdString((dir / "gigs").string()));
        child<QPushButton>(window, "cmdAddFolder")->click();
        QSignalSpy ended(&window, &ui::LibraryWindow::scanEnded);
        child<QPushButton>(window, "cmdScan")->click();
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(child<QLabel>(window, "lblScanStatus")->text(),
                 QStringLiteral("The scan is done."));
        QAbstractItemModel& gigs = *child<QTableView>(window, "tblGigs")->model();
        // The library keeps paths in the form that rootPathOf() gives, which may differ from the
        // one typed in, so the expected path is built from it.
        const QString one =
            QString::fromStdString((library::rootPathOf(dir / "gigs") / "one.ups").string());
        QCOMPARE(column(gigs, 0), QStringList{one});
        QCOMPARE(child<QTableView>(window, "tblMemories")->model()->rowCount(), 192);
        const auto roots = library::libraryRoots(db);
        // One root shows that the refused folder left nothing behind.
        QCOMPARE(roots.size(), std::size_t{1});
        // Called on the actions directly, not through the window, which therefore has to be told
        // to read again.
        actions.forget(roots.front().id);
        window.refresh();
        QCOMPARE(gigs.rowCount(), 0);
        QVERIFY(library::libraryRoots(db).empty());
        // Still the one message from the refused folder: adding, scanning and forgetting raised no
        // other.
        QCOMPARE(platform_.messages.size(), 1);
    }

    void withoutActionsTheWindowOnlyReads() {
        ui::LibraryWindow reader(platform_, library_->fixture.db(), nullptr, nullptr,
                                 [] { return kNow; });
        // With no actions given, the buttons that would change the library are off, while the
        // tables are filled as usual.
        for (const char* button : {"cmdAddFolder", "cmdAddDriveFolder", "cmdScan"}) {
            QVERIFY2(!child<QPushButton>(reader, button)->isEnabled(), button);
        }
        QCOMPARE(reader.findChild<QTableView*>("tblGigs")->model()->rowCount(), 5);
    }

    void currentTabIsKeptForTheNextWindow() {
        child<QTabWidget>(window(), "tabLibrary")->setCurrentIndex(ui::LibraryWindow::FilesTab);
        window().close();
        // The first window is closed and destroyed before the next is built, so the tab can only
        // come from what was stored and not from a window still open.
        window_.reset();
        ui::LibraryWindow again(platform_, library_->fixture.db(), actions_, nullptr,
                                [] { return kNow; });
        // QCOMPARE needs the same type on both sides, hence the conversion of the enumerator to
        // int.
        QCOMPARE(child<QTabWidget>(again, "tabLibrary")->currentIndex(),
                 int(ui::LibraryWindow::FilesTab));
    }
};

QTEST_MAIN(LibraryWindowTest)
#include "LibraryWindowTest.moc"
