/*
 * Holds the rows of one table and answers the view and MemoryFilter about them by role. The first
 * cell of a row is its vertical header, so titles and cells are both shifted by one against the
 * model's columns. Rows, tints and the mixed switch arrive through setters that signal the change,
 * and colours, bold type and accessible texts are worked out from them at each call of data().
 */
#include "ui/memories/MemoryTableModel.h"

#include <QBrush>
#include <QFont>

namespace relinkor::ui {

MemoryTableModel::MemoryTableModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)) {}

void MemoryTableModel::setRows(std::vector<ShownRow> rows) {
    // With the same number of rows, say 192 before and after, the contents are swapped without a
    // reset, since a reset would make the views drop their selection and current cell. Headers are
    // signalled separately because dataChanged does not cover them.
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

void MemoryTableModel::setTints(const Tint& changed, const Tint& mixed) {
    changedTint_ = changed;
    mixedTint_ = mixed;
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
    // An empty table has no valid corner indexes to signal.
    if (!rows_.empty() && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int MemoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MemoryTableModel::columnCount(const QModelIndex& parent) const {
    // Three titles make two columns, the first title being that of the header. The list must hold
    // at least one title, or the count would be -1.
    return parent.isValid() ? 0 : static_cast<int>(titles_.size()) - 1;
}

const ShownCell& MemoryTableModel::cellAt(const QModelIndex& index) const {
    // Column 0 reads cells[1]. The row is not checked here, so callers check the index first, as
    // data() does; at() throws if a row has fewer cells than there are titles.
    return rows_[static_cast<std::size_t>(index.row())].cells.at(
        static_cast<std::size_t>(index.column()) + 1);
}

/// The preview's change first: it is what the user asked to see.
const Tint* MemoryTableModel::tintOf(const ShownCell& cell) const {
    const Tint* tint = cell.changed()                         ? &changedTint_
                       : mixedCellsTinted_ && cell.makesMixed ? &mixedTint_
                                                              : nullptr;
    // Without a valid background the text colour is dropped too, so the two are used together or
    // not at all.
    return tint && tint->background.isValid() ? tint : nullptr;
}

QString MemoryTableModel::markOf(const ShownCell& cell) const {
    // Unlike the tint, which shows one state, the description names both: a changed cell that also
    // makes the summary mixed gets two phrases joined by "; ".
    QStringList marks;
    if (cell.changed()) {
        marks << tr("will change from %1 to %2").arg(cell.stored, *cell.next);
    }
    if (mixedCellsTinted_ && cell.makesMixed) {
        marks << tr("makes the summary mixed");
    }
    return marks.join(QStringLiteral("; "));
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
        if (const Tint* tint = tintOf(cell)) {
            return QBrush(tint->background);
        }
        return {};
    case Qt::ForegroundRole:
        if (const Tint* tint = tintOf(cell)) {
            return QBrush(tint->text);
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        if (const QString mark = markOf(cell); !mark.isEmpty()) {
            return mark;
        }
        return {};
    case SortRole:
        return cell.sortKey;
    case StoredTextRole:
        return cell.stored;
    case ChangedRole:
        return cell.changed();
    case MakesMixedRole:
        // This is the row's flag, the same for each column, while MixedCellRole below tells of the
        // single cell.
        return rows_[static_cast<std::size_t>(index.row())].makesMixed;
    case MissingFileRole:
        return rows_[static_cast<std::size_t>(index.row())].missingFile;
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
        // Needs at least one cell in the row, since front() of an empty row is undefined.
        return rows_[static_cast<std::size_t>(section)].cells.front().stored;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace relinkor::ui
