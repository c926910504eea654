#pragma once
// The Library window's Memories tab: every memory of every gig, made from
// the contents' memories when shown (a library of 10,000 gigs holds nearly
// two million), and the memories the filter keeps.

#include "core/library/LibraryRows.h"
#include "ui/library/RowFilter.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace relinkor::ui {

/// A gig as the Memories tab shows it beside each of its memories.
struct MemoryGig {
    std::int64_t gigId = 0;
    std::int64_t contentId = 0;
    QString path;
    // What a query asks of the gig (library::MemoryFacts): its path, its
    // disk's key and label, and its state ("offline" when its disk is not
    // mounted now, whatever its last scan found).
    std::string queryPath;
    std::vector<std::string> volumeTexts;
    std::string state;
    bool offline = false;
    QString toolTip;
};

/// Where a shown memory is: its gig's place and its index.
struct ShownMemory {
    std::uint32_t gig = 0;
    std::uint32_t index = 0;
};

class MemoryRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MemoryRowsModel(QObject* parent = nullptr);

    void setRows(std::vector<MemoryGig> gigs, library::MemoryTable memories);
    void setFilter(const RowFilter& filter);

    const MemoryGig& gigOf(int row) const;
    /// The memory's index in its gig (0 for A11).
    int memoryOf(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void keepMatching();
    /// Whether each memory of each gig meets `term`, one after another in
    /// the order of keepMatching's walk.
    std::vector<char> meeting(const library::QueryTerm& term) const;
    const library::MemoryRow* memoryAt(const ShownMemory& shown) const;
    QString cellText(const ShownMemory& shown, int column) const;

    std::vector<MemoryGig> gigs_;
    library::MemoryTable memories_;
    std::vector<ShownMemory> kept_;
    RowFilter filter_;
};

} // namespace relinkor::ui
