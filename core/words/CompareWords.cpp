/*
 * Holds the English texts of a compare in two tables, indexed by the value of CompareText and of
 * CompareCount, and looks them up for the callers. Placeholders are returned unfilled.
 * skipReasonOf() has no table, as its wording depends on both the reason and the field that was
 * skipped.
 */
#include "core/words/CompareWords.h"

#include "core/errors/Translatable.h"
#include "core/format/RecordFields.h"

#include <array>

namespace relinkor {

namespace {

// By CompareText.
constexpr std::array kCompareTexts{
    RELINKOR_TR_NOOP("relinkor::Compare", "The files are the same."),
    RELINKOR_TR_NOOP("relinkor::Compare", "styles %1, midis %2, equalizer %3"),
    RELINKOR_TR_NOOP("relinkor::Compare", ", performance names %1"),
    RELINKOR_TR_NOOP("relinkor::Compare", ", tempos %1"),
    RELINKOR_TR_NOOP("relinkor::Compare", "; lengths %1 and %2"),
    RELINKOR_TR_NOOP("relinkor::Compare", "bytes %1\u2013%2"),
    RELINKOR_TR_NOOP("relinkor::Compare", "%1 (signature)"),
    RELINKOR_TR_NOOP("relinkor::Compare", "record %1"),
    RELINKOR_TR_NOOP("relinkor::Compare", "bytes %1 to the end"),
    RELINKOR_TR_NOOP("relinkor::Compare", "%1 differ"),
    RELINKOR_TR_NOOP("relinkor::Compare", "Take over from %1, %2"),
};
// Guards the number of rows, not their order: two swapped rows still compile and give each other's
// text. An enumerator added behind TakeOverName also needs kCompareTextCount moved on to it.
static_assert(kCompareTexts.size() == kCompareTextCount, "kCompareTexts has a text a CompareText");

// By CompareCount.
constexpr std::array kCompareCounts{
    Counted{RELINKOR_TR_NOOP("relinkor::Compare", "1 memory differs (%1)"),
            RELINKOR_TR_N_NOOP("relinkor::Compare", "%n memories differ (%1)")},
    Counted{RELINKOR_TR_NOOP("relinkor::Compare", "1 other byte"),
            RELINKOR_TR_N_NOOP("relinkor::Compare", "%n other bytes")},
    Counted{RELINKOR_TR_NOOP("relinkor::Compare", "1 other byte differs"),
            RELINKOR_TR_N_NOOP("relinkor::Compare", "%n other bytes differ")},
};
static_assert(kCompareCounts.size() == kCompareCountCount,
              "kCompareCounts has a text a CompareCount");

} // namespace

const char* compareTextOf(CompareText text) {
    // at() throws std::out_of_range for a value with no row.
    return kCompareTexts.at(static_cast<std::size_t>(text));
}

Counted compareCountOf(CompareCount count) {
    return kCompareCounts.at(static_cast<std::size_t>(count));
}

const char* skipReasonOf(const TakeOverSkip& skip) {
    switch (skip.reason) {
    case SkipReason::NamesDiffer:
        // A Disk Link Style is told by the place of its field and is asked first; below, MidiLink
        // speaks of songs and all other fields of styles.
        if (fieldRow(skip.address.field).place == FieldPlace::DiskLinkStyle) {
            return RELINKOR_TR_NOOP("relinkor::Compare",
                                    "the two Disk Link Styles name other styles");
        }
        return skip.address.field == FieldId::MidiLink
                   ? RELINKOR_TR_NOOP("relinkor::Compare", "the two memories name other songs")
                   : RELINKOR_TR_NOOP("relinkor::Compare", "the two memories name other styles");
    case SkipReason::InternalStyle:
        return RELINKOR_TR_NOOP("relinkor::Compare", "its style is internal");
    case SkipReason::NoSong:
        return RELINKOR_TR_NOOP("relinkor::Compare", "it has no song");
    // Shares the closing return with a value outside the enum, so a text comes back in each case.
    case SkipReason::NotWritable:
        break;
    }
    return RELINKOR_TR_NOOP("relinkor::Compare",
                            "the other file's value is none the program writes");
}

} // namespace relinkor
