// The restore dialog on its own: what it lists, which rows can be chosen,
// and what it hands back.

#include "ui/restore/RestoreDialog.h"

#include "core/view/LinkSummary.h"
#include "tests/ui/translation/German.h"
#include "ui/layout/ElidedLabel.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace relinkor;

namespace {

/// The moment `local` ("2026-12-31 10:00:03") stands for in local time.
BackupTime localTime(const QString& local) {
    // The text carries no zone, so Qt reads it as local time. The dialog shows local time too, so
    // the digits given here are the digits expected in its rows, whatever time zone the test runs
    // in.
    const QDateTime moment = QDateTime::fromString(local, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return BackupTime(std::chrono::milliseconds(moment.toMSecsSinceEpoch()));
}

/// `count` links to `code`.
LinkTally linksTo(LinkCode code, int count) {
    LinkTally tally;
    for (int i = 0; i < count; ++i) {
        tally.add(code);
    }
    return tally;
}

// Builds a description that can be chosen: `readable` keeps its default here, and only
// unreadable() clears it. The counts and the texts come from the same two tallies, so they can't
// disagree. `when` is stored as given and is also parsed into the entry's time.
BackupDescription backup(const char* path, const char* when, LinkTally styles, LinkTally midis) {
    BackupDescription d;
    d.entry.path = path;
    d.entry.time = localTime(QString::fromLatin1(when));
    d.when = when;
    d.statistics = {styles, midis};
    d.styles = linkSummaryText(styles);
    d.midis = linkSummaryText(midis);
    return d;
}

// The reason takes the place of the styles text, and the statistics stay empty. The dialog is
// expected to put that text after the time in a single cell across the row.
BackupDescription unreadable(const char* path, const char* when, const char* reason) {
    BackupDescription d;
    d.entry.path = path;
    d.entry.time = localTime(QString::fromLatin1(when));
    d.when = when;
    d.styles = reason;
    d.readable = false;
    return d;
}

// Newest first, and the tests rely on the places: row 0 is readable and has its equalizer and
// following change filled in, row 1 can't be read, row 2 is readable but has no known change. All
// three times lie in the minute 10:00, so their rows show seconds.
std::vector<BackupDescription> threeBackups() {
    BackupDescription newest = backup("/b/3.ups", "2026-12-31 10:00:03", linksTo(2, 2), {});
    newest.equalizer = "400Hz / 5db / 6kHz / -3db";
    newest.entry.followingChange = "Styles relink";
    newest.entry.own = true;
    return {newest,
            unreadable("/b/2.ups", "2026-12-31 10:00:02",
                       "2.ups is an incomplete UPS file: it holds 12 bytes"),
            backup("/b/1.ups", "2026-12-31 10:00:01", linksTo(link::kFloppy, 2),
                   linksTo(link::kZip, 1))};
}

} // namespace

class RestoreDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The expected dates, such as "31 Dec 2026, 10:00:03", are in the
    // British form, so the machine's own locale must not decide them.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_GB"))); }
    void timesAreLocalInTheUsersLocale_data();
    void timesAreLocalInTheUsersLocale();
    void choosing_data();
    void choosing();
    void unreadableBackupIsShownButCannotBeChosen();
    void rowsTellTheBackupsApart();
    void readsAsATable();
    void longFolderLosesItsMiddle();
};

// Each row gives a locale, the local times of the backups and the texts their rows should show, in
// the same order. `one` serves three locales, so only the formatting differs between those rows.
void RestoreDialogTest::timesAreLocalInTheUsersLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("times"); // local times, newest first
    QTest::addColumn<QStringList>("shown");
    const QStringList one{"2027-01-03 17:42:05"};
    QTest::newRow("English") << "en_GB" << one << QStringList{"3 Jan 2027, 17:42"};
    QTest::newRow("American") << "en_US" << one << QStringList{"3 Jan 2027, 5:42 PM"};
    QTest::newRow("German") << "de_DE" << one << QStringList{"3. Jan. 2027, 17:42"};
    // Two backups at 17:42 can only be told apart by their seconds, so both show them. The third
    // is alone in its minute and goes without: 17:40:59 is cut to 17:40, not rounded up to 17:41.
    QTest::newRow("two in one minute show their seconds")
        << "en_GB"
        << QStringList{"2027-01-03 17:42:05", "2027-01-03 17:42:01", "2027-01-03 17:40:59"}
        << QStringList{"3 Jan 2027, 17:42:05", "3 Jan 2027, 17:42:01", "3 Jan 2027, 17:40"};
}

