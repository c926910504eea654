/*
 * Shows ready-made rows as a Qt table and filters them without changing or moving them. The filter
 * yields a list of row positions in their original order, and each row number from the view is
 * translated through it. New rows or a new filter rebuild that list inside a model reset, and the
 * last filter carries over to new rows.
 */
#include "ui/library/ShownRowsModel.h"

#include "core/text/TextMatch.h"

#include <QApplication>
#include <QPalette>

namespace relinkor::ui {

ShownRowsModel::ShownRowsModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)) {}

std::string ShownRowsModel::foldedCells(const QStringList& cells) {
    // A tab stands between the cells, so that no filter text runs across two.
    return foldedForSearch(cells.join(QLatin1Char('\t')).toStdString());
}

void ShownRowsModel::setRows(std::vector<ShownRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    keepMatching();
    endResetModel();
}

void ShownRowsModel::setFilter(const RowFilter& filter) {
    beginResetModel();
    filter_ = filter;
    keepMatching();
    endResetModel();
}

void ShownRowsModel::keepMatching() {
    kept_.clear();
    kept_.reserve(rows_.size());
    for (std::size_t place = 0; place < rows_.size(); ++place) {
        // Only the folded text is compared, never the cells, so whoever builds a row must have
        // filled it.
        if (rowMatches(filter_, {rows_[place].folded})) {
            kept_.push_back(place);
        }
    }
}

const ShownRow& ShownRowsModel::shownRow(int row) const {
    // at() throws for a row that is not shown. The reference holds until the next setRows.
    return rows_[kept_.at(static_cast<std::size_t>(row))];
}

int ShownRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kept_.size());
}

int ShownRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant ShownRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ShownRow& row = shownRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // A row with fewer cells than there are titles shows empty text in the remaining columns.
        return index.column() < row.cells.size() ? row.cells[index.column()] : QString();
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return row.toolTip.isEmpty() ? QVariant() : QVariant(row.toolTip);
    case Qt::ForegroundRole:
        if (row.offline) {
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    default:
        return {};
    }
}

QVariant ShownRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < titles_.size()) {
        return titles_[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace relinkor::ui
