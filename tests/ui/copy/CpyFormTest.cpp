// The style copying dialog: its layout and start state, the Copy button rule,
// and copy runs on real temporary folders.

#include "ui/copy/CpyForm.h"

#include "core/format/PerformanceTable.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/support/ScriptedPlatformTools.h"
#include "ui/layout/CaptionFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using relinkor::PerformanceTable;
using relinkor::testing::ScriptedPlatformTools;
using relinkor::testing::TempDir;
using relinkor::ui::CpyForm;

namespace {

/// 111 Disk Link Styles "DLS001  " ..., every record on an internal style.
PerformanceTable diskLinkStylesOnly() {
    PerformanceTable table;
    // Entries count from 0 and names from 1, three digits wide: entry 0 gives "DLS001  " and entry
    // 110 gives "DLS111  ". The two trailing blanks belong to the stored name but not to the file
    // name, so the dialog has to drop them to find the files that dlsFile() names.
    for (std::size_t entry = 0; entry < table.diskLinkStyleNames.size(); ++entry) {
        table.diskLinkStyleNames[entry] =
            QStringLiteral("DLS%1  ").arg(entry + 1, 3, 10, QLatin1Char('0')).toStdString();
    }
    // With no record on a floppy style, the set behind Check2 needs no file. A test that wants one
    // gives a record a name and another link afterwards.
    table.styleLinks.fill(relinkor::link::kInternalStyle);
    return table;
}

// Takes the same zero-based entry as the table, so 0 becomes "DLS001.STL" and 110 becomes
// "DLS111.STL". Tests use it both to create the source files and to state the expected ones, which
// keeps the two in step.
QString dlsFile(int entry) {
    return QStringLiteral("DLS%1.STL").arg(entry + 1, 3, 10, QLatin1Char('0'));
}

// The stream closes when the function returns, so the bytes are in the file before a test starts a
// copy. Binary mode keeps them unchanged, which matters where a test compares sizes. A file
// already there is replaced.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Returns bare names, not paths, of what lies directly in the folder. A set is used because
// directory_iterator promises no order, so tests can compare contents without sorting. The names
// pass through UTF-8, which keeps letters beyond ASCII intact.
QSet<QString> filesIn(const fs::path& folder) {
    QSet<QString> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(QString::fromStdString(entry.path().filename().u8string()));
    }
    return names;
}

QString folderOf(const TempDir& dir) {
    return QString::fromStdString(dir.path().u8string());
}

// Turns design units into pixels, 15 units to a pixel at scale 1: 240 units give 16 pixels, and at
// scale 1.5 they give 24. The scale is a double, so nothing is cut off before lround, which rounds
// halves away from zero: 154.5 becomes 155.
int px(int units, double scale) {
    return static_cast<int>(std::lround(units * scale / 15));
}

} // namespace

