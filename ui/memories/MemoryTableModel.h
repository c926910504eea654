#pragma once
// A read-only table model over rows of shown cells: one for the memories,
// one for the Disk Link Styles. Marked cells are bold; SortRole gives each
// column's natural order, MakesMixedRole whether a row makes a summary mixed.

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
        MarkedRole,     // bool: an offered edit would change the cell
        MakesMixedRole, // bool: the row's link differs from the most common one
    };

    explicit MemoryTableModel(QStringList titles, QObject* parent = nullptr);

    /// Shows `rows` (none: no file open). Rows of the same count replace the
    /// old ones in place, so that the views keep their selection.
    void setRows(std::vector<ShownRow> rows);
    const std::vector<ShownRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList titles_;
    std::vector<ShownRow> rows_;
};

} // namespace relinkor::ui
