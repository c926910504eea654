// The windows that take the open file follow it by themselves, without a
// main window: each load (read again, after a change elsewhere, another
// file) and each Close, also one while the window was hidden.

#include "core/drives/DriveFolders.h"
#include "core/view/MemoryColumns.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/support/OpenedFixture.h"
#include "tests/ui/support/ScriptedPlatformTools.h"
#include "ui/compare/CompareWindow.h"
#include "ui/drivecheck/DriveCheckWindow.h"
#include "ui/memories/MemoriesWindow.h"
#include "ui/openfile/OpenFile.h"
#include "ui/restore/RestoreDialog.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace relinkor;
using relinkor::testing::OpenedFixture;
using relinkor::testing::ScriptedPlatformTools;
using relinkor::testing::TempDir;
using relinkor::testing::UpsFixture;

namespace fs = std::filesystem;

namespace {

/// A11's style, on the floppy.
UpsFixture withStyle(const char* name) {
    UpsFixture fixture;
    // Record 0 is A11, and 255 is the same drive number that Scene gives a folder for.
    fixture.externalStyle(0, name, 255);
    return fixture;
}

/// What the test has at hand for a window.
struct Scene {
    // Declared first, since the paths below are built from it, and therefore removed last.
    TempDir dir;
    OpenedFixture opened{withStyle("POP1")};
    ScriptedPlatformTools platform;
    fs::path otherFile = dir / "other.ups";  // another UPS file
    fs::path comparedFile = dir / "old.ups"; // the compare's B: what a change elsewhere writes
    Scene() {
        // Three files, three styles: POP1 in the open file, JAZZ in the other, ROCK in the
        // compared one. The name a window shows thus tells which content it has read.
        withStyle("JAZZ").writeTo(otherFile);
        withStyle("ROCK").writeTo(comparedFile);
        // The floppy's folder holds none of the styles.
        fs::create_directory(dir / "fd");
        // The folder stays empty, so any style on the floppy counts as missing and is listed by
        // the drive check.
        saveDriveFolders(dir / "drives", {DriveFolder{255, dir / "fd"}});
    }
};

/// A window on the scene's open file, shown, and what it shows.
struct Window {
    // Owns the window. The function below keeps a plain pointer to it, which stays valid when this
    // struct is moved, as the widget itself doesn't move.
    std::unique_ptr<QWidget> widget;
    // Reads the window anew at each call, so it has to be called after the event.
    std::function<QString()> shown;
};
using MakeWindow = std::function<Window(Scene& scene)>;
/// What happens to the open file while the window is shown.
using Event = std::function<void(Scene& scene, QWidget& window)>;

template <typename T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

Window memories(Scene& scene) {
    auto window = std::make_unique<ui::MemoriesWindow>(scene.opened.file);
    window->show();
    // The table's columns run one behind the positions in kMemoryColumns, so position 3 there
    // would be read from column 2.
    const auto style = static_cast<int>(*FieldColumns(kMemoryColumns).columnOf(FieldId::Style)) - 1;
    // Taken before the move below, which leaves the unique_ptr empty. The other makers do the
    // same.
    auto* shown = window.get();
    return {std::move(window), [shown, style] {
                const QAbstractItemModel* table =
                    child<QTableView>(*shown, "memoriesTable")->model();
                // Row 0 is A11. If the table has no rows the index is invalid and its text empty,
                // so the line ends after "A11 ".
                return shown->windowTitle() + QStringLiteral(" | A11 ") +
                       table->index(0, style).data().toString();
            }};
}

Window driveCheck(Scene& scene) {
    auto window = std::make_unique<ui::DriveCheckWindow>(scene.platform, scene.opened.file,
                                                         scene.dir / "drives");
    window->show();
    auto* shown = window.get();
    return {std::move(window), [shown] {
                const auto* items = child<QTableWidget>(*shown, "tblDriveItems");
                QStringList names;
                for (int row = 0; row < items->rowCount(); ++row) {
                    // Column 2 holds the file name looked for, such as POP1.STL.
                    names << items->item(row, 2)->text();
                }
                // Keeps the first three words only, enough to tell "What the memories" from "No
                // UPS file" without fixing the rest of the sentence.
                return child<QLabel>(*shown, "lblDriveCheckFile")->text().section(' ', 0, 2) +
                       QStringLiteral(" | ") + names.join(QLatin1Char(','));
            }};
}

Window compare(Scene& scene) {
    // The callback for taking over memories refuses every request, as no event here takes anything
    // over.
    auto window = std::make_unique<ui::CompareWindow>(
        scene.platform, scene.opened.file,
        [](const TakeOverRequest&, const std::vector<std::uint8_t>&) { return false; });
    window->compareWith(scene.comparedFile);
    window->show();
    auto* shown = window.get();
    return {std::move(window), [shown] {
                // A window that closed itself still exists and could be asked for its title, so
                // visibility is checked first.
                return shown->isVisible() ? shown->windowTitle() + QStringLiteral(" | ") +
                                                child<QLabel>(*shown, "compareSummary")->text()
                                          : QStringLiteral("closed");
            }};
}

Window restoreList(Scene& scene) {
    auto dialog = std::make_unique<ui::RestoreDialog>(scene.opened.file, QStringLiteral("/backups"),
                                                      std::vector<BackupDescription>{});
    // Shown with show() and not exec(), which would block until the dialog ends and leave no room
    // for the event.
    dialog->show();
    auto* shown = dialog.get();
    return {std::move(dialog), [shown] {
                // The result means something only once the dialog is hidden, because it equals
                // Rejected from the start.
                return shown->isVisible()                     ? QStringLiteral("listed")
                       : shown->result() == QDialog::Rejected ? QStringLiteral("cancelled")
                                                              : QStringLiteral("accepted");
            }};
}

// The baseline: a window made when the file is already open must show it without waiting for a new
// load.
void nothing(Scene&, QWidget&) {}

// Loads the same bytes again, so what is shown must come out unchanged.
void readAgain(Scene& scene, QWidget&) {
    scene.opened.file.read();
}

void changedElsewhere(Scene& scene, QWidget&) {
    scene.opened.changeElsewhere(withStyle("ROCK"));
}

void closed(Scene& scene, QWidget&) {
    scene.opened.file.close();
}

// choose() only sets the path; the content arrives with read(), so both are needed in this order.
void anotherFile(Scene& scene, QWidget&) {
    scene.opened.file.choose(QString::fromStdString(scene.otherFile.string()));
    scene.opened.file.read();
}

// The window gets no chance to show the Close when it happens and must have caught up by the time
// it is shown again.
void closedWhileHidden(Scene& scene, QWidget& window) {
    window.hide();
    scene.opened.file.close();
    window.show();
}

// Here the file's content changes while the window is hidden.
void changedWhileHidden(Scene& scene, QWidget& window) {
    window.hide();
    scene.opened.rewrite(withStyle("ROCK"));
    window.show();
}

} // namespace

