/*
 * Builds the table of a file's backups and records which one the user picks, without restoring
 * anything itself. The constructor fills one row per backup in the order given, so a row, its
 * backup and its time text share one index. Selection changes switch the accepting button on or
 * off; that button or a double click stores the choice and accepts the dialog. Callers read the
 * choice afterwards, and it stays empty if the dialog was cancelled.
 */
#include "ui/restore/RestoreDialog.h"

#include "ui/layout/ElidedLabel.h"
#include "ui/layout/RowsInSight.h"
#include "ui/look/EnterPresses.h"
#include "ui/look/WindowPlacement.h"
#include "ui/openfile/OpenFile.h"
#include "ui/platform/StripPath.h"
#include "ui/restore/BackupTimes.h"
#include "ui/translation/EditTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace relinkor::ui {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

/// Whose state a copy holds, with the start of its digest, so that two
/// disks' copies of one name are told apart.
QString whoseText(const BackupEntry& entry) {
    // The order of the cases matters: without a digest nothing is said about ownership, and a copy
    // equal to the present file is described as that even when it is also marked as the file's
    // own.
    if (!entry.digest) {
        return QCoreApplication::translate("relinkor::ui::RestoreDialog",
                                           "not known (saved before digests were kept)");
    }
    const QString digest = text(entry.digest->shortHex());
    if (entry.current) {
        return QCoreApplication::translate("relinkor::ui::RestoreDialog",
                                           "the file as it is now, %1")
            .arg(digest);
    }
    return entry.own
               ? QCoreApplication::translate("relinkor::ui::RestoreDialog", "this file's own, %1")
                     .arg(digest)
               : QCoreApplication::translate("relinkor::ui::RestoreDialog",
                                             "another file's copy, %1")
                     .arg(digest);
}

} // namespace

// The table is built by the other constructor; this one adds the ties to the open file.
RestoreDialog::RestoreDialog(const OpenFile& file, const QString& folder,
                             std::vector<BackupDescription> backups, QWidget* parent)
    : RestoreDialog(stripPath(file.path()), folder, std::move(backups), parent) {
    // The backups listed are those of this file: with it no longer open
    // there is nothing to choose them for.
    const QString listed = file.path();
    connect(&file, &OpenFile::closed, this, &QDialog::reject);
    // `listed` is a copy of the path at building time, because file.path() names the new file once
    // another is loaded. Loading the same path again leaves the dialog open.
    connect(&file, &OpenFile::loaded, this, [this, &file, listed] {
        if (file.path() != listed) {
            reject();
        }
    });
}