// Qt Test runs every private slot as a test, except that a slot ending in _data fills the rows for
// the test of the same name, which then runs once per row. The helpers are in the plain private
// section so that they are not taken for tests.
class CpyFormTest : public QObject {
    Q_OBJECT

private:
    // Looks a control up by type and object name, so renaming a control in the dialog breaks the
    // tests here. A missing control ends the whole program through qFatal: QVERIFY returns without
    // a value, so it cannot be used in a function that returns a pointer.
    template <typename T> static T* control(const CpyForm& dialog, const char* name) {
        auto* found = dialog.findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    // QAbstractButton covers the check boxes as well as the push buttons. click() runs the
    // connected slots before it returns, so tests can check the outcome on the next line. On a
    // disabled button it does nothing, so cpyStyles needs a box and both folders first.
    static void click(const CpyForm& dialog, const char* name) {
        control<QAbstractButton>(dialog, name)->click();
    }
    /// Chooses `from` and `to` through the two folder buttons, as a user would.
    static void chooseFolders(const CpyForm& dialog, ScriptedPlatformTools& platform,
                              const TempDir& from, const TempDir& to) {
        // Both answers are queued before the first click and are handed out in the order they were
        // set. The clicks below must therefore come in the same order, From and then To, or the
        // folders would be swapped.
        platform.setNextFolder(folderOf(from));
        platform.setNextFolder(folderOf(to));
        click(dialog, "fromDir");
        click(dialog, "toDir");
    }

private slots:
    void controlsCaptionsAndToolTips_data();
    void controlsCaptionsAndToolTips();
    void geometryFollowsTheDesignAtOneScale_data();
    void geometryFollowsTheDesignAtOneScale();
    void windowIsAFixedModalDialog();
    void opensOverItsParent_data();
    void opensOverItsParent();
    void noCaptionIsClipped();
    void everyOpeningStartsAfresh();
    void copyButtonRule_data();
    void copyButtonRule();
    void closeButtonClosesTheDialog();
    void copyRunsAndReports_data();
    void copyRunsAndReports();
    void firstMessageComesBeforeTheSecondSetIsCopied();
    void progressIsPaintedForEveryFile();
    void namesAndFoldersBeyondAscii();
    void notCopiedNamesWithControlCharacters();
    void theSameFolderTwiceIsRefused();
};

void CpyFormTest::controlsCaptionsAndToolTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("Frame1") << "Frame1"
                            << "Styles to be copied"
                            << "";
    QTest::newRow("Check1") << "Check1"
                            << "111 Disk Link Styles"
                            << "";
    QTest::newRow("Check2") << "Check2"
                            << "Performance Link Styles"
                            << "";
    QTest::newRow("cpyStyles") << "cpyStyles"
                               << "Copy"
                               << "Copy Styles";
    QTest::newRow("Close") << "Close"
                           << "Close"
                           << "";
    QTest::newRow("Label1") << "Label1"
                            << "Styles input/output directories:"
                            << "";
    QTest::newRow("fromDir") << "fromDir"
                             << "From:"
                             << "Select the directory where Styles are copied from";
    // The two folder labels start without text or tooltip, because no folder is chosen in a new
    // dialog. Both are filled when a folder is picked.
    QTest::newRow("inDir") << "inDir"
                           << ""
                           << "";
    QTest::newRow("toDir") << "toDir"
                           << "To:"
                           << "Select the directory where Styles are copied to";
    QTest::newRow("outDir") << "outDir"
                            << ""
                            << "";
}

void CpyFormTest::controlsCaptionsAndToolTips() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    const PerformanceTable table = diskLinkStylesOnly();
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    // The lookup uses QWidget because the rows mix a group box, buttons and labels. Each kind
    // keeps its caption under another accessor, so the casts below pick the right one.
    auto* widget = dialog.findChild<QWidget*>(name);
    QVERIFY(widget);
    QString text;
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        text = box->title();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
    }
    QCOMPARE(text, caption);
    QCOMPARE(widget->toolTip(), toolTip);
}

void CpyFormTest::geometryFollowsTheDesignAtOneScale_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("units");
    // Each rectangle is left, top, width and height in design units, not pixels. At scale 1 Frame1
    // starts at 16,16 and measures 225 by 81 pixels.
    QTest::newRow("Frame1") << "Frame1" << QRect(240, 240, 3375, 1215);
    QTest::newRow("Check1") << "Check1" << QRect(360, 360, 2055, 255);
    QTest::newRow("Check2") << "Check2" << QRect(360, 720, 2175, 255);
    QTest::newRow("cpyStyles") << "cpyStyles" << QRect(4080, 480, 735, 375);
    QTest::newRow("Close") << "Close" << QRect(4080, 960, 735, 375);
    QTest::newRow("Label1") << "Label1" << QRect(840, 1545, 2295, 255);
    QTest::newRow("fromDir") << "fromDir" << QRect(240, 1800, 545, 255);
    QTest::newRow("inDir") << "inDir" << QRect(840, 1800, 4335, 255);
    QTest::newRow("toDir") << "toDir" << QRect(240, 2160, 545, 255);
    QTest::newRow("outDir") << "outDir" << QRect(840, 2160, 4335, 255);
}