// Builds the dialog under the row's locale, reads the When column back and then restores the
// preselected row, so the list and the name of the chosen backup are checked against the same
// text.
void RestoreDialogTest::timesAreLocalInTheUsersLocale() {
    QFETCH(QString, locale);
    QFETCH(QStringList, times);
    QFETCH(QStringList, shown);
    QLocale::setDefault(QLocale(locale));
    // Declared outside the `if` so that the translation, once installed, lives until the test
    // returns and covers the dialog's construction as well as chosenWhen().
    std::optional<testing::German> german;
    if (locale.startsWith(QStringLiteral("de"))) {
        german.emplace();
        QVERIFY(german->loaded());
    }
    std::vector<BackupDescription> backups;
    for (const QString& time : times) {
        backups.push_back(backup("/b/x.ups", qPrintable(time), linksTo(2, 2), {}));
        // The same text for every backup, and in another format than the rows use. A dialog that
        // showed `when` instead of formatting the entry's time would fail the comparison.
        backups.back().when = "2027-01-03T17:42:05+01:00"; // as the command line writes it
    }
    ui::RestoreDialog dialog(QStringLiteral("gig.ups"), QStringLiteral("/b"), backups);
    // Put back as soon as the dialog is built, since the comparisons below return from the test
    // when they fail and the other tests need en_GB. The texts read from here on must therefore
    // have been made in the constructor.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups"));
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row) {
        texts << list->item(row, ui::RestoreDialog::When)->text();
    }
    QCOMPARE(texts, shown);
    // No row is clicked first: the dialog selects the newest readable backup by itself, so this
    // click restores row 0.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
    QCOMPARE(dialog.chosenWhen(), shown.first()); // as the report of the restore names it
}

void RestoreDialogTest::choosing_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("how"); // "button", "double click" or "cancel"
    QTest::addColumn<QString>("chosen");
    QTest::newRow("newest with Restore") << 0 << "button"
                                         << "/b/3.ups";
    QTest::newRow("oldest with a double click") << 2 << "double click"
                                                << "/b/1.ups";
    QTest::newRow("a row chosen, then Cancel") << 0 << "cancel"
                                               << "";
}

// Checks the state the dialog opens in, selects the row under test, leaves the dialog in the way
// `how` names and then compares the result code, the path and the time handed back.
void RestoreDialogTest::choosing() {
    QFETCH(int, row);
    QFETCH(QString, how);
    QFETCH(QString, chosen);
    ui::RestoreDialog dialog(QStringLiteral("gig.ups"), QStringLiteral("/b"), threeBackups());
    dialog.show();
    // Focus and the cell rectangles used below need a window that is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups"));
    auto* restore = dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore"));
    QVERIFY(list && restore);
    // The newest readable copy is selected to begin with, and has the focus.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->selectionModel()->selectedRows().first().row(), 0);
    QVERIFY(restore->isEnabled());
    // Focus arrives through the event loop, so the check is repeated until it holds or times out.
    QTRY_VERIFY(list->hasFocus());

    QTableWidgetItem* item = list->item(row, 0);
    // In the Cancel case this selection is made as well, which shows that a selected row alone is
    // not handed back as chosen.
    list->selectRow(row);
    QVERIFY(restore->isEnabled());
    if (how == "button") {
        QTest::mouseClick(restore, Qt::LeftButton);
    } else if (how == "double click") {
        // visualItemRect() answers in the coordinates of the viewport, so the clicks go to the
        // viewport and not to the table. The single click comes first, as from a real mouse: the
        // view takes a double click only on the cell it saw pressed before.
        const QRect place = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                          Qt::LeftButton);
    }

    // An empty `chosen` stands for a cancelled dialog: the result is Rejected and chosenBackup()
    // holds nothing, so it is only dereferenced in the other case.
    QCOMPARE(dialog.result(), chosen.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(dialog.chosenBackup().has_value(), !chosen.isEmpty());
    if (!chosen.isEmpty()) {
        QCOMPARE(QString::fromStdString(dialog.chosenBackup()->string()), chosen);
        QCOMPARE(dialog.chosenWhen(), item->text());
    }
}

