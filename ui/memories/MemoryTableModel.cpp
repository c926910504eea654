#include "ui/memories/MemoryTableModel.h"

#include <QBrush>
#include <QFont>

namespace relinkor::ui {

MemoryTableModel::MemoryTableModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)) {}

void MemoryTableModel::setRows(std::vector<ShownRow> rows) {
    if (rows.size() == rows_.size()) {
        rows_ = std::move(rows);
        allCellsChanged();
        if (!rows_.empty()) {
            emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        }
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void MemoryTableModel::setTint(const Tint& tint) {
    tint_ = tint;
    allCellsChanged();
}

void MemoryTableModel::setMixedCellsTinted(bool tinted) {
    if (tinted == mixedCellsTinted_) {
        return;
    }
    mixedCellsTinted_ = tinted;
    allCellsChanged();
}

void MemoryTableModel::allCellsChanged() {
    if (!rows_.empty() && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int MemoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MemoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size()) - 1;
}

const ShownCell& MemoryTableModel::cellAt(const QModelIndex& index) const {
    return rows_[static_cast<std::size_t>(index.row())].cells.at(
        static_cast<std::size_t>(index.column()) + 1);
}

bool MemoryTableModel::tinted(const ShownCell& cell) const {
    return cell.changed() || (mixedCellsTinted_ && cell.makesMixed);
}

QVariant MemoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const ShownCell& cell = cellAt(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cell.shown();
    case Qt::FontRole:
        if (cell.changed()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        return tinted(cell) && tint_.background.isValid() ? QBrush(tint_.background) : QVariant();
    case Qt::ForegroundRole:
        return tinted(cell) && tint_.text.isValid() ? QBrush(tint_.text) : QVariant();
    case SortRole:
        return cell.sortKey;
    case StoredTextRole:
        return cell.stored;
    case ChangedRole:
        return cell.changed();
    case MakesMixedRole:
        return rows_[static_cast<std::size_t>(index.row())].makesMixed;
    case MixedCellRole:
        return cell.makesMixed;
    default:
        return {};
    }
}

QVariant MemoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < columnCount()) {
        return titles_[section + 1];
    }
    if (orientation == Qt::Vertical && (role == Qt::DisplayRole || role == StoredTextRole) &&
        section >= 0 && section < rowCount()) {
        return rows_[static_cast<std::size_t>(section)].cells.front().stored;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace relinkor::ui
