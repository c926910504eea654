/*
 * Shows what the library database records, as a tree of disks and folders beside five filtered
 * tables, and starts the work that changes it. refresh() brings the shown data in: it reads the
 * database anew, fills the models and the tree and ends in applyFilter(). Changes go through
 * actions_, either at once in runAction() or on a thread in runScanJob(), and both ways end in
 * refresh(). scanThread_ is set while such a job is under way, and the buttons, the tree's menu
 * and the handling of mounts go by it. Requests to open or compare gigs leave as signals.
 */
#include "ui/library/LibraryWindow.h"

#include "core/drives/DriveFolders.h"
#include "core/format/UpsFile.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/LibraryRowsBackOnline.h"
#include "core/library/OnlineVolumes.h"
#include "core/library/Query.h"
#include "ui/drivecheck/CollectFlow.h"
#include "ui/drivecheck/DriveWatch.h"
#include "ui/layout/KeptSplitter.h"
#include "ui/library/LibraryTexts.h"
#include "ui/library/MemoryRowsModel.h"
#include "ui/library/ShownRowsModel.h"
#include "ui/library/TabRows.h"
#include "ui/look/Accessibility.h"
#include "ui/look/EscapeKey.h"
#include "ui/look/WindowPlacement.h"
#include "ui/settings/ProgramSettings.h"
#include "ui/translation/ErrorTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace relinkor::ui {

namespace {

// What a tree item stands for (its data in column 0).
constexpr int kVolumeRole = Qt::UserRole + 1;
// Set on folder items only. A folder item carries its disk's kVolumeRole as well, so
// currentVolume() answers for both kinds of item and currentRoot() for folders alone.
constexpr int kRootRole = Qt::UserRole + 2;

const QString kGeometryKey = QStringLiteral("Library/geometry");
const QString kTabKey = QStringLiteral("Library/tab");
const QString kSplitterKey = QStringLiteral("Library/splitter");
const QString kTreeColumnsKey = QStringLiteral("Library/treeColumns");
const QSize kFirstSize(1100, 640);
// A table's columns are fitted to its first rows, once: a table whose
// columns were kept or fitted carries this property.
constexpr const char* kColumnsKept = "columnsKept";
constexpr int kFittedRows = 200;

// The object name is part of the key, as in "Library/columns/tblGigs", so renaming a table loses
// the column widths kept for it.
QString columnsKey(const QTableView& table) {
    return QStringLiteral("Library/columns/") + table.objectName();
}

std::int64_t clockNow() {
    return QDateTime::currentSecsSinceEpoch();
}

// The library's own errors have a translated text; other exceptions bring only what(), which is
// read in the system's 8-bit encoding.
QString failureText(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const Error*>(&failure)) {
        return errorText(*error);
    }
    return QString::fromLocal8Bit(failure.what());
}

QString volumeText(const library::VolumeRow& volume) {
    if (!volume.label.empty()) {
        return QString::fromStdString(volume.label);
    }
    if (!volume.lastMount.empty()) {
        return pathText(volume.lastMount);
    }
    return QString::fromStdString(volume.key);
}

/// The user's name of the disk when it has one, else its label, mount point or key.
QString diskText(const library::VolumeRow& volume, const library::VolumeNames& names) {
    const std::optional<std::string> name = library::nameOf(names, volume.key);
    return name ? QString::fromStdString(*name) : volumeText(volume);
}

/// The disk's key, and what it is known by besides the user's name.
QString diskToolTip(const library::VolumeRow& volume, const library::VolumeNames& names) {
    const QString key = QString::fromStdString(volume.key);
    // Without a user's name the tree already shows the label or mount point, so the key is enough.
    // A disk named "Blue" with the label "USB1" and the key K gives "USB1 (K)".
    if (!library::nameOf(names, volume.key)) {
        return key;
    }
    return LibraryWindow::tr("%1 (%2)").arg(volumeText(volume), key);
}

/// A volume is online when one of its roots is, offline when one is and
/// none is online, else as its first root.
std::string volumeState(const library::VolumeRow& volume) {
    // Roots "missing", "offline", "missing" give "offline"; two that are "missing" give "missing";
    // one "online" anywhere ends the search.
    std::string state = volume.roots.empty() ? std::string() : volume.roots.front().state;
    for (const library::RootRow& root : volume.roots) {
        if (root.state == "online") {
            return root.state;
        }
        if (root.state == "offline") {
            state = root.state;
        }
    }
    return state;
}

QString rootText(const library::RootRow& root) {
    if (!root.drive) {
        return pathText(root.path);
    }
    return LibraryWindow::tr("%1 (drive %2)").arg(pathText(root.path), linkCodeText(root.target));
}

QString scanText(const std::optional<std::int64_t>& at, std::int64_t now) {
    return at ? agoText(*at, now) : LibraryWindow::tr("never");
}