// Does not sort: the introduction promises "newest first" and the preselection takes the first
// readable row as the newest, so `backups` must arrive in that order.
RestoreDialog::RestoreDialog(const QString& fileName, const QString& folder,
                             std::vector<BackupDescription> backups, QWidget* parent)
    : QDialog(parent), backups_(std::move(backups)) {
    setObjectName(QStringLiteral("frmRestore"));
    setWindowTitle(title());
    setModal(true);

    auto* intro =
        new QLabel(tr("Backups of %1, newest first. Restoring one writes its bytes back into "
                      "the file; the file as it is now is backed up first.")
                       .arg(fileName),
                   this);
    intro->setObjectName(QStringLiteral("lblBackups"));
    intro->setWordWrap(true);
    intro_ = intro;

    list_ = new QTableWidget(static_cast<int>(backups_.size()), ColumnCount, this);
    list_->setObjectName(QStringLiteral("lstBackups"));
    // The labels follow the order of the Column enum, as do the cells filled in below; a new
    // column has to be added in all three places.
    list_->setHorizontalHeaderLabels({tr("Date and time"), tr("Styles"), tr("Midi's"),
                                      tr("Equalizer of A11"), tr("Change that followed"),
                                      tr("Whose")});
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the buttons instead of walking from cell to cell.
    list_->setTabKeyNavigation(false);
    list_->setWordWrap(false);
    list_->setShowGrid(false);
    list_->setAlternatingRowColors(true);
    list_->setAccessibleName(tr("Backups"));
    std::vector<BackupTime> times;
    for (const BackupDescription& backup : backups_) {
        times.push_back(backup.entry.time);
    }
    // The texts are made together, since whether one shows seconds depends on the others: 17:42:05
    // and 17:42:40 both get seconds, while a lone 17:50:10 shows as 17:50.
    whenTexts_ = backupTimeTexts(times);
    for (std::size_t i = 0; i < backups_.size(); ++i) {
        const BackupDescription& backup = backups_[i];
        const int row = static_cast<int>(i);
        const QString followed =
            backup.entry.followingChange.empty()
                ? QString()
                : tr("before: ") + storedChangeName(backup.entry.followingChange);
        // The statistics are used for a readable backup only; for an unreadable one the plain text
        // stored in its place is shown.
        const QString styles =
            backup.readable ? summaryLabelText(backup.statistics.styles) : text(backup.styles);
        const QString midis =
            backup.readable ? summaryLabelText(backup.statistics.midis) : text(backup.midis);
        const QString& when = whenTexts_[row];
        const QString cells[ColumnCount] = {
            when, styles, midis, text(backup.equalizer), followed, whoseText(backup.entry)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            list_->setItem(row, column, item);
        }
        list_->item(row, When)->setToolTip(
            QDir::toNativeSeparators(QString::fromStdString(backup.entry.path.u8string())));
        // The backup's index travels with the row's first cell, where restoreClicked() reads it
        // back.
        list_->item(row, When)->setData(Qt::UserRole, static_cast<qulonglong>(i));
        if (!backup.readable) {
            // Listed so that the user sees it exists, but it cannot be chosen.
            for (int column = 0; column < ColumnCount; ++column) {
                // Without flags a cell can be neither selected nor enabled, which keeps the row
                // from ever becoming the choice.
                list_->item(row, column)->setFlags(Qt::NoItemFlags);
            }
            list_->setSpan(row, 0, 1, ColumnCount);
            // The first cell now spans the whole row and covers the others, so the text from the
            // styles column is joined to the time here. whenTexts_ keeps the bare time.
            list_->item(row, When)->setText(when + QStringLiteral(": ") + text(backup.styles));
        }
    }
    list_->resizeColumnsToContents();
    list_->horizontalHeader()->setStretchLastSection(true);
    // The newest copy that can be read is chosen to begin with.
    for (int row = 0; row < list_->rowCount(); ++row) {
        // Unreadable rows lost this flag above: if row 0 is unreadable and row 1 is not, row 1 is
        // selected. If no row qualifies, nothing is selected and the button stays disabled.
        if (list_->item(row, When)->flags() & Qt::ItemIsSelectable) {
            list_->setCurrentCell(row, When);
            list_->selectRow(row);
            break;
        }
    }

    // The folder as it is named on the disk, on one line: a long one loses
    // its middle, never its end; the tooltip holds it whole.
    const QString folderText = QDir::toNativeSeparators(folder);
    auto* where = new ElidedLabel(tr("Folder: %1").arg(folderText), this);
    where->setObjectName(QStringLiteral("lblFolder"));
    where->setToolTip(folderText);
    where->setMinimumWidth(1);

    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(tr("Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("cmdRestore"));
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    restore_->setEnabled(false);
    connect(restore_, &QPushButton::clicked, this, &RestoreDialog::restoreClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // However short the screen, the list shows 8 of its copies.
    keepRowsInSight(*list_, 8);
    connect(list_, &QTableWidget::itemSelectionChanged, this, &RestoreDialog::selectionChanged);
    connect(list_, &QTableWidget::itemDoubleClicked, this, &RestoreDialog::restoreClicked);
    // The first row was selected before the signal was connected, so the button's state has to be
    // set once by hand.
    selectionChanged();
    pressFocusedButtonWithEnter(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addWidget(where);
    layout->addWidget(buttons);
    // As wide as the rows' texts, within the screen.
    int width = 2 * list_->frameWidth() + layout->contentsMargins().left() +
                layout->contentsMargins().right();
    for (int column = 0; column < ColumnCount; ++column) {
        width += list_->columnWidth(column);
    }
    // The minimum of 560 by 320 is applied before the bound to the screen, so a small screen wins
    // over it. Rows and margins of 700 ask for a width of 724; 400 would give 424 and is raised to
    // 560.
    resize(boundedToScreen(QSize(width + 24, sizeHint().height()).expandedTo(QSize(560, 320)),
                           screenOf(parent), parent));
    list_->setFocus();
}

// Changes the two captions only; the list, the selection and the way a choice is reported stay the
// same.
void RestoreDialog::offerFor(const QString& title, const QString& accept) {
    setWindowTitle(title);
    restore_->setText(accept);
}

// Each call appends another paragraph, so several notes appear in the order they were added. The
// window's size is not worked out again.
void RestoreDialog::addNote(const QString& note) {
    intro_->setText(intro_->text() + QStringLiteral("\n\n") + note);
}

void RestoreDialog::selectionChanged() {
    restore_->setEnabled(!list_->selectedItems().isEmpty());
}

void RestoreDialog::restoreClicked() {
    const auto rows = list_->selectionModel()->selectedRows();
    // Leaves the dialog open with no choice recorded when no row is selected, as the double click
    // does not depend on the button being enabled.
    if (rows.isEmpty()) {
        return;
    }
    const auto index = list_->item(rows.first().row(), When)->data(Qt::UserRole).toULongLong();
    // The three results are set together and before accept(), so whoever reacts to the accepted
    // dialog finds them complete. The index fits both containers because whenTexts_ was built with
    // one text per backup.
    chosen_ = backups_.at(index).entry.path;
    chosenIsOwn_ = backups_.at(index).entry.own;
    chosenWhen_ = whenTexts_.at(static_cast<qsizetype>(index));
    accept();
}

} // namespace relinkor::ui
