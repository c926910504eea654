#pragma once
// The actions on the memories selected in the Performance Memories window:
// relink their styles, relink their midis, give them the equalizer (each a
// button and an entry of the table's context menu, captioned with the main
// window's choices), and "Select memories linked to...", which picks the
// rows by their current link. The selection is the table's own (click,
// Shift, Ctrl, Ctrl+A), of the rows its filter shows.

#include "core/edit/EditPreview.h"
#include "core/edit/EditScope.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/PerformanceTable.h"

#include <QObject>
#include <array>
#include <optional>

class QAction;
class QMenu;
class QTableView;
class QToolButton;
class QWidget;

namespace relinkor::ui {

class SelectionActions : public QObject {
    Q_OBJECT
public:
    /// Acts on the rows selected in `table`, whose model sorts and filters a
    /// model of one row per record, in file order. Its buttons are made in
    /// bar(), a row owned by `barParent`.
    SelectionActions(QTableView* table, QWidget* barParent);

    /// The row of buttons, to be placed by the window.
    QWidget* bar() const { return bar_; }

    /// The records of the selected rows.
    RecordSet selectedRecords() const;
    /// Selects the shown rows of `records`, and only those.
    void select(const RecordSet& records);

    /// The table of the load shown (none: no file open) and the main
    /// window's choices, which the captions name.
    void follow(const PerformanceTable* table, const EditChoices& choices);

    /// The action of `kind` on the selection.
    QAction* action(GlobalEdit::Kind kind) const;

    /// Why an action is disabled, as its tooltip says.
    static QString noSelectionReason() {
        return tr("Select the memories to change first: click a row, Shift+click or "
                  "Ctrl+click more, or press Ctrl+A for all the rows shown.");
    }
    static QString noFileReason() { return tr("Open a UPS file first."); }
    static QString noEqualizerReason() {
        return tr("Choose a setting in each of the main window's four equalizer "
                  "lists first.");
    }

signals:
    /// The user asked for `kind` with the main window's choices on `records`.
    void editRequested(relinkor::GlobalEdit::Kind kind, const relinkor::RecordSet& records);
    /// The selected records changed.
    void selectionChanged();

private:
    void update();
    void fillLinkedMenu();

    QTableView* table_;
    QWidget* bar_ = nullptr;
    QToolButton* selectLinked_ = nullptr;
    QMenu* linkedMenu_ = nullptr;
    std::array<QAction*, 3> actions_{}; // by the order of kSelectionKinds
    std::optional<PerformanceTable> shown_;
    EditChoices choices_;
};

} // namespace relinkor::ui