// The two function types differ in their parameters and result, so each can have a declaration of
// its own.
Q_DECLARE_METATYPE(MakeWindow)
Q_DECLARE_METATYPE(Event)

class WindowsFollowTest : public QObject {
    Q_OBJECT

private slots:
    /// What the windows keep (geometry, splitters) goes to a folder of this test alone.
    void initTestCase() { QVERIFY(qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit())); }
    void followTheOpenFile_data();
    void followTheOpenFile();

private:
    // A member, so that the folder outlives every test; the environment variable points to it
    // until the program ends.
    QTemporaryDir config_;
};

// Every row names a maker, an event and the text expected afterwards. The makers and events are
// wrapped in the column's type, since a plain function name would pass as a function pointer.
void WindowsFollowTest::followTheOpenFile_data() {
    QTest::addColumn<MakeWindow>("make");
    QTest::addColumn<Event>("event");
    QTest::addColumn<QString>("shown");

    const QString memoriesOf = QStringLiteral("Performance Memories - gig.ups | A11 ");
    QTest::newRow("memories: opened")
        << MakeWindow(memories) << Event(nothing) << memoriesOf + "POP1";
    QTest::newRow("memories: read again")
        << MakeWindow(memories) << Event(readAgain) << memoriesOf + "POP1";
    QTest::newRow("memories: changed elsewhere, read again")
        << MakeWindow(memories) << Event(changedElsewhere) << memoriesOf + "ROCK";
    // The title has to change along with the style: other.ups holds JAZZ.
    QTest::newRow("memories: another file")
        << MakeWindow(memories) << Event(anotherFile)
        << QStringLiteral("Performance Memories - other.ups | A11 JAZZ");
    // After Close both the file name and the style are gone.
    QTest::newRow("memories: closed")
        << MakeWindow(memories) << Event(closed) << QStringLiteral("Performance Memories | A11 ");
    QTest::newRow("memories: changed while hidden, shown again")
        << MakeWindow(memories) << Event(changedWhileHidden) << memoriesOf + "ROCK";
    QTest::newRow("memories: closed while hidden, shown again")
        << MakeWindow(memories) << Event(closedWhileHidden)
        << QStringLiteral("Performance Memories | A11 ");

    const QString checked = QStringLiteral("What the memories | ");
    // The style isn't in the floppy's empty folder, so its file name is the one item listed.
    QTest::newRow("drive check: opened")
        << MakeWindow(driveCheck) << Event(nothing) << checked + "POP1.STL";
    QTest::newRow("drive check: changed elsewhere, read again")
        << MakeWindow(driveCheck) << Event(changedElsewhere) << checked + "ROCK.STL";
    QTest::newRow("drive check: another file")
        << MakeWindow(driveCheck) << Event(anotherFile) << checked + "JAZZ.STL";
    QTest::newRow("drive check: closed")
        << MakeWindow(driveCheck) << Event(closed) << QStringLiteral("No UPS file | ");
    QTest::newRow("drive check: changed while hidden, shown again")
        << MakeWindow(driveCheck) << Event(changedWhileHidden) << checked + "ROCK.STL";
    QTest::newRow("drive check: closed while hidden, shown again")
        << MakeWindow(driveCheck) << Event(closedWhileHidden) << QStringLiteral("No UPS file | ");

    // Holds for POP1 against ROCK and for JAZZ against ROCK alike: only the style of A11 differs.
    const QString differs = QStringLiteral(
        "1 memory differs (styles 1, midis 0, equalizer 0); 0 Disk Link Styles; 0 other bytes");
    QTest::newRow("compare: opened") << MakeWindow(compare) << Event(nothing)
                                     << "Compare \u2014 gig.ups with old.ups | " + differs;
    // The change writes ROCK, which is just what old.ups holds, so the difference disappears.
    QTest::newRow("compare: changed elsewhere, read again")
        << MakeWindow(compare) << Event(changedElsewhere)
        << QStringLiteral("Compare \u2014 gig.ups with old.ups | The files are the same.");
    QTest::newRow("compare: another file") << MakeWindow(compare) << Event(anotherFile)
                                           << "Compare \u2014 other.ups with old.ups | " + differs;
    // With no open file left there is nothing to compare, and the window is expected to close
    // itself.
    QTest::newRow("compare: closed")
        << MakeWindow(compare) << Event(closed) << QStringLiteral("closed");

    QTest::newRow("restore list: opened") << MakeWindow(restoreList) << Event(nothing) << "listed";
    // The list belongs to a file and not to its content: a change elsewhere leaves it open, while
    // another file or a Close cancels it.
    QTest::newRow("restore list: changed elsewhere, read again")
        << MakeWindow(restoreList) << Event(changedElsewhere) << "listed";
    QTest::newRow("restore list: another file")
        << MakeWindow(restoreList) << Event(anotherFile) << "cancelled";
    QTest::newRow("restore list: closed")
        << MakeWindow(restoreList) << Event(closed) << "cancelled";
}

void WindowsFollowTest::followTheOpenFile() {
    QFETCH(MakeWindow, make);
    QFETCH(Event, event);
    QFETCH(QString, shown);
    Scene scene;
    // Declared after the scene, so the window is destroyed before the open file and the platform
    // it was given.
    Window window = make(scene);
    event(scene, *window.widget);
    // Compared at once, without waiting, so a window must have followed by the time the event
    // returns.
    QCOMPARE(window.shown(), shown);
}

QTEST_MAIN(WindowsFollowTest)
#include "WindowsFollowTest.moc"
