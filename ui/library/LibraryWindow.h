#pragma once
// View > Library...: every UPS file and drive folder the library knows. On
// the left the disks and their folders, each online, offline or missing
// with its last scan, the buttons that add a folder and scan, and the
// status line; on the right five tabs (Gigs, Memories, Files, Copies,
// Ready) that share one filter box. A gig opens in the main window as
// File > Open... opens it; the window itself never changes a file. It
// watches the mount table: a known disk mounted has its folders recorded
// offline rescanned, which clears their marks.

#include "core/format/LinkCode.h"
#include "core/library/LibraryRows.h"
#include "ui/library/LibraryActions.h"
#include "ui/platform/PlatformTools.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractItemModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QThread;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace relinkor::library {
class Database;
}

namespace relinkor::ui {

class DriveWatch;
class MemoryRowsModel;
class ShownRowsModel;

class LibraryWindow : public QMainWindow {
    Q_OBJECT
public:
    /// The tabs, in their order.
    enum Tab { GigsTab, MemoriesTab, FilesTab, CopiesTab, ReadyTab };

    /// A window of its own beside `owner`, reading `db`; `actions` adds,
    /// scans, forgets and names (null: those buttons stay disabled).
    /// `now` gives the time in seconds since 1970 (the clock by default).
    LibraryWindow(PlatformTools& platform, library::Database& db, LibraryActions* actions,
                  QWidget* owner = nullptr, std::function<std::int64_t()> now = {});
    ~LibraryWindow() override;

    static QString windowCaption() { return tr("Library"); }

    /// Reads the library again and shows it.
    void refresh();
    /// Shows only the rows the filter `text` keeps, on every tab.
    void setFilterText(const QString& text);
    /// Shows `text`, a message about the library itself, below the tree.
    void showNotice(const QString& text);
    /// Whether a scan runs now.
    bool scanning() const { return scanThread_ != nullptr; }

signals:
    /// The user asked to open `path` in the main window.
    void openRequested(const QString& path);
    /// The user asked to open `first` and compare it with `second`.
    void compareRequested(const QString& first, const QString& second);
    /// The user asked to open `path` with the memory `index` (0 for A11) selected.
    void memoryRequested(const QString& path, int index);
    /// After every refresh and every new filter.
    void shown();
    /// A scan ended (finished, cancelled or failed).
    void scanEnded();
    /// The mount table changed and the window looked which folders it brings back.
    void mountsLookedAt();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeTreePane(QWidget* parent);
    QWidget* makeTabsPane(QWidget* parent);
    QTableView* makeTable(const char* name, const QString& accessibleName,
                          QAbstractItemModel* model, QWidget* parent);
    void fillTree(const library::VolumeNames& names);
    /// The user's names of disks; none, with a notice, when they cannot be read.
    library::VolumeNames diskNames();
    void fitColumns();
    std::array<QTableView*, 5> tables() const;
    void updateButtons();
    void fitTreeToItsColumns();
    void showFiles();
    void applyFilter();
    void showTreeMenu(const QPoint& at);
    /// The root or volume of the tree's current item.
    std::optional<std::int64_t> currentRoot() const;
    std::optional<std::int64_t> currentVolume() const;

    void addFolder();
    void addDriveFolder();
    /// Runs `action` and refreshes; a failure is shown, the window stays.
    void runAction(const std::function<void()>& action);
    /// What runs on the scan's thread: a scan, or the wait for another.
    using ScanJob = std::function<void(LibraryActions&, const LibraryActions::Progress&,
                                       const std::atomic<bool>&)>;
    void startScan(std::vector<std::int64_t> roots);
    /// Shows a scan of the command line that runs now, and waits for its end.
    void waitForOtherScan();
    void runScanJob(ScanJob job, const QString& status);
    /// A disk was mounted or unmounted: the folders it brings back are rescanned.
    void mountsChanged();
    /// Rescans the folders recorded offline whose disk is mounted now.
    void rescanBackOnline();
    void cancelScan();
    void scanFinished(const QString& failure);
    void showProgress(const ScanProgress& progress);
    void forgetRoot();
    void nameVolume();

    void gigActivated(const QModelIndex& index);
    void memoryActivated(const QModelIndex& index);
    void compareSelected();
    void collectLacking();
    /// The ids of the gigs selected in the Gigs tab, in the order shown.
    std::vector<std::int64_t> selectedGigs() const;
    /// The drive the selected Ready row lacks files of first.
    std::optional<LinkCode> lackingDrive() const;
    const library::GigRow* gigOfId(std::int64_t id) const;

    void restoreSettings();
    void saveSettings() const;

    PlatformTools& platform_;
    library::Database& db_;
    LibraryActions* actions_;
    std::function<std::int64_t()> now_;

    std::vector<library::GigRow> gigs_;
    std::vector<library::DriveFileRow> files_;
    std::vector<library::ReadyRow> ready_;

    QTreeWidget* tree_ = nullptr;
    QPushButton* addFolder_ = nullptr;
    QPushButton* addDriveFolder_ = nullptr;
    QPushButton* scan_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* scanStatus_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* filterMessage_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ShownRowsModel* gigsModel_ = nullptr;
    MemoryRowsModel* memoriesModel_ = nullptr;
    ShownRowsModel* filesModel_ = nullptr;
    ShownRowsModel* copiesModel_ = nullptr;
    ShownRowsModel* readyModel_ = nullptr;
    QTableView* gigsTable_ = nullptr;
    QTableView* memoriesTable_ = nullptr;
    QTableView* filesTable_ = nullptr;
    QTableView* copiesTable_ = nullptr;
    QTableView* readyTable_ = nullptr;
    QPushButton* compare_ = nullptr;
    QCheckBox* unusedOnly_ = nullptr;
    QPushButton* collect_ = nullptr;

    DriveWatch* mounts_ = nullptr;
    /// A disk was mounted while a scan ran: looked at when it ends.
    bool mountsWaiting_ = false;
    /// The scan's thread only waits for a scan of the command line.
    bool onlyWaiting_ = false;
    bool treeColumnsKept_ = false;
    /// The splitter between the tree and the tabs; its place is the user's
    /// once kept, else the tree is widened once to show its columns.
    QSplitter* splitter_ = nullptr;
    bool splitterKept_ = false;
    bool treeFitted_ = false;
    QThread* scanThread_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancelScan_;
};

} // namespace relinkor::ui
