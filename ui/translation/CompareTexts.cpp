// The compare's facts in the user's language: the core's own words
// (core/words/CompareWords), translated in their context and filled in.

#include "ui/translation/CompareTexts.h"

#include "core/format/CommonWords.h"
#include "core/view/GroupLabels.h"
#include "core/words/CompareWords.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/FieldTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <set>

namespace relinkor::ui {

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate(kCompareContext, text);
}

QString translated(CompareText text) {
    return translated(compareTextOf(text));
}

/// The counted text `count` in the user's language for `number`.
QString counted(CompareCount count, std::size_t number) {
    return countedText(kCompareContext, compareCountOf(count), number);
}

QString regionName(const ByteRegion& region) {
    // A region's end is one past its last byte, so first 0 and end 12 read as 0 to 11.
    const QString span = translated(CompareText::Span).arg(region.first).arg(region.end - 1);
    switch (region.kind) {
    case RegionKind::Signature:
        return translated(CompareText::Signature).arg(span);
    case RegionKind::Gap:
        return span;
    case RegionKind::DiskLinkStyle:
        // This text is looked up in kWordsContext, not kCompareContext. The index counts from 0,
        // the text from 1.
        return QCoreApplication::translate(kWordsContext, diskLinkStyleNumbered())
            .arg(region.index + 1);
    case RegionKind::Record:
        // at throws for an index past the labels instead of reading beyond them.
        return translated(CompareText::Record)
            .arg(QString::fromStdString(groupLabels().at(region.index)));
    // The tail leaves the switch and is named by its first byte alone. Without a default, a
    // compiler can warn when a new RegionKind has no case.
    case RegionKind::Tail:
        break;
    }
    return translated(CompareText::Tail).arg(region.first);
}

} // namespace

QString compareSummaryText(const UpsComparison& comparison) {
    if (comparison.same()) {
        return translated(CompareText::Same);
    }
    const CompareCounts c = comparison.counts();
    // The styles, midis and equalizer counts are given even at 0; performance names and tempos
    // join them only when some differ.
    QString fields =
        translated(CompareText::FieldCounts).arg(c.styles).arg(c.midis).arg(c.equalizer);
    if (c.performances > 0) {
        fields += translated(CompareText::PerformanceNames).arg(c.performances);
    }
    if (c.tempos > 0) {
        fields += translated(CompareText::Tempos).arg(c.tempos);
    }
    // countedText settles the memory count first, then arg places the field counts in the marker
    // that remains.
    QString text = counted(CompareCount::MemoriesDiffer, c.memories).arg(fields) +
                   QStringLiteral("; ") +
                   countedText(kWordsContext, diskLinkStylesCount(), c.diskLinkStyles) +
                   QStringLiteral("; ") + counted(CompareCount::OtherBytes, c.otherBytes);
    if (comparison.lengthA != comparison.lengthB) {
        text += translated(CompareText::Lengths).arg(comparison.lengthA).arg(comparison.lengthB);
    }
    return text;
}

QString regionDifferenceSentence(const RegionDifference& difference) {
    const RegionKind kind = difference.region.kind;
    // Only regions that hold fields speak of "other" bytes; for the signature, a gap or the tail a
    // plain count of bytes serves.
    const bool holdsFields = kind == RegionKind::Record || kind == RegionKind::DiskLinkStyle;
    const QString count = holdsFields ? counted(CompareCount::OtherBytesDiffer, difference.count)
                                      : translated(CompareText::BytesDiffer).arg(difference.count);
    return regionName(difference.region) + QStringLiteral(": ") + count;
}

QString skipSentence(const TakeOverSkip& skip) {
    return holderText(skip.address) + QLatin1Char(' ') + fieldPhrase(skip.address.field) +
           QStringLiteral(": ") + translated(skipReasonOf(skip));
}

QString takeOverNameText(const std::string& sourceName, const std::vector<FieldChange>& fields) {
    // Sets, because one record may have several changed fields: changes to records 4, 4 and 7
    // count as 2 memories. Records and Disk Link Style entries are kept apart, since the same
    // index can occur in both.
    std::set<std::size_t> records;
    std::set<std::size_t> entries;
    for (const FieldChange& field : fields) {
        (fieldRow(field.address.field).place == FieldPlace::Record ? records : entries)
            .insert(field.address.index);
    }
    // One arg call fills both markers, so a source file named "gig%2.ups" keeps its name. The
    // memory count stands even at 0.
    QString name = translated(CompareText::TakeOverName)
                       .arg(QString::fromStdString(sourceName),
                            countedText(kWordsContext, memoriesCount(), records.size()));
    if (!entries.empty()) {
        name += QStringLiteral(", ") +
                countedText(kWordsContext, diskLinkStylesCount(), entries.size());
    }
    return name;
}

} // namespace relinkor::ui