// Changes the look only. The item stays enabled, so an offline folder can still be chosen,
// rescanned or forgotten from the menu.
void greyed(QTreeWidgetItem& item, bool offline) {
    if (offline) {
        for (int column = 0; column < item.columnCount(); ++column) {
            item.setForeground(column, QPalette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
}

} // namespace

// `actions` may be null: the window then still reads and shows the library, with everything that
// would change it disabled. When given, it must outlive the window, whose thread calls into it. An
// empty `now` means the system clock.
LibraryWindow::LibraryWindow(PlatformTools& platform, library::Database& db,
                             LibraryActions* actions, QWidget* owner,
                             std::function<std::int64_t()> now)
    : QMainWindow(owner, Qt::Window), platform_(platform), db_(db), actions_(actions),
      now_(now ? std::move(now) : std::function<std::int64_t()>(clockNow)) {
    setObjectName(QStringLiteral("frmLibrary"));
    setWindowTitle(windowCaption());
    announceAsWindow(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("libraryClient"));
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);

    auto* splitter = new QSplitter(Qt::Horizontal, client);
    splitter_ = splitter;
    splitter->setObjectName(QStringLiteral("splLibrary"));
    splitter->setChildrenCollapsible(false);
    // The order fixes the indexes: the tree is pane 0 and the tabs are pane 1 for the stretch
    // factor, for setSizes() and in fitTreeToItsColumns().
    splitter->addWidget(makeTreePane(splitter));
    splitter->addWidget(makeTabsPane(splitter));
    splitter->setStretchFactor(1, 3);
    // The tree a third of the first window, until the user moves the splitter.
    splitter->setSizes({kFirstSize.width() / 3, kFirstSize.width() * 2 / 3});
    layout->addWidget(splitter, 1);

    status_ = new QLabel(client);
    status_->setObjectName(QStringLiteral("lblLibraryStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setAccessibleName(tr("Library status"));
    layout->addWidget(status_);

    // A kept position makes fitTreeToItsColumns() leave the splitter alone. The restoring itself
    // has to come after setSizes() above, which would overwrite it.
    splitterKept_ = !programSettings().value(kSplitterKey).toByteArray().isEmpty();
    keepSplitterPosition(*splitter, kSplitterKey);
    closeWithEscape(*this, "closeLibrary", tr("Close"));

    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(tree_, addFolder_);
    setTabOrder(addFolder_, addDriveFolder_);
    setTabOrder(addDriveFolder_, scan_);
    setTabOrder(scan_, cancel_);
    setTabOrder(cancel_, filter_);
    setTabOrder(filter_, tabs_);

    // Only the mount table is watched: no folder of a drive.
    mounts_ = new DriveWatch(this);
    mounts_->watch({});
    connect(mounts_, &DriveWatch::changed, this, &LibraryWindow::mountsChanged);

    // Sets the flags that tell refresh() which columns were kept and must not be fitted, so it has
    // to run first.
    restoreSettings();
    refresh();
    // A scan by another program may be writing to the library now. Waiting for it ends in
    // scanFinished(), whose refresh() then shows what that scan recorded.
    if (actions_ != nullptr && actions_->otherScanRuns()) {
        waitForOtherScan();
    }
}

LibraryWindow::~LibraryWindow() {
    // The thread uses actions_ and posts to this window, so the window may not go before the job
    // has returned. This sets the flag, if a job runs, and then blocks until the thread ends.
    cancelScan();
    if (scanThread_ != nullptr) {
        scanThread_->wait();
    }
    // A closed window has saved its settings in closeEvent(); this is for one deleted while still
    // shown.
    if (isVisible()) {
        saveSettings();
    }
}

QWidget* LibraryWindow::makeTreePane(QWidget* parent) {
    auto* pane = new QWidget(parent);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("&Disks and folders:"), pane);
    layout->addWidget(caption);
    tree_ = new QTreeWidget(pane);
    tree_->setObjectName(QStringLiteral("treLibrary"));
    tree_->setAccessibleName(tr("Disks and folders"));
    tree_->setAccessibleDescription(tr("Each disk with its folders, their state and last scan"));
    tree_->setHeaderLabels({tr("Disk or folder"), tr("State"), tr("Last scan")});
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    caption->setBuddy(tree_);
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, &LibraryWindow::showTreeMenu);
    // updateButtons() also touches buttons of the tabs pane, which is built after this one, so no
    // item may become current before both panes exist. The tree therefore stays empty until
    // refresh().
    connect(tree_, &QTreeWidget::currentItemChanged, this, &LibraryWindow::updateButtons);
    layout->addWidget(tree_, 1);

    auto* buttons = new QHBoxLayout;
    addFolder_ = new QPushButton(tr("&Add Folder..."), pane);
    addFolder_->setObjectName(QStringLiteral("cmdAddFolder"));
    addDriveFolder_ = new QPushButton(tr("Add Dri&ve Folder..."), pane);
    addDriveFolder_->setObjectName(QStringLiteral("cmdAddDriveFolder"));
    scan_ = new QPushButton(tr("&Scan"), pane);
    scan_->setObjectName(QStringLiteral("cmdScan"));
    for (QPushButton* button : {addFolder_, addDriveFolder_, scan_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(addFolder_, &QPushButton::clicked, this, &LibraryWindow::addFolder);
    connect(addDriveFolder_, &QPushButton::clicked, this, &LibraryWindow::addDriveFolder);
    connect(scan_, &QPushButton::clicked, this, [this] { startScan({}); });

    auto* progressRow = new QHBoxLayout;
    progress_ = new QProgressBar(pane);
    progress_->setObjectName(QStringLiteral("prgScan"));
    progress_->setAccessibleName(tr("Scan progress"));
    // An empty range makes the bar show activity without a percentage: ScanProgress tells how much
    // has been read but not how much there is.
    progress_->setRange(0, 0);
    progress_->setVisible(false);
    cancel_ = new QPushButton(tr("&Cancel"), pane);
    cancel_->setObjectName(QStringLiteral("cmdCancelScan"));
    cancel_->setVisible(false);
    connect(cancel_, &QPushButton::clicked, this, &LibraryWindow::cancelScan);
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(cancel_);
    layout->addLayout(progressRow);
    scanStatus_ = new QLabel(pane);
    scanStatus_->setObjectName(QStringLiteral("lblScanStatus"));
    // Volume names and error texts are shown here; one with angle brackets could otherwise be
    // taken for rich text.
    scanStatus_->setTextFormat(Qt::PlainText);
    scanStatus_->setWordWrap(true);
    scanStatus_->setAccessibleName(tr("Scan status"));
    scanStatus_->setVisible(false);
    layout->addWidget(scanStatus_);
    return pane;
}

// Sets the model before returning, because a view gets a new selection model with each setModel():
// callers connect to selectionModel() only afterwards. `name` becomes the object name and so part
// of the settings key.
QTableView* LibraryWindow::makeTable(const char* name, const QString& accessibleName,
                                     QAbstractItemModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultSectionSize(140);
    // Fitting the columns looks at the first rows only, however many there are.
    table->horizontalHeader()->setResizeContentsPrecision(kFittedRows);
    return table;
}

QWidget* LibraryWindow::makeTabsPane(QWidget* parent) {
    auto* pane = new QWidget(parent);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* filterRow = new QHBoxLayout;
    auto* filterCaption = new QLabel(tr("F&ilter:"), pane);
    filter_ = new QLineEdit(pane);
    filter_->setObjectName(QStringLiteral("txtLibraryFilter"));
    filter_->setAccessibleName(tr("Filter"));
    filter_->setAccessibleDescription(
        tr("Shows only the rows of every tab that meet this query, as library find reads it"));
    filterCaption->setBuddy(filter_);
    clearWithEscapeFirst(*filter_);
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(filter_, 1);
    layout->addLayout(filterRow);
    filterMessage_ = new QLabel(pane);
    filterMessage_->setObjectName(QStringLiteral("lblFilterMessage"));
    filterMessage_->setTextFormat(Qt::PlainText);
    filterMessage_->setWordWrap(true);
    filterMessage_->setAccessibleName(tr("Filter message"));
    filterMessage_->setVisible(false);
    layout->addWidget(filterMessage_);
    connect(filter_, &QLineEdit::textChanged, this, [this] { applyFilter(); });

    tabs_ = new QTabWidget(pane);
    tabs_->setObjectName(QStringLiteral("tabLibrary"));
    layout->addWidget(tabs_, 1);

    gigsModel_ = new ShownRowsModel(gigTitles(), this);
    auto* gigsPage = new QWidget(tabs_);
    auto* gigsLayout = new QVBoxLayout(gigsPage);
    gigsTable_ = makeTable("tblGigs", tr("Gigs"), gigsModel_, gigsPage);
    gigsTable_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gigsLayout->addWidget(gigsTable_, 1);
    compare_ = new QPushButton(tr("Co&mpare"), gigsPage);
    compare_->setObjectName(QStringLiteral("cmdCompareGigs"));
    compare_->setToolTip(tr("Opens the first selected gig and compares it with the second"));
    auto* gigsButtons = new QHBoxLayout;
    gigsButtons->addWidget(compare_);
    gigsButtons->addStretch(1);
    gigsLayout->addLayout(gigsButtons);
    connect(gigsTable_, &QTableView::activated, this, &LibraryWindow::gigActivated);
    connect(gigsTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryWindow::updateButtons);
    connect(compare_, &QPushButton::clicked, this, &LibraryWindow::compareSelected);
    // saveSettings() keeps the tab by its index, so changing the order of the addTab() calls
    // changes which tab a kept index opens.
    tabs_->addTab(gigsPage, tr("&Gigs"));

    memoriesModel_ = new MemoryRowsModel(this);
    memoriesTable_ = makeTable("tblMemories", tr("Memories"), memoriesModel_, tabs_);
    memoriesTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(memoriesTable_, &QTableView::activated, this, &LibraryWindow::memoryActivated);
    tabs_->addTab(memoriesTable_, tr("M&emories"));

    filesModel_ = new ShownRowsModel(fileTitles(), this);
    auto* filesPage = new QWidget(tabs_);
    auto* filesLayout = new QVBoxLayout(filesPage);
    unusedOnly_ = new QCheckBox(tr("&Unused only"), filesPage);
    unusedOnly_->setObjectName(QStringLiteral("chkUnusedOnly"));
    filesLayout->addWidget(unusedOnly_);
    filesTable_ = makeTable("tblFiles", tr("Files"), filesModel_, filesPage);
    filesLayout->addWidget(filesTable_, 1);
    // Works on the files_ read by the last refresh(), so ticking the box does not read the
    // database again.
    connect(unusedOnly_, &QCheckBox::toggled, this, &LibraryWindow::showFiles);
    tabs_->addTab(filesPage, tr("&Files"));

    copiesModel_ = new ShownRowsModel(copyTitles(), this);
    copiesTable_ = makeTable("tblCopies", tr("Copies"), copiesModel_, tabs_);
    connect(copiesTable_, &QTableView::activated, this, &LibraryWindow::gigActivated);
    tabs_->addTab(copiesTable_, tr("C&opies"));

    readyModel_ = new ShownRowsModel(readyTitles(), this);
    auto* readyPage = new QWidget(tabs_);
    auto* readyLayout = new QVBoxLayout(readyPage);
    readyTable_ = makeTable("tblReady", tr("Ready"), readyModel_, readyPage);
    readyTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    readyLayout->addWidget(readyTable_, 1);
    // Made without a text: updateButtons() writes it, as it names the drive that the selected gig
    // lacks files for.
    collect_ = new QPushButton(readyPage);
    collect_->setObjectName(QStringLiteral("cmdCollectLacking"));
    auto* readyButtons = new QHBoxLayout;
    readyButtons->addWidget(collect_);
    readyButtons->addStretch(1);
    readyLayout->addLayout(readyButtons);
    connect(readyTable_, &QTableView::activated, this, &LibraryWindow::gigActivated);
    connect(readyTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryWindow::updateButtons);
    connect(collect_, &QPushButton::clicked, this, &LibraryWindow::collectLacking);
    tabs_->addTab(readyPage, tr("&Ready"));
    return pane;
}

// Reads the library again and refills the tabs, the tree and the status line. gigs_, files_ and
// ready_ stay as members because the slots look up ids in them later. When a read throws, the
// steps after it are skipped, what was filled before stays, and the status line shows the failure.
void LibraryWindow::refresh() {
    const std::int64_t now = now_();
    try {
        gigs_ = library::gigRows(db_);
        files_ = library::driveFileRows(db_);
        ready_ = library::readyRows(db_);
        const auto byId = gigsById(gigs_);
        gigsModel_->setRows(gigTabRows(gigs_, now));
        memoriesModel_->setRows(memoryTabGigs(gigs_, now, library::OnlineVolumes::of(db_)),
                                library::memoryTable(db_));
        copiesModel_->setRows(copyTabRows(library::copyGroups(db_), byId, now));
        readyModel_->setRows(readyTabRows(ready_, byId, now));
        showFiles();
        fitColumns();
        fillTree(diskNames());
        status_->setText(statusText(library::libraryCounts(db_), now));
    } catch (const std::exception& failure) {
        status_->setText(failureText(failure));
    }
    // Outside the try, so that after a failed read too the filter is applied, the buttons are
    // updated and shown() is emitted.
    applyFilter();
}

void LibraryWindow::fitColumns() {
    // Each table's columns fit what its first rows hold, until the user
    // sizes them (kept from then on).
    for (QTableView* table : tables()) {
        // An empty table is left for a later refresh(): fitting it now would size it to its titles
        // alone and mark it as done.
        if (!table->property(kColumnsKept).toBool() && table->model()->rowCount() > 0) {
            table->resizeColumnsToContents();
            table->setProperty(kColumnsKept, true);
        }
    }
}

// Fitting, restoring and saving the columns all go through this list, so a new table has to be
// added here to take part in them.
std::array<QTableView*, 5> LibraryWindow::tables() const {
    return {gigsTable_, memoriesTable_, filesTable_, copiesTable_, readyTable_};
}

// A failure to read the names is shown as a notice and answered with no names, so that refresh()
// goes on and the disks appear under their labels, mount points or keys.
library::VolumeNames LibraryWindow::diskNames() {
    if (actions_ == nullptr) {
        return {};
    }
    try {
        return actions_->diskNames();
    } catch (const std::exception& failure) {
        showNotice(failureText(failure));
        return {};
    }
}

void LibraryWindow::fillTree(const library::VolumeNames& names) {
    const std::int64_t now = now_();
    // The current item is remembered by id, and before clear(), which deletes the items. The loop
    // below makes the new item with that id current again; if it is gone, none is chosen here.
    const std::optional<std::int64_t> root = currentRoot();
    const std::optional<std::int64_t> volume = currentVolume();
    tree_->clear();
    for (const library::VolumeRow& row : library::volumeTree(db_)) {
        const std::string state = volumeState(row);
        auto* disk = new QTreeWidgetItem(
            tree_, {diskText(row, names), stateText(state), lastSeenText(row.lastSeenAt, now)});
        disk->setData(0, kVolumeRole, QVariant::fromValue<qint64>(row.id));
        disk->setToolTip(0, diskToolTip(row, names));
        greyed(*disk, state == "offline");
        // With a folder current both ids are set, since the folder carries its disk's id too.
        // Without the test of `root` the disk would be chosen first, before its folder is reached.
        if (volume && !root && *volume == row.id) {
            tree_->setCurrentItem(disk);
        }
        for (const library::RootRow& folder : row.roots) {
            auto* item = new QTreeWidgetItem(disk, {rootText(folder), stateText(folder.state),
                                                    scanText(folder.lastScanAt, now)});
            item->setData(0, kRootRole, QVariant::fromValue<qint64>(folder.id));
            item->setData(0, kVolumeRole, QVariant::fromValue<qint64>(row.id));
            if (!folder.error.empty()) {
                // The reason a folder's state is bad belongs to the state, so the tool tip goes on
                // column 1.
                item->setToolTip(1, QString::fromStdString(folder.error));
            }
            greyed(*item, folder.state == "offline");
            if (root && *root == folder.id) {
                tree_->setCurrentItem(item);
            }
        }
    }
    // Opened before the columns are measured, so that the folders' rows count as well. A disk the
    // user had folded is opened again at each refill.
    tree_->expandAll();
    // Unlike the tables, the tree is fitted again at each refill unless its widths came from the
    // settings; the splitter is moved for it only once.
    if (!treeColumnsKept_) {
        for (int column = 0; column < tree_->columnCount(); ++column) {
            tree_->resizeColumnToContents(column);
        }
        fitTreeToItsColumns();
    }
    updateButtons();
}

void LibraryWindow::fitTreeToItsColumns() {
    // The flag is set after this test, so an empty tree does not use up the one fitting: that
    // waits for the first refill with a disk in it.
    if (splitterKept_ || treeFitted_ || tree_->topLevelItemCount() == 0) {
        return;
    }
    treeFitted_ = true;
    int wanted = 2 * tree_->frameWidth() + tree_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < tree_->columnCount(); ++column) {
        wanted += tree_->columnWidth(column);
    }
    const QList<int> sizes = splitter_->sizes();
    // Before the window is first shown the splitter may not be laid out yet:
    // the window's width stands for it then.
    const int total = std::max(sizes.value(0) + sizes.value(1), width());
    // At most half the window: the tabs are what the window is for.
    wanted = std::min(wanted, total / 2);
    // Widens the tree but never narrows it. With a total of 1100 and a tree now 366 wide, a wish
    // of 420 gives 420 and 680, while a wish of 700 was cut to 550 above.
    if (wanted > sizes.value(0)) {
        splitter_->setSizes({wanted, total - wanted});
    }
}

// Called for new data and for a toggled box alike. Ending in applyFilter() gives the new rows the
// present filter, or leaves the message of one that cannot be read, and emits shown().
void LibraryWindow::showFiles() {
    filesModel_->setRows(fileTabRows(files_, unusedOnly_->isChecked()));
    applyFilter();
}

// Goes through the line edit, whose textChanged runs applyFilter(). Setting the text it already
// holds emits nothing and so filters nothing.
void LibraryWindow::setFilterText(const QString& text) {
    filter_->setText(text);
}

void LibraryWindow::applyFilter() {
    RowFilter filter;
    try {
        // The filter is built in full before a model is touched, so a query with a mistake, as
        // while the user is still typing it, leaves all five tables alike.
        filter = RowFilter(filter_->text().toStdString());
        filterMessage_->setVisible(false);
    } catch (const library::QueryError& mistake) {
        // The rows of the last filter that could be read stay.
        filterMessage_->setText(errorText(mistake));
        filterMessage_->setVisible(true);
        emit shown();
        return;
    }
    gigsModel_->setFilter(filter);
    memoriesModel_->setFilter(filter);
    filesModel_->setFilter(filter);
    copiesModel_->setFilter(filter);
    readyModel_->setFilter(filter);
    // Rows that the filter takes away may have been selected, so what the buttons depend on has to
    // be looked at again.
    updateButtons();
    emit shown();
}

void LibraryWindow::updateButtons() {
    const bool idle = scanThread_ == nullptr;
    // Adding and scanning need actions_ and no running job. Comparing and copying do not go
    // through actions_, so they depend on the selection alone and stay available during a scan.
    const bool canAct = actions_ != nullptr && idle;
    addFolder_->setEnabled(canAct);
    addDriveFolder_->setEnabled(canAct);
    scan_->setEnabled(canAct);
    compare_->setEnabled(selectedGigs().size() == 2);
    const std::optional<LinkCode> drive = lackingDrive();
    collect_->setText(
        tr("Cop&y what %1 lacks...").arg(drive ? linkCodeText(*drive) : tr("the drive")));
    collect_->setEnabled(drive.has_value());
}

std::optional<std::int64_t> LibraryWindow::currentRoot() const {
    const QTreeWidgetItem* item = tree_->currentItem();
    if (item == nullptr || !item->data(0, kRootRole).isValid()) {
        return std::nullopt;
    }
    return item->data(0, kRootRole).toLongLong();
}

std::optional<std::int64_t> LibraryWindow::currentVolume() const {
    const QTreeWidgetItem* item = tree_->currentItem();
    if (item == nullptr || !item->data(0, kVolumeRole).isValid()) {
        return std::nullopt;
    }
    return item->data(0, kVolumeRole).toLongLong();
}

void LibraryWindow::showTreeMenu(const QPoint& at) {
    // The menu's actions read the current item, so the item under the pointer is made current
    // first. Over an empty part of the tree the menu stands for the item that was current before.
    if (QTreeWidgetItem* item = tree_->itemAt(at)) {
        tree_->setCurrentItem(item);
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuLibraryTree"));
    const bool canAct = actions_ != nullptr && scanThread_ == nullptr;
    QAction* rescan = menu.addAction(tr("&Rescan"));
    rescan->setEnabled(canAct && currentRoot().has_value());
    // The root is read when the action is chosen, not when the menu opens: the tree may be
    // refilled while the menu is up, as when a scan ends.
    connect(rescan, &QAction::triggered, this, [this] {
        if (const auto root = currentRoot()) {
            startScan({*root});
        }
    });
    QAction* name = menu.addAction(tr("&Name this disk..."));
    name->setEnabled(canAct && currentVolume().has_value());
    connect(name, &QAction::triggered, this, &LibraryWindow::nameVolume);
    QAction* forget = menu.addAction(tr("&Forget"));
    forget->setEnabled(canAct && currentRoot().has_value());
    connect(forget, &QAction::triggered, this, &LibraryWindow::forgetRoot);
    // The position comes in the coordinates of the viewport, not of the tree with its header and
    // frame.
    menu.exec(tree_->viewport()->mapToGlobal(at));
}

void LibraryWindow::runAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        platform_.showMessage(this, failureText(failure), MessageIcon::Warning);
    }
    // Also after a failure, since an action that throws may have done part of its work by then.
    refresh();
}

void LibraryWindow::addFolder() {
    const QString folder = platform_.existingFolder(this, tr("Add a folder of UPS files"));
    if (!folder.isEmpty() && actions_ != nullptr) {
        runAction([this, folder] { actions_->addRoot(folder.toStdString()); });
    }
}

void LibraryWindow::addDriveFolder() {
    QStringList drives;
    for (const LinkTarget& target : linkTargets()) {
        drives << linkCodeText(target.code);
    }
    drives << tr("Cancel");
    // The answers are the drives in the order of linkTargets(), then Cancel. With three drives 0
    // to 2 pick one and 3 is Cancel; every answer outside the drives' range ends the function.
    const int chosen = platform_.choose(this, tr("Which drive is this folder for?"), drives,
                                        static_cast<int>(linkTargets().size()));
    if (chosen < 0 || chosen >= static_cast<int>(linkTargets().size())) {
        return;
    }
    const LinkCode target = linkTargets()[static_cast<std::size_t>(chosen)].code;
    const QString folder =
        platform_.existingFolder(this, tr("Add a drive folder of %1").arg(linkCodeText(target)));
    if (!folder.isEmpty() && actions_ != nullptr) {
        runAction([this, target, folder] { actions_->addDriveRoot(target, folder.toStdString()); });
    }
}

void LibraryWindow::forgetRoot() {
    // Taken before the question is put and captured by value below, so the folder forgotten is the
    // one the question named, even if another item becomes current meanwhile.
    const std::optional<std::int64_t> root = currentRoot();
    if (!root || actions_ == nullptr) {
        return;
    }
    const QString folder = tree_->currentItem()->text(0);
    if (platform_.ask(
            this,
            tr("Forget %1 and everything known under it? Its files are not touched.").arg(folder),
            tr("Forget"), tr("Cancel"))) {
        runAction([this, root] { actions_->forget(*root); });
    }
}

void LibraryWindow::nameVolume() {
    const std::optional<std::int64_t> volume = currentVolume();
    if (!volume || actions_ == nullptr) {
        return;
    }
    const QTreeWidgetItem* item = tree_->currentItem();
    // The name belongs to the disk, also when one of its folders is current. The tree has two
    // levels, so one step up is enough.
    const QTreeWidgetItem* disk = item->parent() != nullptr ? item->parent() : item;
    const std::optional<QString> name =
        platform_.askText(this, tr("Name of this disk:"), disk->text(0));
    // An empty text is a valid answer and is passed on: it takes the user's name away. Only the
    // lack of an answer leaves the name as it was.
    if (name) {
        runAction([this, volume, name] { actions_->nameVolume(*volume, name->toStdString()); });
    }
}

void LibraryWindow::startScan(std::vector<std::int64_t> roots) {
    onlyWaiting_ = false;
    // The ids are copied into the job, which goes on running on its thread after this function has
    // returned.
    runScanJob([roots](LibraryActions& actions, const LibraryActions::Progress& progress,
                       const std::atomic<bool>& cancel) { actions.scan(roots, progress, cancel); },
               tr("Scanning..."));
}

void LibraryWindow::waitForOtherScan() {
    // Tells scanFinished() to report the end of the waiting and not of a scan of this window.
    onlyWaiting_ = true;
    runScanJob([](LibraryActions& actions, const LibraryActions::Progress&,
                  const std::atomic<bool>& cancel) { actions.waitForOtherScan(cancel); },
               tr("A scan is running; waiting for it to end..."));
}

// Runs `job` on a thread of its own, one at a time: without actions_, or while a job runs, the
// call does nothing. To be called on the window's thread. The thread gets copies and shared
// pointers of what it needs; its result comes back through scanFinished().
void LibraryWindow::runScanJob(ScanJob job, const QString& status) {
    if (actions_ == nullptr || scanThread_ != nullptr) {
        return;
    }
    // A new flag for each job, starting unset. The thread holds its own share of it, so the member
    // can be reset without taking the flag away from the job.
    cancelScan_ = std::make_shared<std::atomic<bool>>(false);
    progress_->setVisible(true);
    cancel_->setVisible(true);
    cancel_->setEnabled(true);
    scanStatus_->setVisible(true);
    scanStatus_->setText(status);
    QPointer<LibraryWindow> window(this);
    // Written by the thread and read only after it has finished, so it needs no lock. Empty means
    // the job ended without an exception.
    auto failure = std::make_shared<QString>();
    LibraryActions* actions = actions_;
    std::shared_ptr<std::atomic<bool>> cancel = cancelScan_;
    scanThread_ = QThread::create([window, actions, cancel, failure, job] {
        // The job calls this on its own thread, where widgets may not be touched, so a copy of the
        // figures is queued to the window's thread.
        const auto progress = [window](const ScanProgress& reached) {
            QMetaObject::invokeMethod(
                window,
                [window, reached] {
                    if (window) {
                        window->showProgress(reached);
                    }
                },
                Qt::QueuedConnection);
        };
        // An exception that left the thread's function would end the program, so its text is
        // carried over to scanFinished() instead.
        try {
            job(*actions, progress, *cancel);
        } catch (const std::exception& error) {
            *failure = failureText(error);
        }
    });
    // With the window as context the slot runs on the window's thread, after the progress calls
    // queued before it: a late figure cannot overwrite the closing message.
    connect(scanThread_, &QThread::finished, this, [this, failure] { scanFinished(*failure); });
    updateButtons();
    // Started last, so that the end of even a very short job finds the connection made and the
    // buttons disabled.
    scanThread_->start();
}

void LibraryWindow::mountsChanged() {
    // Taking the changes also clears them; anything less than a change of the mount table needs no
    // look at the disks.
    if (!mounts_->takeChanges().everything) {
        return;
    }
    if (scanThread_ != nullptr) {
        // Only one job can run, so the look at the disks waits for scanFinished(). Several changes
        // during one scan lead to a single look afterwards.
        mountsWaiting_ = true;
        return;
    }
    rescanBackOnline();
}

void LibraryWindow::rescanBackOnline() {
    mountsWaiting_ = false;
    std::vector<std::int64_t> roots;
    try {
        roots = library::rootsBackOnline(db_, library::OnlineVolumes::of(db_));
    } catch (const std::exception& failure) {
        showNotice(failureText(failure));
    }
    // An empty list must not reach startScan(), where it would mean every root. It is empty when
    // no disk came back and also when the query above failed.
    if (!roots.empty()) {
        startScan(std::move(roots));
    }
    // Emitted whether or not a scan was started; a started one is still running at this point.
    emit mountsLookedAt();
}

void LibraryWindow::showProgress(const ScanProgress& progress) {
    if (progress.waitingForOther) {
        scanStatus_->setText(tr("A scan is running; waiting for it to end..."));
        return;
    }
    // The three values are put in by one call of arg(), so a volume whose name holds "%1" is shown
    // as it is and not filled in again.
    scanStatus_->setText(tr("%1 files, %2 read, on %3")
                             .arg(QLocale().toString(static_cast<qlonglong>(progress.files)),
                                  QLocale().formattedDataSize(progress.bytes),
                                  QString::fromStdString(progress.volume)));
}

// Shares its line with the scan's messages, so the later text replaces the earlier: a notice
// raised by the refresh() in scanFinished() takes the place of the closing message.
void LibraryWindow::showNotice(const QString& text) {
    scanStatus_->setText(text);
    scanStatus_->setVisible(true);
}

// Only asks the job to stop: the thread goes on until the job sees the flag, and scanFinished()
// tidies up then. Without a job there is no flag and nothing happens, which the destructor relies
// on.
void LibraryWindow::cancelScan() {
    if (cancelScan_) {
        cancelScan_->store(true);
        cancel_->setEnabled(false);
        scanStatus_->setText(tr("Cancelling the scan..."));
    }
}

void LibraryWindow::scanFinished(const QString& failure) {
    // finished() is emitted while the thread is still winding up, and a QThread may not be deleted
    // before it has ended.
    scanThread_->wait();
    scanThread_->deleteLater();
    // Cleared before refresh(), whose updateButtons() enables the buttons again only when no
    // thread is set.
    scanThread_ = nullptr;
    // Read before the flag is given up on the next line, as the closing message depends on it.
    const bool cancelled = cancelScan_ && cancelScan_->load();
    cancelScan_.reset();
    progress_->setVisible(false);
    cancel_->setVisible(false);
    // A failure comes before a cancel: a job that was cancelled but threw shows its error. The
    // line stays visible after the bar and the button are hidden.
    if (!failure.isEmpty()) {
        scanStatus_->setText(failure);
    } else if (onlyWaiting_) {
        scanStatus_->setText(cancelled ? tr("No longer waiting for the other scan.")
                                       : tr("The other scan has ended."));
    } else {
        scanStatus_->setText(cancelled ? tr("The scan was cancelled.") : tr("The scan is done."));
    }
    onlyWaiting_ = false;
    refresh();
    emit scanEnded();
    // Last, because it may start the next job, and runScanJob() would refuse that while
    // scanThread_ was still set.
    if (mountsWaiting_) {
        rescanBackOnline();
    }
}

void LibraryWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    QMainWindow::closeEvent(event);
}

