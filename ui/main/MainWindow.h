#pragma once
// The program's main window: the open file's name and link summaries, the
// new link target, the equalizer lists, and every command of the program.
// It turns the user's actions into calls of the core and the core's results
// into its controls; it holds the work in hand between commands.

#include "core/backups/BackupListing.h"
#include "core/edit/EditPreview.h"
#include "core/edit/GlobalEdits.h"
#include "core/edit/TakeOver.h"
#include "core/files/Digest.h"
#include "core/files/FileAbsence.h"
#include "core/format/LinkCode.h"
#include "core/format/UpsData.h"
#include "core/history/EditHistory.h"
#include "core/setlist/SetList.h"
#include "ui/layout/UnitLayout.h"
#include "ui/platform/PlatformTools.h"
#include "ui/platform/ReadWhenFree.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;

namespace relinkor::library {
class Database;
}

namespace relinkor::ui {

class DriveCheckWindow;
class LibraryWindow;
class LibraryActions;
class ElidedLabel;
class CompareWindow;
class OpenFile;
class MemoriesWindow;
class SetListPrinting;
struct SetListJob;
class WindowStyle;
class WrapButton;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(PlatformTools& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The open sequence with `path` as the file chosen in the open dialog
    /// ("" as a cancelled dialog): what "Open...", a dropped file and the
    /// command line all run.
    void openPath(const QString& path);

    /// The full path of the open file; empty while no file is open.
    const QString& upsFilePath() const;
    /// The target the next relink writes, as chosen in the option group.
    LinkCode newLinkCode() const { return newLinkCode_; }
    /// What the last load read (kept after Close).
    const UpsData& data() const;
    /// The link target and equalizer settings now chosen for the next edits.
    EditChoices editChoices() const;
    /// The factor by which the layout was enlarged so that every caption fits.
    double layoutScale() const { return scale_; }
    /// Texts the summary and file-name labels may show besides their present one.
    const QHash<const QWidget*, QStringList>& textsShownLater() const { return laterTexts_; }

    static QString windowCaption() { return tr("Zarnu Relinkor v1.5a"); }
    static QString noFileText() { return tr("No UPS file opened"); }
    static QString restoreCaption() { return tr("Res&tore from backup..."); }
    static QString compareCaption() { return tr("Co&mpare with..."); }
    static QString compareBackupCaption() { return tr("Compare with &backup..."); }
    /// The two buttons of the question asked when a change cannot be backed up.
    static QString withoutBackupCaption() { return tr("Change without a backup"); }
    static QString cancelCaption() { return tr("Cancel"); }
    /// The accepting button of the question before an edit of chosen memories.
    static QString changeCaption() { return tr("Change"); }
    /// The two buttons of the question about a recent file that is not there.
    static QString removeRecentCaption() { return tr("Remove from the list"); }
    static QString keepRecentCaption() { return tr("Keep it"); }

    /// The changes made to the open file in this run, for Undo and Redo.
    const EditHistory& history() const;
    /// The open file itself.
    OpenFile& openFile() { return *openFile_; }

signals:
    /// After every load, reload, edit and Close: what the window shows of the
    /// open file (data() and upsFilePath()) may have changed. Whatever
    /// reloads the file outside the window's own commands emits it as well.
    void shownFileChanged();
    /// The user has made a new choice in the option group or an equalizer
    /// list (the lists a load or Close sets come with shownFileChanged).
    void editChoicesChanged();
    /// The window has compared the open file with what it shows, after a
    /// change of the file's name in its folder was seen (and told the user
    /// what that comparison found).
    void openFileChecked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction (MainWindowLayout.cpp).
    void buildMenu();
    void buildViewMenu(QMenu* before);
    void buildPrintEntries(QMenu* file);
    /// The Performance Memories window's File menu: its own three print
    /// entries, which print what that window shows.
    void buildMemoriesPrintEntries();
    /// What a print of the open file holds: the memories of `choice`.
    SetListJob setListJob(const SetListChoice& choice) const;
    void buildControls(QWidget* client);
    void buildOptionGroup(QWidget* frame);
    void buildEqualizer(QWidget* frame);
    void chainTabOrder();
    void fitLayoutToFont(QWidget* client);

    // Commands.
    void openClicked();
    void openRecent(const QString& path);
    void askAboutMissingRecent(const QString& path);
    void updateRecentMenu();
    void closeFile();
    void saveEqualizerClicked();
    void relinkClicked(GlobalEdit::Kind kind);
    /// The edit `kind` with the window's choices on `records` only (the
    /// memories selected in the Performance Memories window), after a
    /// question that lists what it changes; one change in Undo.
    void editSelection(GlobalEdit::Kind kind, const RecordSet& records);
    void styleCopyingClicked();
    void exportClicked();
    /// The workbook's path from the save dialog, asked again after a name
    /// the export refuses; an empty path when cancelled.
    std::filesystem::path chooseWorkbookPath();
    void memoriesClicked();
    /// The Performance Memories window and the Drive Check follow a new
    /// choice of the link target or an equalizer value.
    void followChoices();
    /// Where the option group and the Equalizer frame are, in the window's
    /// own coordinates: the part a window opened over it leaves in sight.
    QRect controlsArea() const;
    void driveCheckClicked();
    /// View > Library...: the library's window, over the user's library.
    void libraryClicked();
    /// The Library window's Memories tab asked for `path` with `record` selected.
    void openMemory(const QString& path, int record);
    /// The Drive Check's offer after copying: the style relink to `target`.
    void relinkStylesTo(LinkCode target);
    void helpClicked();
    void aboutClicked();
    void undoClicked();
    void redoClicked();
    /// "Restore from backup...": of the open file, or of a file chosen when
    /// none is open; a damaged or missing file is rescued (rescueFile).
    void restoreClicked();
    /// Restores a backup of the open, whole file in place.
    void restoreOpenFile();
    /// Brings a damaged or missing file back whole from the backup the user
    /// chooses, then opens it.
    void rescueFile(const QString& path);
    /// The open sequence of openPath without its offer of a rescue: the
    /// absolute path of a file it could not open, which a backup might
    /// bring back; nothing when the file was opened, the dialog cancelled or
    /// the read waits for another program.
    std::optional<QString> openChosen(const QString& path);
    /// After a failed open: when the file is damaged or missing and has
    /// backups, asks whether to restore one.
    void offerRescue(const QString& path);
    /// Tells the user when the open file holds a change a kill cut short,
    /// and which copy brings back the file as it was before it.
    void tellOfCutShortChange();
    void compareClicked();
    void compareBackupClicked();
    /// Shows the compare window with the open file and `other`.
    void openCompare(const std::filesystem::path& other);
    /// The compare window's take-over, as a change of the open file.
    bool takeOverIntoOpenFile(const TakeOverRequest& request,
                              const std::vector<std::uint8_t>& comparedSource);
    /// The backups of the open file and their folder; false, having said
    /// why, when there are none or they cannot be read.
    /// The open file's backups and their folder, listed once, and the change
    /// it holds half made (when `interrupted` is given); false after saying
    /// why there are none to choose from.
    bool openFileBackups(std::vector<BackupDescription>& backups, QString& folder,
                         std::optional<InterruptedChange>* interrupted = nullptr);
    /// The open file's name was written or replaced in its folder (and no
    /// modal dialog or change is under way): when it holds other bytes than
    /// the window shows, and by no change of the window's own, it is read
    /// again and the user told.
    void openFileTouched();
    /// The steps of openFileTouched: the file compared with what was read,
    /// read again when another program changed it (saying whether that
    /// ends the history), or its going away told.
    void checkOpenFile();
    void readAgainChangedFile(const Digest& now);
    /// The open file is no longer there: says whether it was removed or
    /// went with its disk, once, and disables the edits; the window keeps
    /// showing what it read.
    void noticeFileGone();
    /// The edit buttons, the equalizer lists, Undo and Redo.
    void enableEdits(bool enabled);

    // Steps of the commands.
    /// Takes `chosen` as the open file when it is a UPS file; otherwise says
    /// why, closes the file and gives its absolute path.
    std::optional<QString> selectUpsFile(const QString& chosen);
    /// Reads the open file, trying its lock once. While another program
    /// changes it, the read is run again shortly by `retry` (by default this
    /// read itself), up to an edit's wait, and false returned meanwhile.
    bool loadUpsData(bool reportFailure = true, std::function<void()> retry = {});
    /// After a failed read: whether it found the file held and runs again.
    bool readAgainWhenFree(const std::exception& error, std::function<void()> retry);
    /// The open file was read: the controls show it.
    void fileLoaded();
    /// No file is open: the controls say so.
    void fileClosed();
    /// The read of the open file is over: no retry waits, nothing shows a wait.
    void endReadWait();
    void enableAfterLoad(const LinkStatistics& statistics);
    void showLinkSummary(const LinkStatistics& statistics);
    void selectEqualizer(const EqualizerPositions& positions);
    /// What the lists show after a load: the user's choices since the file
    /// was opened, and the file's values (memory A11's) for the others.
    EqualizerPositions keptEqualizer() const;
    void equalizerChosen(EqBand band);
    void updateEqualizerToolTips();
    void runEdit(const GlobalEdit& edit);
    /// Runs a change of the open file (an edit, undo, redo or restore) with
    /// a backup into the user's store; when the backup cannot be saved, asks
    /// whether to change the file without one. On failure the file is loaded
    /// again and the reason shown. Nothing when the change did not happen.
    std::optional<ChangeResult>
    changeFile(const std::function<ChangeResult(const EditOptions&)>& change);
    /// After a change written in part: says so, names the copy of the file
    /// as it was, and offers to write it back at once.
    void offerCopyBack(const QString& path, const UpsError& error);
    void updateHistoryActions();
    /// While a change waits for another program's lock: a busy cursor and
    /// "Waiting for another program to finish changing gig.ups...".
    void showWaiting();
    void hideWaiting();
    /// Ends what showWaiting showed when the change is over.
    struct WaitingShown {
        explicit WaitingShown(MainWindow& window) : window_(window) {}
        ~WaitingShown() { window_.hideWaiting(); }
        WaitingShown(const WaitingShown&) = delete;
        WaitingShown& operator=(const WaitingShown&) = delete;
        MainWindow& window_;
    };
    void showMessage(const QString& text, MessageIcon icon = MessageIcon::None);
    void showFailure(const QString& text) { showMessage(text, MessageIcon::Warning); }
    /// "Undone: Styles relink. gig.ups holds again what it held before."
    void reportTakenBack(const QString& what, const QString& change, const QString& holds);
    void setLabelText(QLabel* label, const QString& text, const QString& toolTip);

    PlatformTools& platform_;

    // The work in hand.
    OpenFile* openFile_ = nullptr;
    LinkCode newLinkCode_ = link::kFloppy;
    QString fileGoneText_;           // why the open file is not there; empty while it is
    QLabel* waitingLabel_ = nullptr; // shown while a change waits for a lock
    ReadWhenFree readWhenFree_{this, kEditLockWait}; // the open file's read while another holds it

    UnitLayout layout_;
    WindowStyle* style_ = nullptr;
    double scale_ = 1.0;
    QHash<const QWidget*, QStringList> laterTexts_;

    ElidedLabel* fileNameLabel_ = nullptr;
    ElidedLabel* stylesSummaryLabel_ = nullptr;
    ElidedLabel* midisSummaryLabel_ = nullptr;
    QButtonGroup* linkTargetGroup_ = nullptr;
    std::array<QComboBox*, kEqBandCount> equalizerLists_{}; // by bandIndex()
    WrapButton* styleCopyingButton_ = nullptr;
    WrapButton* exportButton_ = nullptr;
    WrapButton* relinkStylesButton_ = nullptr;
    WrapButton* relinkMidisButton_ = nullptr;
    WrapButton* equalizerButton_ = nullptr;
    QAction* restoreAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    bool selectingEqualizer_ = false;             // the lists change by selectEqualizer
    EqualizerPositions chosenEqualizer_;          // what the user chose since the file was opened
    QPointer<MemoriesWindow> memoriesWindow_;     // created on first use, one instance
    QPointer<DriveCheckWindow> driveCheckWindow_; // created on first use, one instance
    QPointer<CompareWindow> compareWindow_;       // created on first use, one instance
    QPointer<LibraryWindow> libraryWindow_;       // created on first use, one instance
    std::unique_ptr<library::Database> library_;  // the library the Library window reads
    std::unique_ptr<LibraryActions> libraryActions_; // what the Library window asks of it
    QAction* compareAction_ = nullptr;
    QAction* compareBackupAction_ = nullptr;
    SetListPrinting* printing_ = nullptr; // Print..., Print Preview..., Export as PDF...
};

} // namespace relinkor::ui
