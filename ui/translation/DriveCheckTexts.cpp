// The drive check's facts in the user's language: the core's own words
// (core/words/DriveCheckWords), translated in their context and filled in.

#include "ui/translation/DriveCheckTexts.h"

#include "core/view/PrintableText.h"
#include "core/words/DriveCheckWords.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace relinkor::ui {

namespace fs = std::filesystem;

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate(kDriveCheckContext, text);
}

QString translated(CheckText text) {
    return translated(checkTextOf(text));
}

/// `counted` in the user's language for `count`.
QString translated(const Counted& counted, std::size_t count) {
    return countedText(kDriveCheckContext, counted, count);
}

QString paths(const std::vector<fs::path>& list) {
    QStringList texts;
    for (const fs::path& path : list) {
        texts << QString::fromStdString(path.u8string());
    }
    return texts.join(QStringLiteral(", "));
}

// Gives the value for one letter of Sentence::parts. 'd' names the drive of the link and 'k' gives
// its bare code; a letter without a case yields the reason.
QString detailPart(char part, const CheckedItem& item) {
    switch (part) {
    case 'p':
        return QString::fromStdString(item.found);
    case 'l':
        return paths(item.lookedIn);
    case 'c':
        return paths(item.candidates);
    case 'd':
        return driveText(item.reference.link);
    case 'k':
        return QString::number(item.reference.link);
    default:
        return QString::fromStdString(item.reason);
    }
}

/// "3 missing", "not checked (no folder for ZIP (ID5))", ...
QString resultCount(const KindSummary& summary, CheckResult result, std::size_t count) {
    switch (result) {
    case CheckResult::Found:
        return translated(CheckText::FoundCount).arg(count);
    // The unchecked drives are named along with the result. When the count equals all items used,
    // as 5 of 5, the number is dropped; 2 of 5 gives the 2 and the drives.
    case CheckResult::NotChecked: {
        QStringList drives;
        for (LinkCode code : summary.unchecked) {
            drives << driveText(code);
        }
        const QString joined = drives.join(QStringLiteral(", "));
        return count == summary.used ? translated(CheckText::AllNotChecked).arg(joined)
                                     : translated(CheckText::SomeNotChecked).arg(count).arg(joined);
    }
    default:
        return translated(CheckText::ResultCount).arg(count).arg(resultWord(result));
    }
}

} // namespace

QString resultWord(CheckResult result) {
    return translated(resultWordOf(result));
}

QString kindWord(ItemKind kind) {
    return translated(kindWordOf(kind));
}

QString resultDetail(const CheckedItem& item) {
    const Sentence sentence = detailOf(item.result);
    QString text = translated(sentence.text);
    // Each arg fills the lowest-numbered marker still left, so the letters must follow the order
    // of the markers. A result with no letters keeps its text unchanged.
    for (const char* part = sentence.parts; *part != '\0'; ++part) {
        text = text.arg(detailPart(*part, item));
    }
    return text;
}

QString checkSummaryText(const DriveCheckReport& report) {
    QStringList kinds;
    // Each kind gives its total used, then the count of each result, joined by commas; the kinds
    // are joined by semicolons.
    for (const KindSummary& summary : kindSummaries(report)) {
        QStringList parts{translated(CheckText::KindUsed)
                              .arg(translated(kindPluralOf(summary.kind)))
                              .arg(summary.used)};
        for (const auto& [result, count] : summary.counts) {
            parts << resultCount(summary, result, count);
        }
        kinds << parts.join(QStringLiteral(", "));
    }
    // Without a kind there is nothing to join, so a text of its own replaces an empty summary.
    if (kinds.isEmpty()) {
        return translated(CheckText::NoDriveUsed);
    }
    return kinds.join(QStringLiteral("; "));
}

QString folderCountText(LinkCode target, std::size_t folders) {
    if (folders == 0) {
        return translated(CheckText::NoFolder).arg(linkCodeText(target));
    }
    // countedText settles the folder count, then arg names the drive.
    return translated(folderCountOf(), folders).arg(linkCodeText(target));
}

QString shortfallSentence(const TargetShortfall& shortfall, LinkCode target, RelinkFiles files,
                          std::size_t shown) {
    const std::size_t count = shortfall.names.size();
    // The sentence counts every name, while the list stops at `shown`: with 5 names and `shown` 3
    // it says 5, lists three and ends in ", ..."; with exactly 3 names that ending is left out.
    const QString sentence = translated(shortfallOf(files == RelinkFiles::Styles), count);
    QStringList names;
    for (std::size_t at = 0; at < count && at < shown; ++at) {
        names << QString::fromStdString(printableText(shortfall.names[at]));
    }
    const QString listed =
        names.join(QStringLiteral(", ")) + (count > shown ? QStringLiteral(", ...") : QString());
    // One call fills both markers, so a "%2" in a file name is not taken for one.
    return sentence.arg(driveText(target), listed);
}

QString driveCountsText(const DriveCheckReport& report, LinkCode target) {
    const TargetCounts counts = targetCounts(report, target);
    // Without a folder the found and missing counts are left out, and the text is the one
    // folderCountText gives before a check.
    if (counts.folders == 0) {
        return folderCountText(target, 0);
    }
    return translated(CheckText::DriveCounts)
        .arg(folderCountText(target, counts.folders))
        .arg(counts.found)
        .arg(counts.missing);
}

} // namespace relinkor::ui
