#pragma once
// The order and the choice of rows a memories table shows: sorted by each
// column's natural order (no column: file order), kept when the row's
// header or a cell holds the typed text as the file stores it (letter case
// and accents ignored), and, when asked, only the rows that make a summary
// mixed.

#include "core/text/TextMatch.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace relinkor::ui {

class MemoryFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit MemoryFilter(QObject* parent = nullptr);

    /// Keeps the rows with `text` in any cell ("" keeps all).
    void setText(const QString& text);
    /// Keeps only the rows that make a summary mixed.
    void setOnlyMakesMixed(bool only);
    /// Keeps only the rows with a style or song file that will not be found.
    void setOnlyMissingFile(bool only);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool holdsText(int sourceRow, const QModelIndex& sourceParent) const;

    QString text_;
    TextSearch search_;
    bool onlyMakesMixed_ = false;
    bool onlyMissingFile_ = false;
};

} // namespace relinkor::ui
