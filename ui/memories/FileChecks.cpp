/*
 * Turns the results of a drive check into table cells and preview text. The report's items are
 * sorted by row into style and song lists, from which each row gets its two cells and its
 * missing-file mark. Separately, a relink's shortfall is worded as a clause that the caller can
 * add to its preview line. The folders for both come from the kept list, which counts as empty
 * when it cannot be read.
 */
#include "ui/memories/FileChecks.h"

#include "core/edit/RelinkShortfall.h"
#include "core/errors/Error.h"
#include "core/view/PrintableText.h"
#include "ui/settings/SongExtensions.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/DriveCheckTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <algorithm>

namespace relinkor::ui {

namespace {

/// The column's cell for the record: the result of its item of `kind`, or
/// nothing when it needs no such file.
ShownCell checkCell(const std::vector<const CheckedItem*>& items, bool checked) {
    // Stays empty when the record has no item of this kind.
    ShownCell cell;
    for (const CheckedItem* item : items) {
        cell.stored = checked ? resultWord(item->result) : resultWord(CheckResult::NotChecked);
    }
    cell.sortKey = cell.stored;
    return cell;
}

} // namespace

QStringList fileCheckTitles() {
    return {QCoreApplication::translate("relinkor::ui::FileChecks", "Style file"),
            QCoreApplication::translate("relinkor::ui::FileChecks", "Song file")};
}

DriveFolders keptDriveFolders(const std::optional<std::filesystem::path>& listFile) {
    if (!listFile) {
        return {};
    }
    try {
        return readDriveFolders(*listFile);
    } catch (const Error&) {
        return {};
    }
}

// An item finds its row by position alone, so the rows must still be in record order here, before
// any sorting or filtering. The lists hold pointers into the report's items, which must stay
// unchanged during the call.
void appendFileChecks(std::vector<ShownRow>& rows, const DriveCheckReport* report) {
    std::vector<std::vector<const CheckedItem*>> styles(rows.size());
    std::vector<std::vector<const CheckedItem*>> songs(rows.size());
    if (report != nullptr) {
        for (const CheckedItem& item : report->items) {
            if (item.reference.index >= rows.size()) {
                continue;
            }
            if (item.reference.kind == ItemKind::Style) {
                styles[item.reference.index].push_back(&item);
            } else if (item.reference.kind == ItemKind::MidiSong) {
                songs[item.reference.index].push_back(&item);
            }
        }
    }
    // Both cells are added to every row, even without a report, and in the order of
    // fileCheckTitles. Otherwise the cells would not line up with the titles.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].cells.push_back(checkCell(styles[row], report != nullptr));
        rows[row].cells.push_back(checkCell(songs[row], report != nullptr));
        for (const auto* item : styles[row]) {
            // The mark is only ever set, not cleared: a missing style file still counts when the
            // song file is found.
            rows[row].missingFile = rows[row].missingFile || isProblem(item->result);
        }
        for (const auto* item : songs[row]) {
            rows[row].missingFile = rows[row].missingFile || isProblem(item->result);
        }
    }
}

QString shortfallClause(const GlobalEdit& edit, const UpsData& data, const ReadDriveFolders& read) {
    const auto& folders = read.folders();
    const bool targetHasFolder =
        std::any_of(folders.begin(), folders.end(), [&](const ReadDriveFolders::Folder& folder) {
            return folder.drive.target == edit.newLinkCode();
        });
    // Any one of these ends the work before relinkShortfall is called: an equalizer edit, no file
    // bytes, or no folder kept for the target drive.
    if (edit.kind() == GlobalEdit::Kind::Equalizer || data.fileBytes.empty() || !targetHasFolder) {
        return {};
    }
    const TargetShortfall shortfall =
        relinkShortfall(edit, data.fileBytes, read, CheckOptions{keptSongExtensions()});
    const std::size_t count = shortfall.names.size();
    if (count == 0) {
        return {};
    }
    QStringList names;
    // Names at most two files, while the count in the text stays the full one: five lacking files
    // give two names and "...", two give both names without dots.
    for (std::size_t at = 0; at < count && at < 2; ++at) {
        names << QString::fromStdString(printableText(shortfall.names[at]));
    }
    if (count > 2) {
        names << QStringLiteral("...");
    }
    const QString clause =
        relinkFilesOf(edit) == RelinkFiles::Styles
            ? countedText("relinkor::ui::FileChecks",
                          QT_TRANSLATE_NOOP("relinkor::ui::FileChecks",
                                            "; 1 of their style files is not in the %1 folders "
                                            "(%2)"),
                          QT_TRANSLATE_N_NOOP("relinkor::ui::FileChecks",
                                              "; %n of their style files are not in the %1 "
                                              "folders (%2)"),
                          count)
            : countedText("relinkor::ui::FileChecks",
                          QT_TRANSLATE_NOOP("relinkor::ui::FileChecks",
                                            "; 1 of their song files is not in the %1 folders "
                                            "(%2)"),
                          QT_TRANSLATE_N_NOOP("relinkor::ui::FileChecks",
                                              "; %n of their song files are not in the %1 "
                                              "folders (%2)"),
                          count);
    // Both places are filled in one call, so a "%1" or "%2" inside a file name or the drive's text
    // is left as it is.
    return clause.arg(driveText(edit.newLinkCode()), names.join(QStringLiteral(", ")));
}

} // namespace relinkor::ui