void RestoreDialogTest::unreadableBackupIsShownButCannotBeChosen() {
    ui::RestoreDialog dialog(QStringLiteral("gig.ups"), QStringLiteral("/b"), threeBackups());
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups"));
    QCOMPARE(list->rowCount(), 3);
    QTableWidgetItem* unreadable = list->item(1, 0);
    // One text in the first cell, spanning the row, holds both the time and the reason. Neither
    // flag below may be set, or mouse or keyboard could still pick the row.
    QCOMPARE(unreadable->text(), QStringLiteral("31 Dec 2026, 10:00:02: 2.ups is an incomplete UPS "
                                                "file: it holds 12 bytes"));
    QVERIFY(!(unreadable->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(unreadable->flags() & Qt::ItemIsEnabled));
    QCOMPARE(list->columnSpan(1, 0), int(ui::RestoreDialog::ColumnCount));
    QCOMPARE(list->item(2, 1)->text(), QStringLiteral("2 links to Floppy (FDD)"));
    QCOMPARE(list->item(2, 2)->text(), QStringLiteral("1 links to ZIP (ID5)"));
    QCOMPARE(list->item(0, 0)->toolTip(), QStringLiteral("/b/3.ups"));
}

// Each row says enough to choose by: its date and time, what it holds, the
// change that followed it and whose it is; rows are of the platform's height.
void RestoreDialogTest::rowsTellTheBackupsApart() {
    ui::RestoreDialog dialog(QStringLiteral("gig.ups"), QStringLiteral("/b"), threeBackups());
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups"));
    QStringList titles;
    for (int c = 0; c < list->columnCount(); ++c) {
        titles << list->horizontalHeaderItem(c)->text();
    }
    QCOMPARE(titles, QStringList({"Date and time", "Styles", "Midi's", "Equalizer of A11",
                                  "Change that followed", "Whose"}));
    QStringList newest;
    for (int c = 0; c < list->columnCount(); ++c) {
        newest << list->item(0, c)->text();
    }
    // Row 0 was built with an empty tally of midis, which reads "None", and its following change
    // gets "before: " put in front. threeBackups() sets `own` on this entry, yet the expected text
    // under "Whose" is still "not known": that flag alone does not decide the column.
    QCOMPARE(newest, QStringList({"31 Dec 2026, 10:00:03", "2 links to ID2", "None",
                                  "400Hz / 5db / 6kHz / -3db", "before: Styles relink",
                                  "not known (saved before digests were kept)"}));
    QCOMPARE(list->item(2, ui::RestoreDialog::Before)->text(), QString()); // none known
    // Compared with a fresh table instead of a number, so the test holds under any platform style
    // and font.
    QCOMPARE(list->verticalHeader()->defaultSectionSize(),
             QTableWidget().verticalHeader()->defaultSectionSize());
}

void RestoreDialogTest::readsAsATable() {
    ui::RestoreDialog dialog(QStringLiteral("gig.ups"), QStringLiteral("/b"), threeBackups());
    dialog.show();
    // Asks for what a screen reader is given: the role of a table, a name, and the header text as
    // the description of a column. Columns count from 0, so 3 is the equalizer.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(
        dialog.findChild<QTableWidget*>(QStringLiteral("lstBackups")));
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::Table);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Backups"));
    QCOMPARE(list->tableInterface()->columnDescription(3), QStringLiteral("Equalizer of A11"));
    QCOMPARE(list->tableInterface()->rowCount(), 3);
}

// A folder too long for the line keeps its start and its end.
void RestoreDialogTest::longFolderLosesItsMiddle() {
    const QString folder = QStringLiteral(
        "/home/musician/.local/share/relinkor/backups/0123456789abcdef-GIG_M__ller_2026.u");
    ui::RestoreDialog dialog(QStringLiteral("gig.ups"), folder, threeBackups());
    // Far too narrow for a folder of this length, so the label has to shorten it.
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* line = dialog.findChild<ui::ElidedLabel*>(QStringLiteral("lblFolder"));
    QVERIFY(line);
    // text() and the tooltip keep the whole folder; only shownText() is cut. The two ends are
    // checked apart because where the cut falls depends on the font.
    QCOMPARE(line->text(), "Folder: " + folder);
    QCOMPARE(line->toolTip(), folder);
    const QString shown = line->shownText();
    QVERIFY2(shown.startsWith(QStringLiteral("Folder: /home")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("2026.u")), qPrintable(shown));
    QVERIFY(shown.contains(QChar(0x2026))); // the ellipsis
    // A label that insisted on the width of its full text would reach past the dialog's edge.
    QVERIFY(dialog.rect().contains(line->geometry()));
}

QTEST_MAIN(RestoreDialogTest)
#include "RestoreDialogTest.moc"
