/*
 * Turns library records into the column titles and row texts of the window's tabs. Titles and
 * cells belong together only by their order, so a column added or moved in one list must be
 * changed in the other. Finished cells also give each row its folded search text, and rows about a
 * gig gain the offline mark and tool tip. The Memories tab gets only gig data here, since its
 * model makes the cells. Copies and readiness refer to gigs by id and find them through a map of
 * pointers.
 */
#include "ui/library/TabRows.h"

#include "core/format/Equalizer.h"
#include "core/format/LinkStatistics.h"
#include "core/text/TextMatch.h"
#include "ui/library/LibraryTexts.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>

namespace relinkor::ui {
namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP macros below, since Qt looks a
// translation up by context and source text together.
constexpr const char* kContext = "relinkor::ui::LibraryWindow";

// The text reaches Qt through a variable, where the extraction tool cannot see it. Each literal
// passed in therefore has to be marked with QT_TRANSLATE_NOOP where it is written.
QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QStringList translatedAll(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) {
        list << translated(text);
    }
    return list;
}

// Wraps the two values in a LinkTally because summaryLabelText takes one; its other fields keep
// their initial values.
QString summaryText(int count, LinkCode code) {
    LinkTally tally;
    tally.count = count;
    tally.summaryCode = code;
    return summaryLabelText(tally);
}

QString equalizerText(const std::array<std::uint8_t, 4>& bytes) {
    QStringList bands;
    // The array holds four bytes, so kEqBandCount must not exceed 4, and the EqBand values must
    // follow the order of the bytes from 0.
    for (std::size_t band = 0; band < kEqBandCount; ++band) {
        bands << equalizerValueText(static_cast<EqBand>(band), bytes[band]);
    }
    return bands.join(QStringLiteral(" / "));
}

QString modifiedText(const std::optional<std::int64_t>& modifiedNs) {
    // Without a time the cell stays blank instead of showing a date in 1970.
    if (!modifiedNs) {
        return {};
    }
    // Whole division turns nanoseconds into seconds and drops the rest: 1999999999 becomes 1. The
    // time is then shown in the local time zone and the user's short format.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(*modifiedNs / 1000000000);
    return QLocale().toString(time, QLocale::ShortFormat);
}

/// A gig's state, and for one on a disk not plugged in when it was last seen.
QString gigStateText(const library::GigRow& gig, std::int64_t now) {
    if (!isOffline(gig)) {
        return stateText(gig.state);
    }
    return translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "%1, %2"))
        .arg(stateText(gig.state), lastSeenText(gig.lastSeenAt, now));
}

ShownRow rowOf(QStringList cells, std::int64_t gigId = 0) {
    ShownRow row;
    // The folded text is made before the cells are moved away; the other way round it would be
    // made from a moved-from list.
    row.folded = ShownRowsModel::foldedCells(cells);
    row.cells = std::move(cells);
    row.gigId = gigId;
    return row;
}

/// A row about `gig`: greyed, with when it was last seen, when its disk is
/// not plugged in.
ShownRow gigRowOf(QStringList cells, const library::GigRow& gig, std::int64_t now) {
    ShownRow row = rowOf(std::move(cells), gig.id);
    row.offline = isOffline(gig);
    if (row.offline) {
        row.toolTip = lastSeenText(gig.lastSeenAt, now);
    }
    return row;
}

QString usedByText(int gigs) {
    // The count must not be negative, since the cast below would turn it into a huge number.
    return countedText(kContext, QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "1 gig"),
                       QT_TRANSLATE_N_NOOP("relinkor::ui::LibraryWindow", "%n gigs"),
                       static_cast<std::size_t>(gigs));
}

QString differencesText(const library::CopyGroup& group) {
    // Equal bytes settle the matter, so the flags for single differences are not read.
    if (group.sameBytes) {
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "the same bytes"));
    }
    QStringList differ;
    if (group.styleLinksDiffer) {
        differ << translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "style links"));
    }
    if (group.midiLinksDiffer) {
        differ << translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "midi links"));
    }
    if (group.equalizerDiffers) {
        differ << translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "equalizer"));
    }
    if (group.diskLinkStylesDiffer) {
        differ << translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Disk Link Styles"));
    }
    // The bytes differ but no flag says where, so the list still gets an entry. With style links
    // and equalizer set, the text ends in "differ: style links, equalizer".
    if (differ.isEmpty()) {
        differ << translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "other bytes"));
    }
    return translated(
               QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "the same memories; differ: %1"))
        .arg(differ.join(QStringLiteral(", ")));
}

QString lackedText(const library::LackedFile& file) {
    // Both values are filled in by one arg() call, so a file name that itself contains "%2" is
    // left as it is. Two chained calls would replace it.
    return translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "%1 (%2)"))
        .arg(QString::fromStdString(file.name), linkCodeText(file.target));
}

} // namespace

// The map points into the given vector, which must outlive it and must not grow or be reordered
// while the map is in use.
GigsById gigsById(const std::vector<library::GigRow>& gigs) {
    GigsById byId;
    for (const library::GigRow& gig : gigs) {
        byId.emplace(gig.id, &gig);
    }
    return byId;
}

QString pathText(const std::filesystem::path& path) {
    // fromStdString expects UTF-8, which u8string gives on every platform; string() may use
    // another encoding.
    return QDir::toNativeSeparators(QString::fromStdString(path.u8string()));
}

bool isOffline(const library::GigRow& gig) {
    return gig.state == "offline";
}

