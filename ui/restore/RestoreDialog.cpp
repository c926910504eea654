#include "ui/restore/RestoreDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace relinkor::ui {

namespace {

enum Column { When, Styles, Midis, Whose, ColumnCount };

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

/// Whose state a copy holds, with the start of its digest, so that two
/// disks' copies of one name are told apart.
QString whoseText(const BackupEntry& entry) {
    if (!entry.digest) {
        return QStringLiteral("not known (saved before digests were kept)");
    }
    const QString digest = text(entry.digest->shortHex());
    if (entry.current) {
        return QStringLiteral("the file as it is now, %1").arg(digest);
    }
    return entry.own ? QStringLiteral("this file's own, %1").arg(digest)
                     : QStringLiteral("another file's copy, %1").arg(digest);
}

} // namespace

RestoreDialog::RestoreDialog(const QString& fileName, const QString& folder,
                             std::vector<BackupDescription> backups, QWidget* parent)
    : QDialog(parent), backups_(std::move(backups)) {
    setObjectName(QStringLiteral("frmRestore"));
    setWindowTitle(title());
    setModal(true);

    auto* intro = new QLabel(
        QStringLiteral("Backups of %1, newest first. Restoring one writes its bytes back into "
                       "the file; the file as it is now is backed up first.")
            .arg(fileName),
        this);
    intro->setObjectName(QStringLiteral("lblBackups"));
    intro->setWordWrap(true);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstBackups"));
    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels({QStringLiteral("Date and time"), QStringLiteral("Styles"),
                            QStringLiteral("Midi's"), QStringLiteral("Whose")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAccessibleName(QStringLiteral("Backups"));
    for (std::size_t i = 0; i < backups_.size(); ++i) {
        const BackupDescription& backup = backups_[i];
        auto* item = new QTreeWidgetItem(list_);
        item->setText(When, text(backup.when));
        item->setText(Styles, text(backup.styles));
        item->setText(Midis, text(backup.midis));
        item->setText(Whose, whoseText(backup.entry));
        item->setToolTip(
            When, QDir::toNativeSeparators(QString::fromStdString(backup.entry.path.u8string())));
        item->setData(When, Qt::UserRole, static_cast<qulonglong>(i));
        if (!backup.readable) {
            // Listed so that the user sees it exists, but it cannot be chosen.
            item->setFlags(Qt::NoItemFlags);
            item->setFirstColumnSpanned(true);
            item->setText(When, text(backup.when) + QStringLiteral(": ") + text(backup.styles));
        }
    }
    for (int column = 0; column < ColumnCount; ++column) {
        list_->resizeColumnToContents(column);
    }
    list_->header()->setStretchLastSection(true);
    // The newest copy that can be read is chosen to begin with.
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        if (list_->topLevelItem(row)->flags() & Qt::ItemIsSelectable) {
            list_->setCurrentItem(list_->topLevelItem(row));
            break;
        }
    }

    auto* where =
        new QLabel(QStringLiteral("Folder: %1").arg(QDir::toNativeSeparators(folder)), this);
    where->setObjectName(QStringLiteral("lblFolder"));
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(QStringLiteral("Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("cmdRestore"));
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    restore_->setEnabled(false);
    connect(restore_, &QPushButton::clicked, this, &RestoreDialog::restoreClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &RestoreDialog::selectionChanged);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &RestoreDialog::restoreClicked);
    selectionChanged();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addWidget(where);
    layout->addWidget(buttons);
    resize(sizeHint().expandedTo(QSize(560, 320)));
}

void RestoreDialog::offerFor(const QString& title, const QString& accept) {
    setWindowTitle(title);
    restore_->setText(accept);
}

void RestoreDialog::selectionChanged() {
    restore_->setEnabled(!list_->selectedItems().isEmpty());
}

void RestoreDialog::restoreClicked() {
    const auto selected = list_->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const auto index = selected.first()->data(When, Qt::UserRole).toULongLong();
    chosen_ = backups_.at(index).entry.path;
    chosenIsOwn_ = backups_.at(index).entry.own;
    chosenWhen_ = text(backups_.at(index).when);
    accept();
}

} // namespace relinkor::ui