std::vector<std::int64_t> LibraryWindow::selectedGigs() const {
    std::vector<std::int64_t> gigs;
    QModelIndexList rows = gigsTable_->selectionModel()->selectedRows();
    // The selection comes in the order it was made. Sorted, rows 5 and 2 give 2 and 5, so the
    // "first" gig for compareSelected() is the upper one in the table, not the one clicked first.
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& row : rows) {
        gigs.push_back(gigsModel_->shownRow(row.row()).gigId);
    }
    return gigs;
}

// The pointer leads into gigs_, which refresh() replaces, so it must not be kept past the next
// refresh(). Null when the last read brought no gig of that id.
const library::GigRow* LibraryWindow::gigOfId(std::int64_t id) const {
    for (const library::GigRow& gig : gigs_) {
        if (gig.id == id) {
            return &gig;
        }
    }
    return nullptr;
}

void LibraryWindow::gigActivated(const QModelIndex& index) {
    // The cast is unchecked: only tables over a ShownRowsModel may be connected here. The memories
    // have another model and therefore a slot of their own.
    const auto* model = static_cast<const ShownRowsModel*>(index.model());
    if (const library::GigRow* gig = gigOfId(model->shownRow(index.row()).gigId)) {
        emit openRequested(pathText(gig->path));
    }
}

