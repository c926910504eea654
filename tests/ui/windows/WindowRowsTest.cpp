// Every list of every window on a real X display of 1366 x 768 (at the
// scale the test runs at): each window's frame lies inside the available
// area, its main list shows at least 8 rows and every other list at least 3,
// counted where the list's viewport ends. The Performance Memories window
// also where a geometry was kept on a larger screen; the Compare window
// opened with another file.

#include "tests/support/UpsFixture.h"
#include "tests/ui/windows/ProgramWindows.h"
#include "ui/layout/RowsInSight.h"
#include "ui/settings/ProgramSettings.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest>

using namespace relinkor::testing;

namespace {

/// The least rows each list shows, by its object name.
struct ListRows {
    const char* list;
    int rows;
};
constexpr ListRows kListRows[] = {
    {"memoriesTable", 8},         {"diskLinkStylesTable", 8},
    {"tblDriveItems", 8},         {"trDrives", 3},
    {"lstUnusedFiles", 3},        {"compareMemories", 8},
    {"compareDiskLinkStyles", 3}, {"lstBackups", 8},
};

/// The whole rows `view` shows: counted at the foot of its viewport where
/// it holds rows enough, else the rows of its height that would.
int shownRows(const QAbstractItemView& view) {
    const int foot = view.viewport()->height() - 1;
    const QModelIndex top = view.indexAt(QPoint(1, 0));
    const QModelIndex bottom = view.indexAt(QPoint(1, foot));
    if (top.isValid() && bottom.isValid()) {
        const bool whole = view.visualRect(bottom).bottom() <= foot;
        return bottom.row() - top.row() + (whole ? 1 : 0);
    }
    return view.viewport()->height() / relinkor::ui::rowHeightOf(view);
}

QString frameText(const QRect& frame) {
    return QStringLiteral("%1,%2 %3 x %4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

/// What is wrong with `window`: a frame beyond `area`, a list short of rows.
QStringList problemsOf(QWidget& window, const QRect& area) {
    QStringList problems;
    if (!area.contains(window.frameGeometry())) {
        problems << QStringLiteral("frame %1 beyond %2")
                        .arg(frameText(window.frameGeometry()), frameText(area));
    }
    for (const ListRows& each : kListRows) {
        const auto* view = window.findChild<QAbstractItemView*>(QLatin1String(each.list));
        if (view && view->isVisibleTo(&window) && shownRows(*view) < each.rows) {
            problems << QStringLiteral("%1 shows %2 rows, not %3")
                            .arg(QLatin1String(each.list))
                            .arg(shownRows(*view))
                            .arg(each.rows);
        }
    }
    return problems;
}

} // namespace

class WindowRowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyListShowsItsRows_data() {
        QTest::addColumn<QSize>("keptOn"); // the size kept on a larger screen; empty: none
        QTest::newRow("first opening") << QSize();
        QTest::newRow("kept on a 2560 x 1440 screen") << QSize(2400, 1300);
    }

    void everyListShowsItsRows() {
        QFETCH(QSize, keptOn);
        QVERIFY(ProgramWindows::keepSettingsApart());
        relinkor::ui::programSettings().clear();
        if (!keptOn.isEmpty()) {
            QWidget large;
            large.setGeometry(QRect(QPoint(100, 80), keptOn));
            relinkor::ui::programSettings().setValue(relinkor::ui::settingsKey::kMemoriesGeometry,
                                                     large.saveGeometry());
        }
        ProgramWindows program;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList problems;
        QStringList visited;
        program.visitEach([&](QWidget& window, const QString& how) {
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            visited << windowLabel(window);
            for (const QString& problem : problemsOf(window, area)) {
                problems << windowLabel(window) + QStringLiteral(" (") + how +
                                QStringLiteral("): ") + problem;
            }
        });
        // The Compare window, opened with another file.
        program.loadFile();
        UpsFixture other = floppyFixture();
        other.externalStyle(0, "OTHER", 3);
        program.harness.platform.setNextFileName(program.harness.write("OTHER.UPS", other));
        program.harness.action("Compare")->trigger();
        auto* compare = program.harness.window.findChild<QWidget*>(QStringLiteral("frmCompare"));
        QVERIFY(compare && compare->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        visited << windowLabel(*compare);
        for (const QString& problem : problemsOf(*compare, area)) {
            problems << windowLabel(*compare) + QStringLiteral(" (menu File/Compare): ") + problem;
        }
        for (const char* expected : {"frmMemories", "frmDriveCheck", "frmRestore", "frmCompare"}) {
            QVERIFY2(visited.contains(QLatin1String(expected)), expected);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowRowsTest)
#include "WindowRowsTest.moc"