void CpyFormTest::geometryFollowsTheDesignAtOneScale() {
    QFETCH(QString, name);
    QFETCH(QRect, units);
    const PerformanceTable table = diskLinkStylesOnly();
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    // The scale is taken from the dialog itself, so the test holds on any screen or font. What it
    // demands is that one factor explains every control and the window size, and that the design
    // is never shrunk below its own size.
    const double s = dialog.layoutScale();
    QVERIFY(s >= 1.0);
    // The edges are rounded, not the widths and heights. At scale 1.5 Label1 runs from 154.5,
    // rounded to 155, to 180, so it is 25 pixels high, although its height alone would round to
    // 26. In this way it ends exactly where inDir begins. The -1 is needed because a QRect built
    // from two points includes its bottom right point.
    const QRect expected(
        QPoint(px(units.left(), s), px(units.top(), s)),
        QPoint(px(units.left() + units.width(), s) - 1, px(units.top() + units.height(), s) - 1));
    QCOMPARE(dialog.findChild<QWidget*>(name)->geometry(), expected);
    QCOMPARE(dialog.size(), QSize(px(5310, s), px(2550, s)));
}

void CpyFormTest::windowIsAFixedModalDialog() {
    const PerformanceTable table = diskLinkStylesOnly();
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    QCOMPARE(dialog.objectName(), QStringLiteral("CpyForm"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy Disk Link Styles"));
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    // The button is still disabled at this point, as no box is ticked and no folder chosen. The
    // colour is therefore asked of the Active and Inactive groups by name, since the current group
    // would give the disabled colour.
    const auto* copy = control<QPushButton>(dialog, "cpyStyles");
    // Green while it can be pressed; its disabled look is in ButtonFacesTest.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(copy->palette().color(group, QPalette::Button), QColor(0, 192, 0));
    }
}

void CpyFormTest::opensOverItsParent_data() {
    QTest::addColumn<QPoint>("parentAt"); // from the screen's top-left corner
    QTest::newRow("middle of the screen") << QPoint(100, 80);
    // The point -1,-1 is a marker and not a position: the test replaces it with a place that
    // depends on the screen's size.
    QTest::newRow("half off the bottom right") << QPoint(-1, -1);
}

void CpyFormTest::opensOverItsParent() {
    QFETCH(QPoint, parentAt);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    parent.resize(480, 200);
    // For the marker, the parent's top left corner goes half its size in from the screen's bottom
    // right corner, 240 and 100 pixels. Only about a quarter of the parent stays in sight, so a
    // dialog centred on it would leave the screen.
    parent.move(parentAt == QPoint(-1, -1)
                    ? screen.bottomRight() - QPoint(parent.width() / 2, parent.height() / 2)
                    : screen.topLeft() + parentAt);
    // The parent must be on the screen before the dialog is made and shown, because its real place
    // and frame are known only then.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const PerformanceTable table = diskLinkStylesOnly();
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform, &parent);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect frame = dialog.frameGeometry();
    QVERIFY2(screen.contains(frame), "wholly on the parent's screen");
    QCOMPARE(dialog.screen(), parent.screen());
    // The real frame decides which rule applies, not the row, since a window manager may have put
    // the parent elsewhere. With the parent wholly in sight the centres must agree; the 2 allows
    // one pixel of rounding in each direction. Otherwise the dialog must stay on the screen and
    // still overlap the parent.
    if (screen.contains(parent.frameGeometry())) {
        const QPoint offset = frame.center() - parent.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, "centred over the parent");
    } else {
        QVERIFY2(frame.intersects(parent.frameGeometry()), "over the part of the parent in sight");
    }
}

