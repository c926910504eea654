/*
 * Builds the sentences about copying files to a target: one line a file, and the space and disks
 * the copy needs. Each text is a template looked up for translation, then filled with names, paths
 * and sizes. For a file, its status picks the template and a string of letters, and partOf turns
 * each letter into a value. For space, spaceSentences writes the need and appends the lines of
 * diskPlanSentences; both write sizes through sizeWords.
 */
#include "ui/translation/CollectTexts.h"

#include "core/words/CollectWords.h"
#include "core/words/SpaceText.h"
#include "core/words/SpaceWords.h"
#include "ui/translation/CountedText.h"

#include <QCoreApplication>
#include <algorithm>

namespace relinkor::ui {

namespace fs = std::filesystem;

namespace {

QString pathText(const fs::path& path) {
    // u8string gives UTF-8, the encoding fromStdString reads.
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

QString spaceWord(SpaceWord word) {
    return QCoreApplication::translate(kCollectContext, spaceWordOf(word));
}

} // namespace

QString fatNameFaultSentence(const FatNameCheck& check);

namespace {

// Gives the value for one letter of Sentence::parts. A letter without a case of its own yields the
// reason, so a new letter needs a case here.
QString partOf(char part, const CollectFile& file) {
    switch (part) {
    case 'n':
        return file.kind == ItemKind::MidiSong
                   ? QCoreApplication::translate(kCollectContext, songNameOf())
                         .arg(fromStd(file.name))
                   : fromStd(file.name);
    case 's':
        return pathText(file.source);
    case 't':
        return pathText(file.inTarget);
    case 'S':
        return joinedPaths(file.sources);
    case 'b':
        return joined(file.neededBy);
    case 'u':
        return pathText(file.unreadable);
    case 'l':
        return joinedPaths(file.skippedLinks);
    case 'f':
        return fatNameFaultSentence(file.fatName);
    default:
        return fromStd(file.reason);
    }
}

} // namespace

QString fatNameFaultSentence(const FatNameCheck& check) {
    return QCoreApplication::translate(kCollectContext, fatNameFaultOf(check.fault))
        .arg(fromStd(check.detail));
}

QString sizeWords(std::uint64_t bytes) {
    // MB and KB stay as they are; only a size in bytes has a word.
    if (bytes >= kKilobyte) {
        return fromStd(sizeText(bytes));
    }
    return QCoreApplication::translate(kCollectContext, spaceWordOf(SpaceWord::Bytes)).arg(bytes);
}

QString collectFileSentence(const CollectFile& file) {
    const Sentence sentence = collectLineOf(file.status);
    QStringList parts;
    // The letters stand in the order of the markers: the first fills %1, the second %2.
    for (const char* part = sentence.parts; *part != '\0'; ++part) {
        parts << partOf(*part, file);
    }
    QString text = QCoreApplication::translate(kCollectContext, sentence.text);
    // All values go in with one arg call, so a "%1" inside a path is left as it is. The default
    // reads parts[2], so each status must name two or three parts.
    switch (parts.size()) {
    case 2:
        return text.arg(parts[0], parts[1]);
    default:
        return text.arg(parts[0], parts[1], parts[2]);
    }
}

QStringList diskPlanSentences(const std::vector<PlannedDisk>& disks) {
    QStringList lines;
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const PlannedDisk& disk = disks[i];
        // countedText settles the file count first; the disk number, ranges and size then fill the
        // markers left.
        QString line =
            countedText(kCollectContext, diskLineCount(), disk.files.size())
                .arg(QString::number(i + 1), fromStd(diskRangesText(disk)), sizeWords(disk.bytes));
        if (disk.tooLarge) {
            line += spaceWord(SpaceWord::TooLarge);
        }
        lines << line;
    }
    return lines;
}

QStringList spaceSentences(const CollectPlan& plan) {
    QString line = spaceWord(SpaceWord::Needed)
                       .arg(sizeWords(plan.bytesNeeded), pathText(plan.request.into),
                            sizeWords(plan.space.freeBytes));
    if (plan.space.rootEntries) {
        const std::size_t entries = *plan.space.rootEntries;
        // The counts are unsigned, so std::min keeps the free entries at 0 when more are taken
        // than exist: 112 entries with 120 taken give 0, not a wrapped number.
        line += spaceWord(SpaceWord::RootEntries)
                    .arg(entries - std::min(entries, plan.space.rootEntriesTaken))
                    .arg(entries)
                    .arg(plan.entriesNeeded);
    }
    // The full stop comes last because the root entry clause, when known, belongs to the same
    // sentence.
    QStringList lines{line + QLatin1Char('.')};
    lines << spaceWord(SpaceWord::PlanHead).arg(sizeWords(plan.space.totalBytes));
    for (const QString& disk : diskPlanSentences(plan.disks)) {
        lines << QStringLiteral("  ") + disk;
    }
    return lines;
}

} // namespace relinkor::ui
