#pragma once
// The Performance Memories window: the 192 memories and the 111 Disk Link
// Styles of the open file as tables, and what each of the main window's
// edits would change with the choices now made there. Modeless and
// resizable; its size is remembered. A main window of its own, so that a
// screen reader announces it as a window.

#include "core/edit/EditPreview.h"
#include "core/format/UpsData.h"
#include "core/setlist/SetList.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace relinkor::ui {

class MemoryFilter;
class MemoryTableModel;

class MemoriesWindow : public QMainWindow {
    Q_OBJECT
public:
    /// A window of its own that stays with `owner` (the main window).
    explicit MemoriesWindow(QWidget* owner = nullptr);
    ~MemoriesWindow() override;

    static QString windowCaption() { return QStringLiteral("Performance Memories"); }

    /// Shows the load `data` of the open file `fileName` and what the edits
    /// would change with `choices`; `data` null: no file is open.
    void follow(const QString& fileName, const UpsData* data, const EditChoices& choices);

    /// Puts the selected rows of the table of the tab shown on the clipboard
    /// as tab-separated text with the column titles.
    void copySelection();

    /// The memories a print from this window holds: the selected rows of
    /// the memories table, else the rows its filter keeps, in the order shown.
    SetListChoice printedChoice() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTableView* makeTable(const char* name, const QString& accessibleName, MemoryTableModel* model,
                          QWidget* parent);
    void copyRows(QTableView* table);
    void updateMixedToggle();
    void saveSize() const;

    MemoryTableModel* memories_ = nullptr;
    MemoryTableModel* diskLinkStyles_ = nullptr;
    MemoryFilter* memoriesOrder_ = nullptr;
    QTableView* memoriesTable_ = nullptr;
    QTableView* diskLinkStylesTable_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QCheckBox* onlyMixed_ = nullptr;
};

} // namespace relinkor::ui
