#pragma once
// The order and the choice of rows a memories table shows: sorted by each
// column's natural order, kept when a cell holds the typed text, and, when
// asked, only the rows that make a summary mixed.

#include "core/text/TextMatch.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace relinkor::ui {

class MemoryFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit MemoryFilter(QObject* parent = nullptr);

    /// Keeps the rows with `text` in any cell, in any case, with or without
    /// accents ("" keeps all).
    void setText(const QString& text);
    /// Keeps only the rows that make a summary mixed.
    void setOnlyMakesMixed(bool only);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString text_;
    TextSearch search_;
    bool onlyMakesMixed_ = false;
};

} // namespace relinkor::ui
