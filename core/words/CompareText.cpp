/*
 * Builds finished English strings from the results of a compare and of a take-over. The texts come
 * from compareTextOf(), compareCountOf() and the common words; in a counted text countedEnglish()
 * fills %n first, then filledIn() the numbered placeholders. regionDifferenceText() builds on
 * regionText(), and the second takeOverName() turns byte patches into fields and hands them to the
 * first. The functions keep no state.
 */
#include "core/words/CompareText.h"

#include "core/format/CommonWords.h"
#include "core/format/RecordFields.h"
#include "core/text/FilledIn.h"
#include "core/view/FieldText.h"
#include "core/view/GroupLabels.h"
#include "core/words/CompareWords.h"

#include <set>

namespace relinkor {

namespace {

std::string filled(CompareText text, const std::vector<std::string>& values) {
    return filledIn(compareTextOf(text), values);
}

std::string counted(CompareCount count, std::size_t number) {
    return countedEnglish(compareCountOf(count), number);
}

std::string number(std::size_t value) {
    return std::to_string(value);
}

} // namespace

std::string compareSummary(const UpsComparison& comparison) {
    // Without this return, equal files would read as a row of zero counts.
    if (comparison.same()) {
        return compareTextOf(CompareText::Same);
    }
    const CompareCounts c = comparison.counts();
    std::string fields =
        filled(CompareText::FieldCounts, {number(c.styles), number(c.midis), number(c.equalizer)});
    // Performance names and tempos are named only when some differ; the three counts above stand
    // even at 0.
    if (c.performances > 0) {
        fields += filled(CompareText::PerformanceNames, {number(c.performances)});
    }
    if (c.tempos > 0) {
        fields += filled(CompareText::Tempos, {number(c.tempos)});
    }
    // counted() leaves %1 in place, so 3 memories give "3 memories differ (%1)", and filledIn()
    // then puts the field counts between the brackets.
    std::string text = filledIn(counted(CompareCount::MemoriesDiffer, c.memories), {fields}) +
                       "; " + countedEnglish(diskLinkStylesCount(), c.diskLinkStyles) + "; " +
                       counted(CompareCount::OtherBytes, c.otherBytes);
    if (comparison.lengthA != comparison.lengthB) {
        text +=
            filled(CompareText::Lengths, {number(comparison.lengthA), number(comparison.lengthB)});
    }
    return text;
}

std::string regionText(const ByteRegion& region) {
    const auto span = [&region] {
        // region.end lies one past the last byte: first 0 and end 12 read as bytes 0 to 11. The
        // region must hold a byte for end - 1 to be its last offset.
        return filled(CompareText::Span, {number(region.first), number(region.end - 1)});
    };
    switch (region.kind) {
    case RegionKind::Signature:
        return filled(CompareText::Signature, {span()});
    case RegionKind::Gap:
        return span();
    case RegionKind::DiskLinkStyle:
        return filledIn(diskLinkStyleNumbered(), {number(region.index + 1)});
    case RegionKind::Record:
        return filled(CompareText::Record, {groupLabels().at(region.index)});
    case RegionKind::Tail:
        break;
    }
    return filled(CompareText::Tail, {number(region.first)});
}

std::string regionDifferenceText(const RegionDifference& difference) {
    const RegionKind kind = difference.region.kind;
    const bool holdsFields = kind == RegionKind::Record || kind == RegionKind::DiskLinkStyle;
    return regionText(difference.region) + ": " +
           (holdsFields ? counted(CompareCount::OtherBytesDiffer, difference.count)
                        : filled(CompareText::BytesDiffer, {number(difference.count)}));
}

std::string skipText(const TakeOverSkip& skip) {
    return holderText(skip.address) + ' ' + std::string(fieldRow(skip.address.field).phrase) +
           ": " + skipReasonOf(skip);
}

std::string takeOverName(const std::string& sourceName, const std::vector<FieldChange>& fields) {
    // Sets, since several changed fields can share one memory: a style and a song changed at index
    // 4 count as one memory.
    std::set<std::size_t> records;
    std::set<std::size_t> entries;
    for (const FieldChange& field : fields) {
        (fieldRow(field.address.field).place == FieldPlace::Record ? records : entries)
            .insert(field.address.index);
    }
    std::string name = filled(CompareText::TakeOverName,
                              {sourceName, countedEnglish(memoriesCount(), records.size())});
    if (!entries.empty()) {
        name += ", " + countedEnglish(diskLinkStylesCount(), entries.size());
    }
    return name;
}

std::string takeOverName(const std::string& sourceName, const std::vector<std::uint8_t>& a,
                         const std::vector<BytePatch>& patches) {
    return takeOverName(sourceName, changedFields(a, patches));
}

} // namespace relinkor
