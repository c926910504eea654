#pragma once
// Byte layout of a UPS file: every offset and width the program reads or
// writes, spelled once. The signature stands here; where the records and
// the Disk Link Style entries lie, and every field in them, stand in
// RecordFields.h (kFields).

#include "core/format/RecordFields.h"

#include <cstddef>
#include <string_view>

namespace relinkor::layout {

inline constexpr std::string_view kSignature = "USPrGMILHEAD";
inline constexpr std::size_t kSignatureOffset = 0;
inline constexpr std::size_t kSignatureSize = 12;

/// One past the last byte read: the end of record 191's song name.
inline constexpr std::size_t kMinimumFileSize = endOfFields(FieldPlace::Record);
static_assert(kMinimumFileSize == 89469);

/// The last byte any edit writes: record 191's style link.
inline constexpr std::size_t kLastWrittenOffset = fieldOffset(FieldId::StyleLink, kRecordCount - 1);
static_assert(kLastWrittenOffset == 89460);

} // namespace relinkor::layout
