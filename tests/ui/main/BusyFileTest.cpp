// The main window reads a file that another program is changing without
// waiting in its own thread: it says that it waits, tries the file again
// shortly, and shows the file as the other program's change left it, or,
// when that program keeps the file for the whole of an edit's wait, says
// that the file is busy.

#include "core/files/FileLock.h"
#include "core/format/RecordFields.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/ui/main/MainWindowHarness.h"

#include <QLabel>
#include <QtTest>
#include <filesystem>
#include <memory>

using namespace relinkor;
using namespace relinkor::testing;
namespace fs = std::filesystem;

namespace {

/// Another program's relink of the file to ID4: it holds the file's lock
/// and has written the first style links when made, the rest by finish().
class RelinkElsewhere {
public:
    explicit RelinkElsewhere(const fs::path& path) {
        std::error_code error;
        file_ = files::fileSystem().open(path, files::OpenMode::ReadWrite, error);
        locked_ = file_ && files::lockExclusively(*file_, std::chrono::milliseconds(0), error) ==
                               files::LockOutcome::Locked;
        write(0, 5);
    }
    bool locked() const { return locked_; }
    /// Writes the other style links and lets go of the file.
    void finish() {
        write(5, 10);
        file_.reset();
    }

private:
    void write(std::size_t from, std::size_t to) {
        const std::uint8_t id4 = 4;
        for (std::size_t r = from; file_ && r < to; ++r) {
            file_->writeAt(fieldOffset(FieldId::StyleLink, r), &id4, 1);
        }
    }

    std::unique_ptr<files::File> file_;
    bool locked_ = false;
};

struct BusyWindow : MainWindowHarness {
    ScopedDataHome home;
    QString path = write("song.ups", floppyFixture());
    fs::path file = path.toStdString();

    QLabel* waiting() { return find<QLabel>("lblWaiting"); }
};

const QString kFloppy = QStringLiteral("10 links to Floppy (FDD)");
const QString kId4 = QStringLiteral("10 links to ID4");

} // namespace

class BusyFileTest : public QObject {
    Q_OBJECT

private slots:
    void aFileBeingChangedIsReadOnceTheChangeIsDone_data();
    void aFileBeingChangedIsReadOnceTheChangeIsDone();
    void aFileHeldForTheWholeWaitIsReportedBusy();
};

void BusyFileTest::aFileBeingChangedIsReadOnceTheChangeIsDone_data() {
    QTest::addColumn<bool>("openedMeanwhile");
    QTest::addColumn<QString>("message");
    QTest::newRow("opened while it is changed") << true << QString();
    QTest::newRow("changed while it is open")
        << false
        << QStringLiteral("song.ups was changed by another program and has been read again");
}

void BusyFileTest::aFileBeingChangedIsReadOnceTheChangeIsDone() {
    QFETCH(bool, openedMeanwhile);
    QFETCH(QString, message);
    BusyWindow h;
    if (!openedMeanwhile) {
        h.open(h.path);
        QCOMPARE(h.text("lblStyles"), kFloppy);
    }
    RelinkElsewhere relink(h.file);
    QVERIFY(relink.locked());
    const int messages = h.platform.messages.size();

    if (openedMeanwhile) {
        h.open(h.path); // returns at once: the window's thread does not wait
    }
    QTRY_VERIFY(h.waiting()->isVisible());
    QCOMPARE(h.waiting()->text(),
             QStringLiteral("Waiting for another program to finish changing song.ups..."));
    QVERIFY(h.text("lblStyles") != kId4);
    QVERIFY(h.window.data().fileBytes != readAllBytes(h.file)); // not the relink half done
    relink.finish();

    QTRY_COMPARE(h.text("lblStyles"), kId4);
    QCOMPARE(h.window.data().fileBytes, readAllBytes(h.file));
    QVERIFY(!h.waiting()->isVisible());
    const QStringList said = h.platform.messages.mid(messages);
    QCOMPARE(said, message.isEmpty() ? QStringList() : QStringList{message});
}

void BusyFileTest::aFileHeldForTheWholeWaitIsReportedBusy() {
    BusyWindow h;
    RelinkElsewhere relink(h.file);
    QVERIFY(relink.locked());

    h.open(h.path);

    QTRY_VERIFY_WITH_TIMEOUT(!h.platform.messages.isEmpty(), 15000);
    QCOMPARE(h.platform.messages.last(),
             QStringLiteral("song.ups is being changed by another program."));
    QVERIFY(!h.waiting()->isVisible());
    QVERIFY(!h.enabled("savStyle"));
}

QTEST_MAIN(BusyFileTest)
#include "BusyFileTest.moc"
