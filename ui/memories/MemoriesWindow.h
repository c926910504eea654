#pragma once
// The Performance Memories window: the 192 memories and the 111 Disk Link
// Styles of the open file as tables, as the file holds them, and, when the
// user chooses one in its Preview selector, what one of the main window's
// edits would change with the choices now made there. Modeless and
// resizable; its geometry, column widths, sort order and tab are
// remembered. A main window of its own, so that a screen reader announces
// it as a window.
//
// Its parts: the models (MemoryTableModel, one per table, with a
// MemoryFilter each for order and filter), the Preview selector's entries
// (PreviewChoice), and this window, which ties them to the open file (it
// follows each load and Close of it) and to the main window's choices, and
// draws them.

#include "core/drives/DriveFiles.h"
#include "core/edit/EditPreview.h"
#include "core/edit/EditScope.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsData.h"
#include "core/setlist/SetList.h"
#include "ui/memories/PreviewChoice.h"

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace relinkor::ui {

class MemoryFilter;
class MemoryTableModel;
class OpenFile;
class SelectionActions;

class MemoriesWindow : public QMainWindow {
    Q_OBJECT
public:
    /// The edits' choices of the main window (link target, equalizer).
    using Choices = std::function<EditChoices()>;

    /// A window of its own that stays with `owner` (the main window). It
    /// shows what `file` holds, and follows each load and Close of it while
    /// it is shown (and when it is shown again); it offers the edits with
    /// the choices `choices` gives (none given: EditChoices{}), asked
    /// whenever it follows, after the owner's own answer to a load. It
    /// lists the drive folders through `files`.
    explicit MemoriesWindow(const OpenFile& file, Choices choices = {}, QWidget* owner = nullptr,
                            const DriveFiles& files = systemDriveFiles());
    ~MemoriesWindow() override;

    static QString windowCaption() { return tr("Performance Memories"); }

    /// The main window's choices changed: the Preview selector offers the
    /// edits with them (while the window is shown).
    void choicesChanged();

    /// Puts the selected rows of the table of the tab shown on the clipboard
    /// as tab-separated text with the column titles, as the file stores them.
    void copySelection();

    /// The memories a print from this window holds: the selected rows of
    /// the memories table, else the rows its filter keeps, in the order shown.
    SetListChoice printedChoice() const;

    /// Where the drive folders are kept, whose look-ups fill the columns
    /// "Style file" and "Song file" (by default $XDG_CONFIG_HOME/relinkor/drives).
    void setDriveFoldersFile(std::optional<std::filesystem::path> file);

    /// The table of the tab shown.
    QTableView* currentTable() const;

    /// Shows the memories tab with the memory `record` (0 for A11) selected
    /// and in sight, its filter cleared when it hid the memory.
    void selectMemory(int record);

    /// The least size at which it is of use: every control, and 15 rows of
    /// the table.
    QSize usefulSize() const;

    /// The least width beside the main window that it opens in the first time.
    static int sideWidth() { return 640; }

    /// Whether it opens at the place and size it was left at (remembered).
    bool remembersGeometry() const { return remembersGeometry_; }

signals:
    /// The tables were filled again: a new load, a new choice, a new preview.
    void tablesShown();
    /// The user asked for the edit `kind`, with the main window's choices,
    /// of the selected memories `records`.
    void selectionEditRequested(relinkor::GlobalEdit::Kind kind,
                                const relinkor::RecordSet& records);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Shows what the open file holds now with the present choices, when
    /// the window is shown.
    void followFile();
    void showFile();
    QWidget* makePreviewRow(QWidget* parent);
    QWidget* makeFilterRow(QWidget* parent);
    QTableView* makeTable(const char* name, const QString& accessibleName, MemoryTableModel* model,
                          MemoryFilter* order, QWidget* parent);
    void fillPreviewSelector();
    void selectionChanged();
    void showTables();
    void setPreviewLine(const QString& text);
    void copyRows(QTableView* table);
    void updateMixedToggle();
    void updateCount();
    void updateLegend();
    void applyTint();
    void restoreColumns(QTableView* table);
    void saveSettings() const;

    const OpenFile& file_;
    Choices choicesOf_;
    UpsData data_; // what the window shows: the open file's data when it last followed
    bool open_ = false;
    bool remembersGeometry_ = false;
    EditChoices choices_;
    std::vector<PreviewEntry> entries_;

    MemoryTableModel* memories_ = nullptr;
    MemoryTableModel* diskLinkStyles_ = nullptr;
    MemoryFilter* memoriesOrder_ = nullptr;
    MemoryFilter* diskLinkStylesOrder_ = nullptr;
    QTableView* memoriesTable_ = nullptr;
    QTableView* diskLinkStylesTable_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QComboBox* previewChoice_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QWidget* changedLegend_ = nullptr;
    QWidget* mixedLegend_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QCheckBox* onlyMixed_ = nullptr;
    QCheckBox* onlyMissing_ = nullptr;
    std::optional<std::filesystem::path> driveList_;
    const DriveFiles& driveFiles_;
    QLabel* count_ = nullptr;
    SelectionActions* selection_ = nullptr;
    QString shownFile_;
};

} // namespace relinkor::ui
