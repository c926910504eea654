#pragma once
// One tab's table of the Library window: its rows as they are shown (each
// cell's text, the row's texts folded for the filter, whether it is on a
// disk not plugged in), and the rows the filter keeps, by their places.
// Rows on a disk not plugged in are greyed and say when they were last seen.

#include "ui/library/RowFilter.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace relinkor::ui {

struct ShownRow {
    QStringList cells;
    std::string folded; // every cell's text folded for search, one after another
    bool offline = false;
    QString toolTip;        // "last seen 3 days ago" for an offline row
    std::int64_t gigId = 0; // the gig the row is about, 0 for none
};

class ShownRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ShownRowsModel(QStringList titles, QObject* parent = nullptr);

    /// Shows `rows`, filtered by the filter last set.
    void setRows(std::vector<ShownRow> rows);
    /// Keeps only the rows `filter` matches.
    void setFilter(const RowFilter& filter);
    /// The row shown at `row`.
    const ShownRow& shownRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// The folded text a row's filter is matched against: its cells, folded.
    static std::string foldedCells(const QStringList& cells);

private:
    void keepMatching();

    QStringList titles_;
    std::vector<ShownRow> rows_;
    std::vector<std::size_t> kept_; // places in rows_ the filter keeps, in order
    RowFilter filter_;
};

} // namespace relinkor::ui