void CpyFormTest::noCaptionIsClipped() {
    const PerformanceTable table = diskLinkStylesOnly();
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The measurement itself must notice a caption that does not fit.
    auto* check2 = control<QCheckBox>(dialog, "Check2");
    // Twice the caption in a box laid out for one has to be reported as too long. Without this
    // check, a measurement that approved of everything would let the checks below pass.
    QVERIFY(!relinkor::ui::captionFits(*check2, check2->text() + check2->text()));

    QCOMPARE(relinkor::ui::clippedCaptions(dialog), QStringList());
    auto* progress = control<QProgressBar>(dialog, "copyProgress");
    // The bar is hidden until a copy runs, so its texts are measured here directly. The text is
    // also the failure message and tells which one did not fit.
    for (const char* text : {"0 of 0", "111 of 111", "192 of 192"}) {
        QVERIFY2(relinkor::ui::captionFits(*progress, QString::fromLatin1(text)), text);
    }

    // A long folder is shortened in its middle and shown whole as tooltip.
    const QString longFolder =
        QStringLiteral("/media/user/") + QString(200, QLatin1Char('x')) + QStringLiteral("/styles");
    // The folder does not exist on disk; choosing it only has to show it. With 200 letters in the
    // middle it is far too long for the label, so both ends must survive the shortening while the
    // tooltip keeps the full path.
    platform.setNextFolder(longFolder);
    click(dialog, "fromDir");
    auto* inDir = control<QLabel>(dialog, "inDir");
    QVERIFY(relinkor::ui::captionFits(*inDir, inDir->text()));
    QVERIFY(inDir->text().startsWith(QStringLiteral("/media/")));
    QVERIFY(inDir->text().endsWith(QStringLiteral("/styles")));
    QCOMPARE(inDir->toolTip(), longFolder);

    // Runs only when the environment variable names a folder. The picture shows a copy in
    // progress, but none runs: the bar's text, range and value are set by hand. It comes last
    // because it leaves the dialog in a state the checks above do not expect.
    if (const QByteArray dir = qgetenv("RELINKOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
        control<QCheckBox>(dialog, "Check1")->click();
        platform.setNextFolder(QStringLiteral("/media/floppy"));
        click(dialog, "toDir");
        progress->setFormat(QStringLiteral("57 of 111"));
        progress->setRange(0, 111);
        progress->setValue(57);
        progress->show();
        QVERIFY(dialog.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/CpyForm.png")));
    }
}

void CpyFormTest::everyOpeningStartsAfresh() {
    const PerformanceTable table = diskLinkStylesOnly();
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    // The same dialog object is opened twice. The first pass checks the state after construction
    // and then ticks both boxes and chooses both folders; the second pass fails if showing the
    // dialog again leaves any of that behind.
    for (int opening = 0; opening < 2; ++opening) {
        dialog.show();
        QVERIFY(!control<QCheckBox>(dialog, "Check1")->isChecked());
        QVERIFY(!control<QCheckBox>(dialog, "Check2")->isChecked());
        QVERIFY(control<QLabel>(dialog, "inDir")->text().isEmpty());
        QVERIFY(control<QLabel>(dialog, "outDir")->text().isEmpty());
        QVERIFY(!control<QPushButton>(dialog, "cpyStyles")->isEnabled());
        QVERIFY(control<QProgressBar>(dialog, "copyProgress")->isHidden());

        platform.setNextFolder(QStringLiteral("/a"));
        platform.setNextFolder(QStringLiteral("/b"));
        click(dialog, "fromDir");
        click(dialog, "toDir");
        click(dialog, "Check1");
        click(dialog, "Check2");
        QVERIFY(control<QPushButton>(dialog, "cpyStyles")->isEnabled());
        // Hiding without copying or pressing Close means the reset cannot depend on either of
        // them.
        dialog.hide();
    }
}

void CpyFormTest::copyButtonRule_data() {
    // Steps: "1" / "2" click Check1 / Check2; "from:X" / "to:X" browse and
    // choose X, "from:" / "to:" browse and cancel. `enabled` holds the state
    // of cpyStyles after each step.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QString>("fromShown");
    QTest::addColumn<QString>("toShown");
    QTest::newRow("boxes alone") << QStringList{"1", "2"} << QList<bool>{false, false} << ""
                                 << "";
    QTest::newRow("box, then both folders")
        << QStringList{"1", "from:/a", "to:/b"} << QList<bool>{false, false, true} << "/a"
        << "/b";
    QTest::newRow("folders, then a box")
        << QStringList{"to:/b", "from:/a", "2"} << QList<bool>{false, false, true} << "/a"
        << "/b";
    // Copy becomes enabled at the third step, when a box joins the two folders. It stays enabled
    // while either box is ticked, so unticking Check1 changes nothing, and only unticking Check2
    // as well disables it.
    QTest::newRow("unchecking the last box disables")
        << QStringList{"from:/a", "to:/b", "1", "2", "1", "2"}
        << QList<bool>{false, false, true, true, true, false} << "/a"
        << "/b";
    QTest::newRow("box while one folder is empty")
        << QStringList{"to:/b", "1", "2"} << QList<bool>{false, false, false} << ""
        << "/b";
    // The cancelled To leaves that folder empty, so Copy stays disabled until /b is chosen. The
    // cancelled From later keeps /a, so Copy stays enabled. Ticking and unticking Check2 makes no
    // difference, as Check1 remains ticked.
    QTest::newRow("cancelled browse keeps the folder and applies the rule")
        << QStringList{"from:/a", "1", "to:", "to:/b", "from:", "2", "2"}
        << QList<bool>{false, false, false, true, true, true, true} << "/a"
        << "/b";
    // Cancelling applies the rule again but must not enable Copy: both folders are still set, yet
    // no box is ticked.
    QTest::newRow("cancelled browse after unchecking")
        << QStringList{"from:/a", "to:/b", "1", "1", "from:"}
        << QList<bool>{false, false, true, false, false} << "/a"
        << "/b";
    // A path that is only a separator counts as a chosen folder and is shown as it is, not
    // shortened to nothing.
    QTest::newRow("root folder") << QStringList{"from:/", "to:/b", "1"}
                                 << QList<bool>{false, false, true} << "/"
                                 << "/b";
}

void CpyFormTest::copyButtonRule() {
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, enabled);
    QFETCH(QString, fromShown);
    QFETCH(QString, toShown);
    const PerformanceTable table = diskLinkStylesOnly();
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    dialog.show();
    auto* copy = control<QPushButton>(dialog, "cpyStyles");
    int browses = 0;
    for (int i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        if (step == QLatin1String("1")) {
            click(dialog, "Check1");
        } else if (step == QLatin1String("2")) {
            click(dialog, "Check2");
        } else {
            // "from:/a" splits into "from" and "/a", while "from:" gives an empty second part. In
            // that case no answer is queued, which the scripted platform treats as the user
            // cancelling.
            const QStringList parts = step.split(QLatin1Char(':'));
            if (!parts[1].isEmpty()) {
                platform.setNextFolder(parts[1]);
            }
            click(dialog, parts[0] == QLatin1String("from") ? "fromDir" : "toDir");
            // Cancelled browses count too, because the folder dialog was opened all the same. The
            // total is compared with the titles the platform recorded.
            ++browses;
        }
        // Checked after every step and not just at the end, so a state that is wrong only for a
        // moment is caught and the message names the step.
        QVERIFY2(copy->isEnabled() == enabled[i],
                 qPrintable(QStringLiteral("after step %1 (%2)").arg(i + 1).arg(step)));
    }
    QCOMPARE(control<QLabel>(dialog, "inDir")->text(), fromShown);
    QCOMPARE(control<QLabel>(dialog, "outDir")->text(), toShown);
    QCOMPARE(platform.foldersAsked, QStringList(browses, CpyForm::folderBrowserTitle()));
    QCOMPARE(CpyForm::folderBrowserTitle(), QStringLiteral("Copy Styles used in UPS-file"));
    QVERIFY(platform.messages.isEmpty());
}

void CpyFormTest::closeButtonClosesTheDialog() {
    const PerformanceTable table = diskLinkStylesOnly();
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    dialog.show();
    // The spy has to exist before the click, as it records only signals sent after it was made.
    QSignalSpy finished(&dialog, &QDialog::finished);
    click(dialog, "Close");
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void CpyFormTest::copyRunsAndReports_data() {
    // `missing` Disk Link Style files are left out of the From folder;
    // `floppyRecords` records use style "SHARED", whose file is present only
    // when `sharedPresent`.
    QTest::addColumn<bool>("check1");
    QTest::addColumn<bool>("check2");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("floppyRecords");
    QTest::addColumn<bool>("sharedPresent");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("disk link styles, all there")
        << true << false << 0 << 3 << false << QStringList{"All Disk Link Styles copied!"};
    QTest::newRow("disk link styles, four missing")
        << true << false << 4 << 0 << false << QStringList{"4 Disk Link Styles NOT copied"};
    QTest::newRow("no floppy record") << false << true << 0 << 0 << false
                                      << QStringList{"All Performance Link Styles in UPS copied!"};
    // Three records need the same file, so the message counts 3 styles, although only one file is
    // missing. The details name that file once with its 3 memories.
    QTest::newRow("one missing style on three floppy records")
        << false << true << 0 << 3 << false << QStringList{"3 Performance Link Styles NOT copied"};
    // A first set that fails completely must not stop the second: all 111 files are missing, yet
    // SHARED.STL is still copied and reported.
    QTest::newRow("both sets, in order")
        << true << true << 111 << 3 << true
        << QStringList{"111 Disk Link Styles NOT copied",
                       "All Performance Link Styles in UPS copied!"};
}

void CpyFormTest::copyRunsAndReports() {
    QFETCH(bool, check1);
    QFETCH(bool, check2);
    QFETCH(int, missing);
    QFETCH(int, floppyRecords);
    QFETCH(bool, sharedPresent);
    QFETCH(QStringList, messages);

    PerformanceTable table = diskLinkStylesOnly();
    // Uses records 10, 30 and 50, which leaves record 5 free for the ZIP style below.
    for (int record = 0; record < floppyRecords; ++record) {
        table.styleNames[10 + 20 * record] = "SHARED";
        table.styleLinks[10 + 20 * record] = relinkor::link::kFloppy;
    }
    // A style on a ZIP link, with its file waiting in the From folder. The expected folder
    // contents further down never include ONZIP.STL, so the test fails if Check2 copies more than
    // the floppy styles.
    table.styleNames[5] = "ONZIP";
    table.styleLinks[5] = relinkor::link::kZip;
    TempDir from;
    TempDir to;
    // Entries from `missing` upwards get a file. With 4 missing, DLS001 to DLS004 are absent and
    // DLS005 to DLS111 exist; with 111 missing, no file is written at all.
    for (int entry = missing; entry < 111; ++entry) {
        writeFile(from / dlsFile(entry).toStdString(), "style " + std::to_string(entry));
    }
    writeFile(from / "ONZIP.STL", "zip");
    if (sharedPresent) {
        writeFile(from / "SHARED.STL", "shared");
    }
    // The old file is far longer than the 9 bytes of "style 110" that replace it. A copy that
    // wrote over the start without shortening the file would leave 1000 bytes and fail the size
    // check below.
    writeFile(to / "DLS111.STL", std::string(1000, 'o')); // replaced when copied

    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    dialog.show();
    chooseFolders(dialog, platform, from, to);
    if (check1) {
        click(dialog, "Check1");
    }
    if (check2) {
        click(dialog, "Check2");
    }
    // A message of files NOT copied offers, behind its details, how many
    // files were copied and each file not copied once, with how many
    // entries need it.
    QStringList details;
    // There is one details text for each message, in the same order. When everything was copied no
    // line is added and the text is empty. With 4 missing it starts "107 files copied." and then
    // lists DLS001.STL to DLS004.STL.
    if (check1) {
        QStringList lines;
        if (missing > 0) {
            lines << QStringLiteral("%1 files copied.").arg(111 - missing)
                  << QStringLiteral("Not copied:");
        }
        for (int entry = 0; entry < missing; ++entry) {
            lines << dlsFile(entry) + QStringLiteral(" (needed by 1 Disk Link Style)");
        }
        details << lines.join(QLatin1Char('\n'));
    }
    // The count is 0 files copied because SHARED.STL is the only file the floppy records need.
    // Without floppy records nothing can be missing, so the details stay empty.
    if (check2) {
        details << (sharedPresent || floppyRecords == 0
                        ? QString()
                        : QStringLiteral("0 files copied.\nNot copied:\n"
                                         "SHARED.STL (needed by %1 memories)")
                              .arg(floppyRecords));
    }
    // The platform collects messages, so both lists are emptied before each run. The second run
    // finds its own copies in the To folder and must overwrite them with the same report.
    for (int run = 0; run < 2; ++run) { // the same copy can run again at once
        platform.messages.clear();
        platform.messageDetails.clear();
        click(dialog, "cpyStyles");
        QCOMPARE(platform.messages, messages);
        QCOMPARE(platform.messageDetails, details);
    }

    QSet<QString> expected;
    for (int entry = missing; check1 && entry < 111; ++entry) {
        expected.insert(dlsFile(entry));
    }
    if (check2 && floppyRecords > 0 && sharedPresent) {
        expected.insert(QStringLiteral("SHARED.STL"));
    }
    // The old DLS111.STL stays in the folder when its set was not chosen or when there was no
    // source to replace it. Otherwise the loop above has already added the name.
    if (!check1 || missing == 111) {
        expected.insert(QStringLiteral("DLS111.STL")); // the old file, untouched
    }
    QCOMPARE(filesIn(to.path()), expected);
    if (check1 && missing < 111) {
        QCOMPARE(relinkor::testing::readAllBytes(to / "DLS111.STL").size(),
                 std::string("style 110").size());
    }
    // A run leaves the dialog as it was.
    QVERIFY(control<QPushButton>(dialog, "cpyStyles")->isEnabled());
    QCOMPARE(control<QCheckBox>(dialog, "Check1")->isChecked(), check1);
    QCOMPARE(control<QCheckBox>(dialog, "Check2")->isChecked(), check2);
    QCOMPARE(dialog.fromFolder(), folderOf(from));
    QCOMPARE(dialog.toFolder(), folderOf(to));
    QVERIFY(control<QProgressBar>(dialog, "copyProgress")->isHidden());
}

void CpyFormTest::firstMessageComesBeforeTheSecondSetIsCopied() {
    PerformanceTable table = diskLinkStylesOnly();
    table.styleNames[0] = "PERF";
    table.styleLinks[0] = relinkor::link::kFloppy;
    TempDir from;
    TempDir to;
    for (int entry = 0; entry < 111; ++entry) {
        writeFile(from / dlsFile(entry).toStdString(), "x");
    }
    writeFile(from / "PERF.STL", "perf");

    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    dialog.show();
    QStringList seen;
    // The callback runs while the copy is still inside click(), at the moment a message is shown.
    // It notes the folder's contents and the bar at that time, which could not be told apart once
    // both sets are done.
    platform.onMessage([&](const QString& text) {
        const auto files = filesIn(to.path());
        const auto* progress = control<QProgressBar>(dialog, "copyProgress");
        seen << text +
                    QStringLiteral(" | %1 files, PERF %2, progress %3")
                        .arg(files.size())
                        .arg(files.contains(QStringLiteral("PERF.STL")) ? "there" : "absent")
                        .arg(progress->isVisible() ? progress->text() : QStringLiteral("hidden"));
    });
    chooseFolders(dialog, platform, from, to);
    click(dialog, "Check1");
    click(dialog, "Check2");
    click(dialog, "cpyStyles");
    // The first message sees 111 files and no PERF.STL; the second sees one more, 112. The bar
    // starts again for each set, so it ends at "1 of 1" and not at "112 of 112".
    QCOMPARE(seen, (QStringList{
                       "All Disk Link Styles copied! | 111 files, PERF absent, progress 111 of 111",
                       "All Performance Link Styles in UPS copied! | 112 files, PERF there, "
                       "progress 1 of 1"}));
}

void CpyFormTest::progressIsPaintedForEveryFile() {
    const PerformanceTable table = diskLinkStylesOnly();
    // The From folder stays empty, so all 111 copies fail. The bar has to advance for files that
    // cannot be copied as well.
    TempDir from;
    TempDir to;
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    dialog.show();
    // A window that is not yet exposed gets no paint events, so the recorder would miss the first
    // counts.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* progress = control<QProgressBar>(dialog, "copyProgress");

    class PaintRecorder : public QObject {
    public:
        explicit PaintRecorder(QProgressBar* bar) : bar_(bar) {}
        QStringList painted;

    protected:
        // Reads the bar's text as each paint event arrives, which is the text about to be drawn.
        // Returning false passes the event on, so the bar still paints itself.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted << bar_->text();
            }
            return false;
        }

    private:
        QProgressBar* bar_;
    } recorder(progress);
    progress->installEventFilter(&recorder);

    chooseFolders(dialog, platform, from, to);
    click(dialog, "Check1");
    click(dialog, "cpyStyles");
    progress->removeEventFilter(&recorder);

    QCOMPARE(platform.messages, QStringList{"111 Disk Link Styles NOT copied"});
    QStringList expected;
    // From 0 to 111 inclusive makes 112 texts: the bar is painted once before the first file and
    // again after each one.
    for (int n = 0; n <= 111; ++n) {
        expected << QStringLiteral("%1 of 111").arg(n);
    }
    QStringList distinct;
    // The same count may be painted more than once, so neighbouring repeats are merged. Only
    // neighbours are, so a count that was skipped or that went backwards still shows as a
    // difference.
    for (const QString& text : recorder.painted) {
        if (distinct.isEmpty() || distinct.last() != text) {
            distinct << text;
        }
    }
    QCOMPARE(distinct, expected);
}

