#include "ui/translation/DriveCheckTexts.h"

#include "core/view/PrintableText.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace relinkor::ui {

namespace fs = std::filesystem;

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("relinkor::ui::DriveCheckTexts", text);
}

QString paths(const std::vector<fs::path>& list) {
    QStringList texts;
    for (const fs::path& path : list) {
        texts << QString::fromStdString(path.u8string());
    }
    return texts.join(QStringLiteral(", "));
}

QString kindPlural(ItemKind kind) {
    switch (kind) {
    case ItemKind::Style:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "Styles"));
    case ItemKind::DiskLinkStyle:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "Disk Link Styles"));
    case ItemKind::MidiSong:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "Midi songs"));
    }
    return {};
}

/// "3 missing", "not checked (no folder for ZIP (ID5))", ...
QString resultCount(const KindSummary& summary, CheckResult result, std::size_t count) {
    switch (result) {
    case CheckResult::Found:
        return QCoreApplication::translate("relinkor::ui::DriveCheckTexts", "%1 found").arg(count);
    case CheckResult::NotChecked: {
        QStringList drives;
        for (LinkCode code : summary.unchecked) {
            drives << driveText(code);
        }
        const QString joined = drives.join(QStringLiteral(", "));
        return count == summary.used
                   ? QCoreApplication::translate("relinkor::ui::DriveCheckTexts",
                                                 "not checked (no folder for %1)")
                         .arg(joined)
                   : QCoreApplication::translate("relinkor::ui::DriveCheckTexts",
                                                 "%1 not checked (no folder for %2)")
                         .arg(count)
                         .arg(joined);
    }
    default:
        return QCoreApplication::translate("relinkor::ui::DriveCheckTexts", "%1 %2")
            .arg(count)
            .arg(resultWord(result));
    }
}

} // namespace

QString resultWord(CheckResult result) {
    switch (result) {
    case CheckResult::Found:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "found"));
    case CheckResult::Missing:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "missing"));
    case CheckResult::Ambiguous:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "ambiguous"));
    case CheckResult::NotChecked:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "not checked"));
    case CheckResult::FolderUnreadable:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "folder unreadable"));
    case CheckResult::FolderEmpty:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "folder empty"));
    case CheckResult::NoSuchDrive:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "no such drive"));
    case CheckResult::NotAFileName:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "not a file name"));
    }
    return {};
}

QString kindWord(ItemKind kind) {
    switch (kind) {
    case ItemKind::Style:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "Style"));
    case ItemKind::DiskLinkStyle:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "Disk Link Style"));
    case ItemKind::MidiSong:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "Midi song"));
    }
    return {};
}

QString resultDetail(const CheckedItem& item) {
    switch (item.result) {
    case CheckResult::Found:
        return QString::fromStdString(item.found);
    case CheckResult::Missing:
        return QCoreApplication::translate("relinkor::ui::DriveCheckTexts", "looked in %1")
            .arg(paths(item.lookedIn));
    case CheckResult::Ambiguous:
        return QCoreApplication::translate("relinkor::ui::DriveCheckTexts", "matches %1")
            .arg(paths(item.candidates));
    case CheckResult::NotChecked:
        return QCoreApplication::translate("relinkor::ui::DriveCheckTexts", "no folder for %1")
            .arg(driveText(item.reference.link));
    case CheckResult::FolderUnreadable:
        return QString::fromStdString(item.reason);
    case CheckResult::FolderEmpty:
        return QCoreApplication::translate("relinkor::ui::DriveCheckTexts",
                                           "%1 holds no file: is the disk inserted?")
            .arg(paths(item.lookedIn));
    case CheckResult::NoSuchDrive:
        return QCoreApplication::translate("relinkor::ui::DriveCheckTexts",
                                           "link code %1 is none of the drives")
            .arg(item.reference.link);
    case CheckResult::NotAFileName:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts",
                                            "the name holds \"/\", a backslash or NUL, or is "
                                            "empty"));
    }
    return {};
}

QString checkSummaryText(const DriveCheckReport& report) {
    QStringList kinds;
    for (const KindSummary& summary : kindSummaries(report)) {
        QStringList parts{
            QCoreApplication::translate("relinkor::ui::DriveCheckTexts", "%1: %2 used")
                .arg(kindPlural(summary.kind))
                .arg(summary.used)};
        for (const auto& [result, count] : summary.counts) {
            parts << resultCount(summary, result, count);
        }
        kinds << parts.join(QStringLiteral(", "));
    }
    if (kinds.isEmpty()) {
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts",
                                            "No memory uses a style or song from a drive."));
    }
    return kinds.join(QStringLiteral("; "));
}

QString folderCountText(LinkCode target, std::size_t folders) {
    if (folders == 0) {
        return QCoreApplication::translate("relinkor::ui::DriveCheckTexts", "%1: no folder")
            .arg(linkCodeText(target));
    }
    return countedText("relinkor::ui::DriveCheckTexts",
                       QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts", "%1: 1 folder"),
                       QT_TRANSLATE_N_NOOP("relinkor::ui::DriveCheckTexts", "%1: %n folders"),
                       folders)
        .arg(linkCodeText(target));
}

QString shortfallSentence(const TargetShortfall& shortfall, LinkCode target, RelinkFiles files,
                          std::size_t shown) {
    const std::size_t count = shortfall.names.size();
    const QString sentence =
        files == RelinkFiles::Styles
            ? countedText("relinkor::ui::DriveCheckTexts",
                          QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts",
                                            "1 style file is not in the %1 folders: %2"),
                          QT_TRANSLATE_N_NOOP("relinkor::ui::DriveCheckTexts",
                                              "%n style files are not in the %1 folders: %2"),
                          count)
            : countedText("relinkor::ui::DriveCheckTexts",
                          QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckTexts",
                                            "1 song file is not in the %1 folders: %2"),
                          QT_TRANSLATE_N_NOOP("relinkor::ui::DriveCheckTexts",
                                              "%n song files are not in the %1 folders: %2"),
                          count);
    QStringList names;
    for (std::size_t at = 0; at < count && at < shown; ++at) {
        names << QString::fromStdString(printableText(shortfall.names[at]));
    }
    const QString listed =
        names.join(QStringLiteral(", ")) + (count > shown ? QStringLiteral(", ...") : QString());
    return sentence.arg(driveText(target), listed);
}

QString driveCountsText(const DriveCheckReport& report, LinkCode target) {
    const TargetCounts counts = targetCounts(report, target);
    if (counts.folders == 0) {
        return folderCountText(target, 0);
    }
    return QCoreApplication::translate("relinkor::ui::DriveCheckTexts", "%1, %2 found, %3 missing")
        .arg(folderCountText(target, counts.folders))
        .arg(counts.found)
        .arg(counts.missing);
}

} // namespace relinkor::ui
