#pragma once
// The cells the Performance Memories window shows: the texts of the loaded
// table, with the cells an offered edit would change marked and given their
// new value after an arrow ("ZIP (ID5) → ID3").

#include "core/edit/EditPreview.h"
#include "core/format/LinkStatistics.h"
#include "core/format/PerformanceTable.h"

#include <QString>
#include <QVariant>
#include <cstddef>
#include <vector>

namespace relinkor::ui {

struct ShownCell {
    QString text;     // as shown: "ZIP (ID5)", or "ZIP (ID5) → ID3" when marked
    QVariant sortKey; // the natural order of the column: a number or the text
    bool marked = false;
};

struct ShownRow {
    std::vector<ShownCell> cells;
    bool makesMixed = false; // the record's link differs from the most common one
};

/// The arrow between a cell's present and new value.
QString changeText(const QString& present, const QString& next);

/// The 192 rows of the "Memories" tab, in file order, with the fields the
/// previews change marked.
std::vector<ShownRow> memoryRows(const PerformanceTable& table,
                                 const std::vector<EditPreview>& previews,
                                 const LinkStatistics& statistics);

/// The 111 rows of the "Disk Link Styles" tab, with the links the previews change marked.
std::vector<ShownRow> diskLinkStyleRows(const PerformanceTable& table,
                                        const std::vector<EditPreview>& previews);

/// The column titles of the two tabs.
QStringList memoryTitles();
QStringList diskLinkStyleTitles();

} // namespace relinkor::ui
