#pragma once
// A read-only table model over rows of shown cells: one for the memories,
// one for the Disk Link Styles. The first cell of each row is its header
// (the memory "A11", the entry "1"), given as the vertical header so that it
// stays in view when the table scrolls sideways; the other cells are the
// columns. A cell the preview would change shows the change, bold and
// tinted; with the mixed cells shown, the links that make a row mixed are
// tinted too. A screen reader reads each mark as the cell's description.

#include "ui/look/Contrast.h"
#include "ui/memories/MemoryCells.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace relinkor::ui {

class MemoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        SortRole = Qt::UserRole,
        StoredTextRole,  // QString: what the file holds, without the preview
        ChangedRole,     // bool: the previewed edit would change the cell
        MakesMixedRole,  // bool: the row's link differs from the most common one
        MixedCellRole,   // bool: the cell is a link that makes the row mixed
        MissingFileRole, // bool: the row's style or song file will not be found
    };

    /// `titles`: the rows' header's title, then each column's.
    explicit MemoryTableModel(QStringList titles, QObject* parent = nullptr);

    /// Shows `rows` (none: no file open). Rows of the same count replace the
    /// old ones in place, so that the views keep their selection.
    void setRows(std::vector<ShownRow> rows);
    const std::vector<ShownRow>& rows() const { return rows_; }

    /// The title of the rows' header: "Memory", "No.".
    QString rowHeaderTitle() const { return titles_.value(0); }

    /// The colours of a cell the preview changes, and of a link that makes
    /// its row mixed.
    void setTints(const Tint& changed, const Tint& mixed);
    /// Tints the cells that make a row mixed, or stops.
    void setMixedCellsTinted(bool tinted);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const ShownCell& cellAt(const QModelIndex& index) const;
    const Tint* tintOf(const ShownCell& cell) const;
    /// "will change from ID1 to ID3", "makes the summary mixed"; "" unmarked.
    QString markOf(const ShownCell& cell) const;
    void allCellsChanged();

    QStringList titles_;
    std::vector<ShownRow> rows_;
    Tint changedTint_;
    Tint mixedTint_;
    bool mixedCellsTinted_ = false;
};

} // namespace relinkor::ui