void CpyFormTest::namesAndFoldersBeyondAscii() {
    // The style name is stored in Windows-1252 ("\xC9T\xC9" is ÉTÉ); its
    // file is looked for under the UTF-8 name, in folders chosen by their
    // Unicode names.
    PerformanceTable table = diskLinkStylesOnly();
    // The T ends the first hex escape because it is not a hex digit, so the name is three bytes
    // long.
    table.styleNames[7] = "\xC9T\xC9";
    table.styleLinks[7] = relinkor::link::kFloppy;
    TempDir root;
    const QString fromName = QStringLiteral("Stile f\u00FCr Disk");
    const QString toName = QStringLiteral("Sicherung \u00C9t\u00E9");
    const fs::path from = root / fromName.toStdString();
    const fs::path to = root / toName.toStdString();
    fs::create_directory(from);
    fs::create_directory(to);
    const QString styleFile = QStringLiteral("\u00C9T\u00C9.STL");
    writeFile(from / styleFile.toStdString(), "ete");

    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    dialog.show();
    // The paths are joined as Unicode text, the form in which a folder dialog returns them, while
    // the folders above were created from UTF-8 bytes. Both must lead to the same place on disk.
    platform.setNextFolder(folderOf(root) + QLatin1Char('/') + fromName);
    platform.setNextFolder(folderOf(root) + QLatin1Char('/') + toName);
    click(dialog, "fromDir");
    click(dialog, "toDir");
    click(dialog, "Check2");
    click(dialog, "cpyStyles");
    QCOMPARE(platform.messages, QStringList{"All Performance Link Styles in UPS copied!"});
    QCOMPARE(filesIn(to), QSet<QString>{styleFile});
}

