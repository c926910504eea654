#include "ui/translation/CollectTexts.h"

#include "ui/translation/CountedText.h"

#include <QCoreApplication>
#include <algorithm>

namespace relinkor::ui {

namespace fs = std::filesystem;

namespace {

constexpr const char* kContext = "relinkor::ui::CollectTexts";

QString pathText(const fs::path& path) {
    return QString::fromStdString(path.u8string());
}

QString joined(const std::vector<std::string>& texts) {
    QStringList parts;
    for (const std::string& text : texts) {
        parts << QString::fromStdString(text);
    }
    return parts.join(QStringLiteral(", "));
}

QString joinedPaths(const std::vector<fs::path>& paths) {
    QStringList parts;
    for (const fs::path& path : paths) {
        parts << pathText(path);
    }
    return parts.join(QStringLiteral(", "));
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString fatNameFaultSentence(const FatNameCheck& check) {
    const QString detail = fromStd(check.detail);
    switch (check.fault) {
    case FatNameFault::None:
        return {};
    case FatNameFault::Character:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "FAT cannot hold the character \"%1\" in a name")
            .arg(detail);
    case FatNameFault::ControlCharacter:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "FAT cannot hold the control character %1 in a name")
            .arg(detail);
    case FatNameFault::DeviceName:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "%1 is a device name on FAT")
            .arg(detail);
    case FatNameFault::TrailingDotOrSpace:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "FAT cannot hold a name that ends in a dot or a space");
    case FatNameFault::NotShortName:
        return QCoreApplication::translate(
            "relinkor::ui::CollectTexts",
            "the disk takes only 8.3 names: 8 characters, a dot and 3 more");
    }
    return {};
}

QString sizeWords(std::uint64_t bytes) {
    // MB and KB stay as they are; only a size in bytes has a word.
    const std::string size = sizeText(bytes);
    if (size.find(' ') == std::string::npos || size.substr(size.find(' ')) != " bytes") {
        return fromStd(size);
    }
    return QCoreApplication::translate("relinkor::ui::CollectTexts", "%1 bytes").arg(bytes);
}

QString collectFileSentence(const CollectFile& file) {
    const QString name =
        file.kind == ItemKind::MidiSong
            ? QCoreApplication::translate("relinkor::ui::CollectTexts", "%1 (song)")
                  .arg(fromStd(file.name))
            : fromStd(file.name);
    switch (file.status) {
    case CollectStatus::ToCopy:
        return QCoreApplication::translate("relinkor::ui::CollectTexts", "%1: copy from %2")
            .arg(name, pathText(file.source));
    case CollectStatus::AlreadyThere:
        return QCoreApplication::translate("relinkor::ui::CollectTexts", "%1: already in %2")
            .arg(name, pathText(file.inTarget));
    case CollectStatus::ConflictInTarget:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "%1: conflict: %2 is there with other content; it is "
                                           "kept and nothing is copied over it")
            .arg(name, pathText(file.inTarget));
    case CollectStatus::ConflictingSources:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "%1: conflict: the drive folders hold copies that "
                                           "differ (%2); neither is copied")
            .arg(name, joinedPaths(file.sources));
    case CollectStatus::NotFound:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "%1: missing: in none of the drive folders (needed "
                                           "by %2)")
            .arg(name, joined(file.neededBy));
    case CollectStatus::NotAFileName:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "%1: not a file name (needed by %2)")
            .arg(name, joined(file.neededBy));
    case CollectStatus::Unreadable:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "%1: cannot be read: %2: %3")
            .arg(name, pathText(file.unreadable), fromStd(file.reason));
    case CollectStatus::LinksOutside:
        return QCoreApplication::translate(
                   "relinkor::ui::CollectTexts",
                   "%1: skipped: only symbolic links that lead out of their drive folders (%2)")
            .arg(name, joinedPaths(file.skippedLinks));
    case CollectStatus::NotForFat:
        return QCoreApplication::translate("relinkor::ui::CollectTexts",
                                           "%1: refused: %2 (needed by %3)")
            .arg(name, fatNameFaultSentence(file.fatName), joined(file.neededBy));
    }
    return {};
}

QStringList diskPlanSentences(const std::vector<PlannedDisk>& disks) {
    QStringList lines;
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const PlannedDisk& disk = disks[i];
        QStringList ranges;
        if (!disk.firstMemory.empty()) {
            ranges << (disk.firstMemory == disk.lastMemory
                           ? fromStd(disk.firstMemory)
                           : fromStd(disk.firstMemory) + QStringLiteral("\u2013") +
                                 fromStd(disk.lastMemory));
        }
        if (!disk.firstDiskLinkStyle.empty()) {
            // "DLS 1–40": the second number without its "DLS "
            const std::string& first = disk.firstDiskLinkStyle;
            const std::string& last = disk.lastDiskLinkStyle;
            ranges << (first == last ? fromStd(first)
                                     : fromStd(first) + QStringLiteral("\u2013") +
                                           fromStd(last.substr(last.find(' ') + 1)));
        }
        QString line =
            countedText(
                kContext,
                QT_TRANSLATE_NOOP("relinkor::ui::CollectTexts", "disk %1: %2, 1 file, %3"),
                QT_TRANSLATE_N_NOOP("relinkor::ui::CollectTexts", "disk %1: %2, %n files, %3"),
                disk.files.size())
                .arg(QString::number(i + 1), ranges.join(QStringLiteral(", ")),
                     sizeWords(disk.bytes));
        if (disk.tooLarge) {
            line += QCoreApplication::translate(
                "relinkor::ui::CollectTexts",
                " (more than one disk holds: it cannot play from one disk)");
        }
        lines << line;
    }
    return lines;
}

QStringList spaceSentences(const CollectPlan& plan) {
    QString line = QCoreApplication::translate("relinkor::ui::CollectTexts",
                                               "The files to copy need %1 in %2, and %3 is free")
                       .arg(sizeWords(plan.bytesNeeded), pathText(plan.request.into),
                            sizeWords(plan.space.freeBytes));
    if (plan.space.rootEntries) {
        const std::size_t entries = *plan.space.rootEntries;
        line += QCoreApplication::translate("relinkor::ui::CollectTexts",
                                            "; its root folder has %1 free entries of %2 and "
                                            "they take %3")
                    .arg(entries - std::min(entries, plan.space.rootEntriesTaken))
                    .arg(entries)
                    .arg(plan.entriesNeeded);
    }
    QStringList lines{line + QLatin1Char('.')};
    lines << QCoreApplication::translate("relinkor::ui::CollectTexts",
                                         "Plan of disks of %1 holding every file the memories "
                                         "need:")
                 .arg(sizeWords(plan.space.totalBytes));
    for (const QString& disk : diskPlanSentences(plan.disks)) {
        lines << QStringLiteral("  ") + disk;
    }
    return lines;
}

} // namespace relinkor::ui