void LibraryWindow::memoryActivated(const QModelIndex& index) {
    emit memoryRequested(memoriesModel_->gigOf(index.row()).path,
                         memoriesModel_->memoryOf(index.row()));
}

void LibraryWindow::compareSelected() {
    const std::vector<std::int64_t> gigs = selectedGigs();
    if (gigs.size() != 2) {
        return;
    }
    const library::GigRow* first = gigOfId(gigs[0]);
    const library::GigRow* second = gigOfId(gigs[1]);
    // A row can name a gig that gigs_ does not hold; the comparison is then not asked for.
    if (first != nullptr && second != nullptr) {
        emit compareRequested(pathText(first->path), pathText(second->path));
    }
}

// Answers with one drive only: the target of the first lacking file in the first of the gig's rows
// that lacks anything. If a gig lacks files for two drives, the button names the first of them.
std::optional<LinkCode> LibraryWindow::lackingDrive() const {
    const QModelIndexList rows = readyTable_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    const std::int64_t gig = readyModel_->shownRow(rows.front().row()).gigId;
    for (const library::ReadyRow& row : ready_) {
        if (row.gigId == gig && !row.lacking.empty()) {
            return row.lacking.front().target;
        }
    }
    return std::nullopt;
}

void LibraryWindow::collectLacking() {
    const std::optional<LinkCode> drive = lackingDrive();
    const QModelIndexList rows = readyTable_->selectionModel()->selectedRows();
    if (!drive || rows.isEmpty()) {
        return;
    }
    const library::GigRow* gig = gigOfId(readyModel_->shownRow(rows.front().row()).gigId);
    if (gig == nullptr) {
        return;
    }
    bool songs = false;
    for (const library::ReadyRow& row : ready_) {
        if (row.gigId == gig->id) {
            for (const library::LackedFile& file : row.lacking) {
                // Counts only files lacking on the chosen drive that are not styles. If that drive
                // lacks two styles and another drive a song, `songs` stays false.
                songs = songs || (!file.style && file.target == *drive);
            }
        }
    }
    try {
        // The gig is read from its file now, not from the library's record of it. If this or the
        // reading of the drive folders throws, nothing is collected and the failure is shown.
        const UpsData loaded = loadUpsFile(gig->path);
        const DriveFolders folders = readDriveFolders(driveFoldersFile());
        collectWithUser(platform_, this, loaded.table, folders, CollectChoice{*drive, true, songs});
    } catch (const std::exception& failure) {
        platform_.showMessage(this, failureText(failure), MessageIcon::Warning);
    }
    refresh();
}