void CpyFormTest::notCopiedNamesWithControlCharacters() {
    // A stored name may hold a line break or another control character: the
    // list of files NOT copied keeps one name a line, each control character
    // shown as U+FFFD.
    PerformanceTable table = diskLinkStylesOnly();
    table.styleNames[3] = "TWO\nLINE";
    table.styleNames[4] = "BELL\a";
    // Both records point to the floppy, and the From folder stays empty, so each name ends up in
    // the list of files not copied.
    for (std::size_t record : {3, 4}) {
        table.styleLinks[record] = relinkor::link::kFloppy;
    }
    TempDir from;
    TempDir to;
    ScriptedPlatformTools platform;
    CpyForm dialog(table, platform);
    dialog.show();
    chooseFolders(dialog, platform, from, to);
    click(dialog, "Check2");
    click(dialog, "cpyStyles");
    QCOMPARE(platform.messages, QStringList{"2 Performance Link Styles NOT copied"});
    // The names keep the order of their records, 3 before 4. The line break inside the first name
    // would otherwise split its entry into two lines.
    QCOMPARE(
        platform.messageDetails,
        QStringList{QStringLiteral("0 files copied.\nNot copied:\nTWO\uFFFDLINE.STL (needed by 1 "
                                   "memory)\nBELL\uFFFD.STL (needed by 1 memory)")});
}

// From and To naming one folder: a warning with the reason, and no copy.
void CpyFormTest::theSameFolderTwiceIsRefused() {
    ScriptedPlatformTools platform;
    PerformanceTable table;
    CpyForm dialog(table, platform);
    TempDir folder;
    writeFile(folder / "DLS001.STL", "kept");
    // One folder answers both questions. Copy is still enabled by the usual rule, so the refusal
    // comes only when the button is pressed.
    chooseFolders(dialog, platform, folder, folder);
    click(dialog, "Check1");
    click(dialog, "cpyStyles");
    QCOMPARE(platform.messages.size(), 1);
    // Only the start of the message is compared, so the wording that follows may change freely.
    // The message itself is printed on failure.
    QVERIFY2(platform.messages[0].startsWith(QStringLiteral("From and To are the same folder")),
             qPrintable(platform.messages[0]));
    QCOMPARE(platform.messageIcons,
             QList<relinkor::ui::MessageIcon>{relinkor::ui::MessageIcon::Warning});
    // The dialog must be usable again after the refusal, so that the user can choose another
    // folder.
    QVERIFY(dialog.isEnabled());
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CpyFormTest)
#include "CpyFormTest.moc"
