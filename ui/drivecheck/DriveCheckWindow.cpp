/*
 * Shows which files the memories of the open UPS file need, whether the drive folders hold them,
 * and which files there nobody needs. Nearly every event ends in check(), which drops outdated
 * listings, builds report_ from data_, folders_ and listings_, and has showReport() redraw the
 * window. The handlers therefore change one of those inputs first and call check() afterwards. The
 * folder list is changed through its file, copying is left to collectWithUser(), and relinking is
 * only requested by a signal.
 */
#include "ui/drivecheck/DriveCheckWindow.h"

#include "core/drives/DriveError.h"
#include "core/errors/Error.h"
#include "core/view/PrintableText.h"
#include "ui/drivecheck/CollectFlow.h"
#include "ui/drivecheck/DriveWatch.h"
#include "ui/drivecheck/NeededFiles.h"
#include "ui/layout/KeptSplitter.h"
#include "ui/layout/RowsInSight.h"
#include "ui/look/Accessibility.h"
#include "ui/look/EnterPresses.h"
#include "ui/look/EscapeKey.h"
#include "ui/look/WindowPlacement.h"
#include "ui/openfile/OpenFile.h"
#include "ui/settings/ProgramSettings.h"
#include "ui/settings/SongExtensions.h"
#include "ui/translation/CollectTexts.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/DriveCheckTexts.h"
#include "ui/translation/ErrorTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace relinkor::ui {

namespace fs = std::filesystem;

