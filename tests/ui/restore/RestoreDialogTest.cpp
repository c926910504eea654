// The restore dialog on its own: what it lists, which rows can be chosen,
// and what it hands back.

#include "ui/restore/RestoreDialog.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace relinkor;

namespace {

BackupDescription backup(const char* path, const char* when, const char* styles, const char* midis,
                         bool readable = true) {
    BackupDescription d;
    d.entry.path = path;
    d.when = when;
    d.styles = styles;
    d.midis = midis;
    d.readable = readable;
    return d;
}

std::vector<BackupDescription> threeBackups() {
    return {backup("/b/3.ups", "2026-12-31 10:00:03", "2 links to ID2", "None"),
            backup("/b/2.ups", "2026-12-31 10:00:02",
                   "2.ups is an incomplete UPS file: it holds 12 bytes", "", false),
            backup("/b/1.ups", "2026-12-31 10:00:01", "2 links to Floppy (FDD)",
                   "1 links to ZIP (ID5)")};
}

} // namespace

class RestoreDialogTest : public QObject {
    Q_OBJECT

private slots:
    void choosing_data();
    void choosing();
    void unreadableBackupIsShownButCannotBeChosen();
};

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

void RestoreDialogTest::choosing() {
    QFETCH(int, row);
    QFETCH(QString, how);
    QFETCH(QString, chosen);
    ui::RestoreDialog dialog(QStringLiteral("gig.ups"), QStringLiteral("/b"), threeBackups());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
    auto* restore = dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore"));
    QVERIFY(list && restore);
    // The newest readable copy is chosen to begin with.
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QVERIFY(restore->isEnabled());

    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    QVERIFY(restore->isEnabled());
    if (how == "button") {
        QTest::mouseClick(restore, Qt::LeftButton);
    } else if (how == "double click") {
        const QRect place = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                          Qt::LeftButton);
    }

    QCOMPARE(dialog.result(), chosen.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(dialog.chosenBackup().has_value(), !chosen.isEmpty());
    if (!chosen.isEmpty()) {
        QCOMPARE(QString::fromStdString(dialog.chosenBackup()->string()), chosen);
        QCOMPARE(dialog.chosenWhen(), item->text(0));
    }
}

void RestoreDialogTest::unreadableBackupIsShownButCannotBeChosen() {
    ui::RestoreDialog dialog(QStringLiteral("gig.ups"), QStringLiteral("/b"), threeBackups());
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
    QCOMPARE(list->topLevelItemCount(), 3);
    QTreeWidgetItem* unreadable = list->topLevelItem(1);
    QCOMPARE(unreadable->text(0), QStringLiteral("2026-12-31 10:00:02: 2.ups is an incomplete UPS "
                                                 "file: it holds 12 bytes"));
    QVERIFY(!(unreadable->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(unreadable->flags() & Qt::ItemIsEnabled));
    QCOMPARE(list->topLevelItem(2)->text(1), QStringLiteral("2 links to Floppy (FDD)"));
    QCOMPARE(list->topLevelItem(2)->text(2), QStringLiteral("1 links to ZIP (ID5)"));
    QCOMPARE(list->topLevelItem(0)->toolTip(0), QStringLiteral("/b/3.ups"));
}

QTEST_MAIN(RestoreDialogTest)
#include "RestoreDialogTest.moc"
