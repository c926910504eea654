#pragma once
// The words of a compare of two UPS files and of a take-over: the summary,
// the byte regions and how many of their bytes differ, why a field is not
// taken over, and the take-over's name. The one table of these words; each is
// marked for the windows' translation in the context kCompareContext; the
// counts of memories and Disk Link Styles are core/words/CommonWords'.

#include "core/compare/ByteRegions.h"
#include "core/edit/TakeOver.h"
#include "core/text/Counted.h"

#include <cstddef>

namespace relinkor {

/// The context of the compare's words for their translation.
inline constexpr const char* kCompareContext = "relinkor::Compare";

/// The texts of a compare, each with its %1, %2, ...
enum class CompareText {
    Same,             // the files are the same
    FieldCounts,      // "styles %1, midis %2, equalizer %3"
    PerformanceNames, // ", performance names %1"
    Tempos,           // ", tempos %1"
    Lengths,          // "; lengths %1 and %2"
    Span,             // "bytes %1–%2": the first and the last offset
    Signature,        // "%1 (signature)": the span
    Record,           // "record %1": the memory
    Tail,             // "bytes %1 to the end": the first offset
    BytesDiffer,      // "%1 differ": the count, of a region that holds no field
    TakeOverName,     // "Take over from %1, %2": the other file, the memories
};
inline constexpr std::size_t kCompareTextCount =
    static_cast<std::size_t>(CompareText::TakeOverName) + 1;

const char* compareTextOf(CompareText text);

/// The counted texts of a compare.
enum class CompareCount {
    MemoriesDiffer,   // "1 memory differs (%1)": the fields' counts
    OtherBytes,       // "1 other byte"
    OtherBytesDiffer, // "1 other byte differs", of a record or a Disk Link Style
};
inline constexpr std::size_t kCompareCountCount =
    static_cast<std::size_t>(CompareCount::OtherBytesDiffer) + 1;

Counted compareCountOf(CompareCount count);

/// Why `skip` was not taken over: "the two memories name other styles", ...
const char* skipReasonOf(const TakeOverSkip& skip);

} // namespace relinkor
