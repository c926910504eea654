#include "ui/memories/MemoryFilter.h"

#include "core/styles/StyleFileName.h"
#include "ui/memories/MemoryTableModel.h"

#include <string_view>

namespace relinkor::ui {

namespace {

bool contains(const QVariant& text, const QByteArray& part) {
    const QByteArray utf8 = text.toString().toUtf8();
    return containsIgnoringCaseAndAccents(std::string_view(utf8.constData(), utf8.size()),
                                          std::string_view(part.constData(), part.size()));
}

} // namespace

MemoryFilter::MemoryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(MemoryTableModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

void MemoryFilter::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    utf8Text_ = text.toUtf8();
    invalidateRowsFilter();
}

void MemoryFilter::setOnlyMakesMixed(bool only) {
    if (only == onlyMakesMixed_) {
        return;
    }
    onlyMakesMixed_ = only;
    invalidateRowsFilter();
}

bool MemoryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* model = sourceModel();
    if (onlyMakesMixed_ &&
        !model->index(sourceRow, 0, sourceParent).data(MemoryTableModel::MakesMixedRole).toBool()) {
        return false;
    }
    return text_.isEmpty() || holdsText(sourceRow, sourceParent);
}

bool MemoryFilter::holdsText(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* model = sourceModel();
    if (contains(model->headerData(sourceRow, Qt::Vertical, MemoryTableModel::StoredTextRole),
                 utf8Text_)) {
        return true;
    }
    for (int column = 0; column < model->columnCount(sourceParent); ++column) {
        if (contains(model->index(sourceRow, column, sourceParent)
                         .data(MemoryTableModel::StoredTextRole),
                     utf8Text_)) {
            return true;
        }
    }
    return false;
}

} // namespace relinkor::ui