void LibraryWindow::restoreSettings() {
    QSettings settings = programSettings();
    const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
    // restoreGeometry() also returns false for bytes it cannot read, and the window then opens in
    // its first size as if nothing had been kept.
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        resize(kFirstSize.expandedTo(minimumSizeHint()));
    }
    // A kept size passes through here as well, since the screen may be a smaller one than when it
    // was saved.
    resize(boundedToScreen(size(), screenOf(parentWidget()), parentWidget()));
    // A kept index may not match the tabs there are now: with five tabs 7 becomes 4, and a
    // negative one becomes 0.
    tabs_->setCurrentIndex(std::clamp(settings.value(kTabKey, 0).toInt(), 0, tabs_->count() - 1));
    // False when nothing usable was kept, which leaves the columns to be fitted in fillTree(). The
    // same answer becomes each table's property below, for fitColumns().
    treeColumnsKept_ = tree_->header()->restoreState(settings.value(kTreeColumnsKey).toByteArray());
    for (QTableView* table : tables()) {
        table->setProperty(kColumnsKept, table->horizontalHeader()->restoreState(
                                             settings.value(columnsKey(*table)).toByteArray()));
    }
}

// Writes what restoreSettings() reads. The splitter is missing here because keepSplitterPosition()
// writes its state at each move. Once header states are saved, the next window takes its widths
// from them instead of fitting its columns.
void LibraryWindow::saveSettings() const {
    QSettings settings = programSettings();
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kTabKey, tabs_->currentIndex());
    settings.setValue(kTreeColumnsKey, tree_->header()->saveState());
    for (const QTableView* table : tables()) {
        settings.setValue(columnsKey(*table), table->horizontalHeader()->saveState());
    }
}

} // namespace relinkor::ui