QStringList gigTitles() {
    return translatedAll({QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Path"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "State"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Styles"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Midi's"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Equalizer"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Modified"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Copies")});
}

std::vector<ShownRow> gigTabRows(const std::vector<library::GigRow>& gigs, std::int64_t now) {
    std::vector<ShownRow> rows;
    rows.reserve(gigs.size());
    for (const library::GigRow& gig : gigs) {
        // A content id of 0 means there is no content to describe. The columns drawn from content
        // are then blank rather than zero, while path, state and modified time are still shown.
        const bool read = gig.contentId != 0;
        rows.push_back(
            gigRowOf({pathText(gig.path), gigStateText(gig, now),
                      read ? summaryText(gig.styleCount, gig.styleCode) : QString(),
                      read ? summaryText(gig.midiCount, gig.midiCode) : QString(),
                      read ? equalizerText(gig.equalizer) : QString(), modifiedText(gig.modifiedNs),
                      read ? QString::number(gig.copies) : QString()},
                     gig, now));
    }
    return rows;
}

std::vector<MemoryGig> memoryTabGigs(const std::vector<library::GigRow>& gigs, std::int64_t now,
                                     const library::OnlineVolumes& online) {
    std::vector<MemoryGig> shown;
    shown.reserve(gigs.size());
    for (const library::GigRow& gig : gigs) {
        // Without content there are no memories to list, so the gig is left out.
        if (gig.contentId == 0) {
            continue;
        }
        MemoryGig memoryGig;
        memoryGig.gigId = gig.id;
        memoryGig.contentId = gig.contentId;
        memoryGig.path = pathText(gig.path);
        // Queries see the path without the native separators that the shown path is given.
        memoryGig.queryPath = gig.path.string();
        // Folded because the model looks for the query's parts in these texts by exact comparison.
        memoryGig.volumeTexts = {foldedForSearch(gig.volumeKey), foldedForSearch(gig.volumeLabel)};
        // The state for queries depends on whether the volume is online now, while the greying
        // below follows the recorded state.
        memoryGig.state = online.online(gig.volumeId) ? gig.state : "offline";
        memoryGig.offline = isOffline(gig);
        if (memoryGig.offline) {
            memoryGig.toolTip = lastSeenText(gig.lastSeenAt, now);
        }
        shown.push_back(std::move(memoryGig));
    }
    return shown;
}

QStringList fileTitles() {
    return translatedAll({QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Name"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Kind"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Drive"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Used by"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Size"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "State"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Path")});
}

std::vector<ShownRow> fileTabRows(const std::vector<library::DriveFileRow>& files,
                                  bool unusedOnly) {
    std::vector<ShownRow> rows;
    for (const library::DriveFileRow& file : files) {
        // With unusedOnly set, a file stays only when no gig uses it.
        if (unusedOnly && file.gigsUsing > 0) {
            continue;
        }
        const QString kind =
            file.style ? translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Style"))
                       : translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Song"));
        // The row is about no single gig, so its gig id keeps the default 0. A file of unknown
        // size gets a blank cell, not a size of zero.
        ShownRow row = rowOf({QString::fromStdString(file.name), kind, linkCodeText(file.target),
                              usedByText(file.gigsUsing),
                              file.size ? QLocale().formattedDataSize(*file.size) : QString(),
                              stateText(file.state), pathText(file.path)});
        // Greyed like an offline gig, but without a tool tip, which gigRowOf would have added.
        row.offline = file.state == "offline";
        rows.push_back(std::move(row));
    }
    return rows;
}

QStringList copyTitles() {
    return translatedAll({QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Group"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Path"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "State"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "What differs")});
}

std::vector<ShownRow> copyTabRows(const std::vector<library::CopyGroup>& groups,
                                  const GigsById& gigs, std::int64_t now) {
    std::vector<ShownRow> rows;
    int number = 0;
    for (const library::CopyGroup& group : groups) {
        // Counted for each group before its gigs are looked up, so all rows of a group share one
        // number. If none of the second group's gigs is found, the numbers shown go from 1 to 3.
        ++number;
        for (const std::int64_t id : group.gigIds) {
            const auto found = gigs.find(id);
            // Ids that are not in the map give no row, and the rest of the group is still shown.
            if (found == gigs.end()) {
                continue;
            }
            const library::GigRow& gig = *found->second;
            rows.push_back(gigRowOf({QString::number(number), pathText(gig.path),
                                     gigStateText(gig, now), differencesText(group)},
                                    gig, now));
        }
    }
    return rows;
}

QStringList readyTitles() {
    return translatedAll({QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Path"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Ready"),
                          QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "Lacking")});
}

std::vector<ShownRow> readyTabRows(const std::vector<library::ReadyRow>& ready,
                                   const GigsById& gigs, std::int64_t now) {
    std::vector<ShownRow> rows;
    for (const library::ReadyRow& gigReady : ready) {
        const auto found = gigs.find(gigReady.gigId);
        // A gig that is not in the map has no path or state to show, so its row is skipped.
        if (found == gigs.end()) {
            continue;
        }
        QStringList lacking;
        for (const library::LackedFile& file : gigReady.lacking) {
            lacking << lackedText(file);
        }
        // An empty list of lacked files is what makes a gig ready. Two lacked files give "lacks 2
        // files" here, with both names and their drives in the next column.
        const QString readyText =
            gigReady.lacking.empty()
                ? translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "ready"))
                : countedText(kContext,
                              QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "lacks 1 file"),
                              QT_TRANSLATE_N_NOOP("relinkor::ui::LibraryWindow", "lacks %n files"),
                              gigReady.lacking.size());
        rows.push_back(
            gigRowOf({pathText(found->second->path), readyText, lacking.join(QStringLiteral(", "))},
                     *found->second, now));
    }
    return rows;
}

} // namespace relinkor::ui