namespace {

// The rows the list of missing files shows at least, and every other list.
constexpr int kMainListRows = 8;
// Smaller than the main list's share, because the drive tree and the unused files stand above the
// results and take height from them.
constexpr int kOtherListRows = 3;

/// The titles of the list of needed files, in the user's language.
QStringList itemColumns() {
    // The macros only mark the literals for translation; this lambda does the lookup when the
    // window is built.
    const auto title = [](const char* text) {
        return QCoreApplication::translate("relinkor::ui::DriveCheckWindow", text);
    };
    return {title(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow", "Memories")),
            title(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow", "Kind")),
            title(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow", "Name")),
            title(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow", "Drive")),
            title(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow", "Result")),
            title(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow", "Looked in"))};
}

// Names from the UPS file pass through here before they are shown, so that control characters in
// them cannot disturb a cell or tool tip.
QString text(const std::string& utf8) {
    return QString::fromStdString(printableText(utf8));
}

QString pathText(const fs::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path.u8string()));
}

QString caption(LinkCode target) {
    return linkCodeText(target);
}

/// What an item's "Looked in" column says: the folders, the candidates, the
/// file found, or the reason.
QString lookedInText(const CheckedItem& item) {
    // Both results mean that the folders were searched in vain, so the folders are the answer. Two
    // folders without files read "/mnt/a, /mnt/b: is the disk inserted?"; with the result Missing
    // the question at the end is left out.
    if (item.result == CheckResult::Missing || item.result == CheckResult::FolderEmpty) {
        QStringList folders;
        for (const fs::path& folder : item.lookedIn) {
            folders << pathText(folder);
        }
        const QString emptyNote = QCoreApplication::translate("relinkor::ui::DriveCheckWindow",
                                                              ": is the disk inserted?");
        return folders.join(QStringLiteral(", ")) +
               (item.result == CheckResult::FolderEmpty ? emptyNote : QString());
    }
    return resultDetail(item);
}

} // namespace

QString DriveCheckWindow::collectCaption(LinkCode target) {
    return tr("Copy what %1 lacks...").arg(caption(target));
}

// collect() uses this text both as a button and inside "%1 now?", so it has to read well as a
// command and as the start of a question.
QString DriveCheckWindow::relinkCaption(LinkCode target) {
    return tr("Relink styles to %1").arg(caption(target));
}

// Builds the controls from top to bottom, then the watch, and runs the first check last. `file` is
// kept by reference and read again at each load, close and show, so it must outlive the window;
// the same goes for `platform`.
DriveCheckWindow::DriveCheckWindow(PlatformTools& platform, const OpenFile& file, fs::path listFile,
                                   QWidget* owner)
    : QMainWindow(owner, Qt::Window), platform_(platform), file_(file),
      listFile_(std::move(listFile)) {
    setObjectName(QStringLiteral("frmDriveCheck"));
    setWindowTitle(windowCaption());
    announceAsWindow(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("driveCheckClient"));
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);
    // Close-set, so that a short screen still shows the lists' rows.
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);

    fileLabel_ = new QLabel(client);
    fileLabel_->setObjectName(QStringLiteral("lblDriveCheckFile"));
    fileLabel_->setTextFormat(Qt::PlainText);
    fileLabel_->setWordWrap(true);
    layout->addWidget(fileLabel_);

    // The drive folders beside the unused files over the missing files,
    // the lists' shares as the user left them.
    auto* splitter = new QSplitter(Qt::Vertical, client);
    splitter->setObjectName(QStringLiteral("splDriveCheck"));
    splitter->setChildrenCollapsible(false);
    auto* folders = new QSplitter(Qt::Horizontal, splitter);
    folders->setObjectName(QStringLiteral("splDriveFolders"));
    folders->setChildrenCollapsible(false);
    folders->addWidget(makeDrives(folders));

    auto* unusedPane = new QWidget(folders);
    auto* unusedLayout = new QVBoxLayout(unusedPane);
    unusedLayout->setContentsMargins(0, 0, 0, 0);
    auto* unusedCaption = new QLabel(tr("&Unused files (never deleted):"), unusedPane);
    unusedLayout->addWidget(unusedCaption);
    unused_ = new QListWidget(unusedPane);
    unused_->setObjectName(QStringLiteral("lstUnusedFiles"));
    unused_->setAccessibleName(tr("Unused files"));
    keepRowsInSight(*unused_, kOtherListRows);
    unusedCaption->setBuddy(unused_);
    unusedLayout->addWidget(unused_, 1);
    folders->addWidget(unusedPane);
    // Extra width goes to the unused files, whose paths are long, and not to the drive tree.
    folders->setStretchFactor(1, 1);
    splitter->addWidget(folders);

    auto* results = new QWidget(splitter);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    showFound_ = new QCheckBox(showFoundCaption(), results);
    showFound_->setObjectName(QStringLiteral("chkShowFound"));
    // The check box only filters, so it redraws the list from the report at hand and does not read
    // the drives again.
    connect(showFound_, &QCheckBox::toggled, this, &DriveCheckWindow::showItems);
    resultsLayout->addWidget(showFound_);
    // The column count comes from itemColumns(); showItems() fills one cell for each of these
    // columns.
    items_ = new QTableWidget(0, int(itemColumns().size()), results);
    items_->setObjectName(QStringLiteral("tblDriveItems"));
    items_->setAccessibleName(tr("Items not found"));
    items_->setHorizontalHeaderLabels(itemColumns());
    items_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    items_->setSelectionBehavior(QAbstractItemView::SelectRows);
    items_->verticalHeader()->hide();
    items_->horizontalHeader()->setStretchLastSection(true);
    // Tab then moves on to the next control instead of stepping through the cells, so the keyboard
    // can leave the table.
    items_->setTabKeyNavigation(false);
    keepRowsInSight(*items_, kMainListRows);
    resultsLayout->addWidget(items_, 1);
    summary_ = new QLabel(client);
    summary_->setObjectName(QStringLiteral("lblDriveSummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    splitter->addWidget(results);
    splitter->setStretchFactor(1, 1);
    // Both splitters have all their panes by now; sizes set on a splitter apply only to the panes
    // it already holds.
    keepSplitterPosition(*splitter, settingsKey::kDriveCheckSplitter);
    keepSplitterPosition(*folders, settingsKey::kDriveCheckFoldersSplitter);
    layout->addWidget(splitter, 1);
    layout->addWidget(summary_);
    layout->addWidget(makeCollectRow(client));

    closeWithEscape(*this, "closeDriveCheck", tr("Close"));
    pressFocusedButtonWithEnter(*this);

    // Made before the first check, since forgetChangedListings() asks the watch for changes each
    // time.
    watch_ = new DriveWatch(this);
    connect(watch_, &DriveWatch::changed, this, &DriveCheckWindow::check);
    connect(&file_, &OpenFile::loaded, this, &DriveCheckWindow::followFile);
    connect(&file_, &OpenFile::closed, this, &DriveCheckWindow::followFile);

    // The larger of the two sizes is taken in each direction: a minimum of 900 by 600 gives 900 by
    // 720. The limit to the screen comes second, so that it has the last word.
    resize(QSize(860, 720).expandedTo(minimumSizeHint()));
    resize(boundedToScreen(size(), screenOf(owner), owner));
    // Has to stay last: the check it starts writes to the labels, both lists, the drive tree and
    // the copy button, and uses the watch.
    checkAgain();
}

DriveCheckWindow::~DriveCheckWindow() {
    // The extensions field loses its focus while the window is taken down:
    // its editingFinished must not reach the window's half-destroyed parts.
    QObject::disconnect(songExtensions_, nullptr, this, nullptr);
}

// Builds the tree of drives and the buttons for its folders. Drives are top-level items made once
// here; their folders are child items that showReport() makes anew at each check. An item's depth
// is what tells the two apart elsewhere.
QWidget* DriveCheckWindow::makeDrives(QWidget* parent) {
    auto* box = new QGroupBox(tr("Drive folders"), parent);
    box->setObjectName(QStringLiteral("grpDriveFolders"));
    auto* layout = new QHBoxLayout(box);
    drives_ = new QTreeWidget(box);
    drives_->setObjectName(QStringLiteral("trDrives"));
    drives_->setAccessibleName(tr("Drives and their folders"));
    drives_->setHeaderHidden(true);
    drives_->setColumnCount(1);
    drives_->setSelectionMode(QAbstractItemView::SingleSelection);
    keepRowsInSight(*drives_, kOtherListRows);
    for (const LinkTarget& each : linkTargets()) {
        auto* item = new QTreeWidgetItem(drives_, QStringList{caption(each.code)});
        // A drive item holds its link code under this role, while a folder item holds its path
        // there. Code that reads the role must know first which of the two it has.
        item->setData(0, Qt::UserRole, static_cast<int>(each.code));
    }
    layout->addWidget(drives_, 1);
    auto* buttons = new QVBoxLayout;
    add_ = new QPushButton(addFolderCaption(), box);
    add_->setObjectName(QStringLiteral("btnAddFolder"));
    remove_ = new QPushButton(removeCaption(), box);
    remove_->setObjectName(QStringLiteral("btnRemoveFolder"));
    // Nothing is selected yet; selectionChanged() enables the button once a folder is.
    remove_->setEnabled(false);
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, &DriveCheckWindow::addFolder);
    connect(remove_, &QPushButton::clicked, this, &DriveCheckWindow::removeFolder);
    connect(drives_, &QTreeWidget::itemSelectionChanged, this, &DriveCheckWindow::selectionChanged);
    return box;
}

// The drive that adding, removing and copying work on. A selected folder stands for the drive
// above it, and with no current item the floppy is taken, which matches the copy button's first
// caption.
LinkCode DriveCheckWindow::selectedDrive() const {
    const QTreeWidgetItem* item = drives_->currentItem();
    if (item == nullptr) {
        return link::kFloppy;
    }
    const QTreeWidgetItem* drive = item->parent() ? item->parent() : item;
    return static_cast<LinkCode>(drive->data(0, Qt::UserRole).toInt());
}

void DriveCheckWindow::selectionChanged() {
    const QTreeWidgetItem* item = drives_->currentItem();
    // An item can be current without being selected, for example after Ctrl and a click, so both
    // are asked. A drive itself has no parent and cannot be removed.
    remove_->setEnabled(item != nullptr && item->parent() != nullptr && item->isSelected());
    // makeDrives() connects this handler before makeCollectRow() has made the button.
    if (collect_ != nullptr) {
        collect_->setText(collectCaption(selectedDrive()));
    }
    // The button's visible caption does not name the drive, so a screen reader is told here which
    // one a folder would be added to.
    add_->setAccessibleName(tr("Add folder for %1").arg(caption(selectedDrive())));
}

QWidget* DriveCheckWindow::makeCollectRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    collect_ = new QPushButton(collectCaption(link::kFloppy), row);
    collect_->setObjectName(QStringLiteral("btnCollect"));
    collect_->setToolTip(tr("Copies into the drive chosen in the list the files its "
                            "memories would need there, from the other folders"));
    auto* extensionsCaption = new QLabel(tr("Song &extensions:"), row);
    songExtensions_ = new QLineEdit(songExtensionsText(keptSongExtensions()), row);
    songExtensions_->setObjectName(QStringLiteral("txtSongExtensions"));
    songExtensions_->setPlaceholderText(tr("any, such as MID, KAR"));
    songExtensions_->setToolTip(tr("A song's file is the file named as the song, "
                                   "with one of these extensions (any when empty), "
                                   "never a style file"));
    extensionsCaption->setBuddy(songExtensions_);
    // Comes on Enter and when the field loses the focus. What was typed is parsed and kept, then
    // read back, so the field shows the extensions really in use and not the user's spelling of
    // them. The check follows because the extensions decide which files count as a song's.
    connect(songExtensions_, &QLineEdit::editingFinished, this, [this] {
        keepSongExtensions(songExtensionsOf(songExtensions_->text()));
        songExtensions_->setText(songExtensionsText(keptSongExtensions()));
        check();
    });
    collectSongs_ = new QCheckBox(tr("Song files too"), row);
    collectSongs_->setObjectName(QStringLiteral("chkCollectSongs"));
    collectSongs_->setToolTip(tr("Copies the song files the memories would need as "
                                 "well as the style files"));
    checkAgain_ = new QPushButton(checkAgainCaption(), row);
    checkAgain_->setObjectName(QStringLiteral("btnCheckAgain"));
    layout->addWidget(collect_);
    layout->addWidget(collectSongs_);
    layout->addSpacing(12);
    layout->addWidget(extensionsCaption);
    layout->addWidget(songExtensions_);
    layout->addStretch(1);
    layout->addWidget(checkAgain_);
    connect(collect_, &QPushButton::clicked, this, &DriveCheckWindow::collect);
    connect(checkAgain_, &QPushButton::clicked, this, &DriveCheckWindow::checkAgain);
    return row;
}

void DriveCheckWindow::followFile() {
    // A hidden window is brought up to date when it is shown again.
    if (isVisible()) {
        checkFile();
    }
}

// Takes the file's data as it is now, or none when no file is open, and checks with it. Later
// checks use this data until the next call, so a change of the file reaches the report only
// through here.
void DriveCheckWindow::checkFile() {
    if (file_.isOpen()) {
        data_ = file_.data();
    } else {
        data_.reset();
    }
    check();
}

void DriveCheckWindow::showEvent(QShowEvent* event) {
    // A spontaneous show event comes from the window system, as when a minimized window is
    // restored. The window went on following the file's loads only while visible to Qt, and such
    // an event needs no new check here.
    if (!event->spontaneous()) {
        checkFile(); // shown again, also after loads it did not follow while hidden
    }
    QMainWindow::showEvent(event);
}

// Lets the main window steer the drive selection. A call that repeats the last target moves
// nothing: if the floppy was followed and the user then picked another drive here, a second call
// with the floppy leaves that pick alone. The check at the end runs either way if the window is
// visible.
void DriveCheckWindow::followTarget(LinkCode target) {
    // The main window's new choice is the drive shown; the user's own
    // choice in the list stays until the main window's changes.
    if (followedTarget_ != target) {
        followedTarget_ = target;
        for (int at = 0; at < drives_->topLevelItemCount(); ++at) {
            QTreeWidgetItem* drive = drives_->topLevelItem(at);
            if (drive->data(0, Qt::UserRole).toInt() == target) {
                // Changing the current item also selects it, and selectionChanged() then updates
                // the captions.
                drives_->setCurrentItem(drive);
            }
        }
    }
    followFile();
}

// Starts from nothing: all listings are dropped and the folder list is read from its file again.
// If that reading fails, folders_ keeps its former value and the check still runs with it, after
// the message.
void DriveCheckWindow::checkAgain() {
    listings_.forgetAll();
    try {
        folders_ = readDriveFolders(listFile_);
    } catch (const Error& error) {
        platform_.showMessage(this, errorText(error), MessageIcon::Warning);
    }
    check();
}

void DriveCheckWindow::addFolder() {
    const LinkCode target = selectedDrive();
    const QString chosen = platform_.existingFolder(this, tr("Folder of %1").arg(caption(target)));
    if (chosen.isEmpty()) {
        return;
    }
    const fs::path folder = fs::u8path(chosen.toStdString());
    // The lambda has to work on the list it is handed, which was read from the file just before,
    // and not on folders_.
    if (changeFolders(
            [&](DriveFolders& folders) { return addDriveFolder(folders, target, folder); })) {
        check();
    }
}

void DriveCheckWindow::removeFolder() {
    const QTreeWidgetItem* item = drives_->currentItem();
    if (item == nullptr || item->parent() == nullptr) {
        return;
    }
    // The path comes from the item's data and not from its text, which is made for display. It is
    // copied out, as is the target, because the check below deletes the item.
    const fs::path folder = fs::u8path(item->data(0, Qt::UserRole).toString().toStdString());
    const LinkCode target = selectedDrive();
    if (changeFolders(
            [&](DriveFolders& folders) { return removeDriveFolder(folders, target, folder); })) {
        check();
    }
}

// Returns false only when an Error was thrown. folders_ is then not assigned and still matches
// what the window shows, so callers skip the check.
bool DriveCheckWindow::changeFolders(const std::function<bool(DriveFolders&)>& change) {
    // The list as another program left it is changed, never this window's
    // copy of it: what the other program wrote meanwhile stays, and the
    // window shows it.
    try {
        folders_ = changeDriveFolders(listFile_, change);
    } catch (const Error& error) {
        platform_.showMessage(this, errorText(error), MessageIcon::Warning);
        return false;
    }
    return true;
}

// Brings listings_ in line with the drives before a check, so that only folders that may have
// changed are read again. The watch is renewed first, then the listings it reported are dropped,
// then those it cannot vouch for.
void DriveCheckWindow::forgetChangedListings() {
    const DriveChanges changes = watch_->takeChanges();
    // Compared with the list last handed to the watch, so an unchanged list is not watched anew at
    // each check.
    if (changes.everything || watched_ != folders_) {
        // A folder is watched before it is listed, so that no change of it
        // is missed after its listing.
        watch_->watch(folders_);
        watched_ = folders_;
    }
    if (changes.everything) {
        listings_.forgetAll();
    }
    for (const std::filesystem::path& folder : changes.folders) {
        listings_.forget(folder);
    }
    // No change would ever be reported for a folder that cannot be watched, so its listing is
    // dropped at every check and the folder is read each time.
    for (const DriveFolder& folder : folders_) {
        if (!watch_->watches(folder.folder)) {
            listings_.forget(folder.folder);
        }
    }
}

// The one place where report_ is made. Without a file the report is dropped rather than kept, so
// no result of a closed file stays on show. The signal goes out last, when the window already
// shows the new state.
void DriveCheckWindow::check() {
    forgetChangedListings();
    if (data_) {
        report_ = checkDrives(data_->table, ReadDriveFolders(folders_, listings_),
                              CheckOptions{keptSongExtensions()});
    } else {
        report_.reset();
    }
    showReport();
    emit checked();
}

void DriveCheckWindow::showReport() {
    fileLabel_->setText(data_ ? tr("What the memories of the open file need, looked "
                                   "up in the folders of the drive each is linked to.")
                              : tr("No UPS file opened"));
    // The choice is noted before the loop, because the loop deletes the folder items and the
    // current item may be one of them.
    const LinkCode current = selectedDrive();
    const QString currentFolder = drives_->currentItem() && drives_->currentItem()->parent()
                                      ? drives_->currentItem()->data(0, Qt::UserRole).toString()
                                      : QString();
    QTreeWidgetItem* chosen = nullptr;
    for (int at = 0; at < drives_->topLevelItemCount(); ++at) {
        QTreeWidgetItem* drive = drives_->topLevelItem(at);
        const auto target = static_cast<LinkCode>(drive->data(0, Qt::UserRole).toInt());
        drive->setText(0, driveCounts(target));
        // Items taken from the tree belong to the caller, so they have to be deleted here.
        qDeleteAll(drive->takeChildren());
        // The drive is the first candidate and its folder of the same path, if still listed,
        // replaces it below. After a folder is removed the selection thus falls back to its drive.
        if (target == current) {
            chosen = drive;
        }
        for (const fs::path& folder : foldersOf(folders_, target)) {
            auto* item = new QTreeWidgetItem(drive, QStringList{pathText(folder)});
            // The path is kept unaltered beside the display text, so that removeFolder() can
            // rebuild it exactly and the comparison below finds the same folder after a redraw.
            item->setData(0, Qt::UserRole, QString::fromStdString(folder.u8string()));
            if (target == current && item->data(0, Qt::UserRole).toString() == currentFolder) {
                chosen = item;
            }
        }
        drive->setExpanded(true);
    }
    // selectedDrive() names the floppy even when nothing is current; without the second test a
    // redraw would select it although the user chose nothing.
    if (chosen != nullptr && drives_->currentItem() != nullptr) {
        drives_->setCurrentItem(chosen);
    }
    // Called directly, because with nothing current no selection signal comes and the captions
    // would not be set.
    selectionChanged();
    showItems();
    summary_->setText(report_ ? checkSummaryText(*report_) : QString());
    unused_->clear();
    if (report_) {
        for (const UnusedFile& file : report_->unused) {
            unused_->addItem(caption(file.target) + QStringLiteral(": ") +
                             pathText(unusedFilePath(*report_, file)));
        }
    }
    collect_->setEnabled(data_.has_value());
}

// Fills the table from report_, one row for each needed file and not for each memory. It clears
// the rows first, so it can be called at any time, also without a report.
void DriveCheckWindow::showItems() {
    items_->setRowCount(0);
    if (!report_) {
        return;
    }
    for (const NeededFile& file : neededFiles(report_->items, showFound_->isChecked())) {
        const CheckedItem& item = file.item();
        // The memories behind a row are named only in its tool tip; the first cell gives their
        // number. A file that three memories need is one row with a 3 and three names in the tip.
        QStringList needers;
        for (const CheckedItem* check : file.checks) {
            needers << text(referenceLabel(check->reference));
        }
        const int row = items_->rowCount();
        items_->insertRow(row);
        // In the order of itemColumns(). The loop below runs to the table's column count, so a
        // title added there needs a cell added here, or the loop reads past the array.
        const QString cells[] = {QString::number(file.checks.size()),
                                 kindWord(item.reference.kind),
                                 text(item.reference.name),
                                 driveText(item.reference.link),
                                 resultWord(item.result),
                                 lookedInText(item)};
        for (int column = 0; column < items_->columnCount(); ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            cell->setToolTip(tr("Needed by %1").arg(needers.join(QStringLiteral(", "))));
            items_->setItem(row, column, cell);
        }
    }
    // Done once after all rows are in, so that the widths suit the longest texts.
    items_->resizeColumnsToContents();
}

// Without a report there is nothing to count but the folders, so the tree stays useful with no
// file open.
QString DriveCheckWindow::driveCounts(LinkCode target) const {
    if (report_) {
        return driveCountsText(*report_, target);
    }
    return folderCountText(target, foldersOf(folders_, target).size());
}

// Copies to the selected drive and then offers the relink. The target is read once at the start,
// so the copy, the question and the signal all mean the same drive, whatever the redraw in between
// does to the selection.
void DriveCheckWindow::collect() {
    if (!data_) {
        return;
    }
    const LinkCode target = selectedDrive();
    const CollectRun run = collectWithUser(platform_, this, data_->table, folders_,
                                           CollectChoice{target, true, collectSongs_->isChecked()});
    // Done whatever the run returned, since a copy that ended in an error may have written some
    // files before it.
    listings_.forgetAll(); // what was copied is seen at once, before the watch tells of it
    check();
    // Only a copy that ran leads to the question; a cancelled run or a drive that lacks nothing
    // ends quietly here.
    if (run == CollectRun::Copied &&
        platform_.ask(this,
                      tr("The UPS file is not changed yet. %1 now?").arg(relinkCaption(target)),
                      relinkCaption(target), tr("Not now"))) {
        // The window does not touch the UPS file itself; whoever is connected to the signal does
        // the relinking.
        emit relinkStylesRequested(target);
    }
}

} // namespace relinkor::ui
