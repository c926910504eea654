#pragma once
// Byte layout of a UPS file: every offset and width the program reads or
// writes, spelled once. Record fields lie at their record-0 offset plus
// kRecordStride times the record index; Disk Link Style fields at their
// entry-0 offset plus kDiskLinkStyleStride times the entry index.

#include <cstddef>
#include <string_view>

namespace relinkor::layout {

inline constexpr std::string_view kSignature = "USPrGMILHEAD";
inline constexpr std::size_t kSignatureOffset = 0;
inline constexpr std::size_t kSignatureSize = 12;

inline constexpr std::size_t kNameSize = 8;

inline constexpr std::size_t kDiskLinkStyleCount = 111;
inline constexpr std::size_t kDiskLinkStyleStride = 12;
inline constexpr std::size_t kDiskLinkStyleLinkOffset = 609;
inline constexpr std::size_t kDiskLinkStyleNameOffset = 610;

inline constexpr std::size_t kRecordCount = 192;
inline constexpr std::size_t kRecordStride = 456;
inline constexpr std::size_t kLowFreqOffset = 2097;
inline constexpr std::size_t kLowGainOffset = 2098;
inline constexpr std::size_t kHighFreqOffset = 2099;
inline constexpr std::size_t kHighGainOffset = 2100;
inline constexpr std::size_t kTempoOffset = 2180;
inline constexpr std::size_t kStyleNameOffset = 2289;
inline constexpr std::size_t kPerformanceNameOffset = 2298;
inline constexpr std::size_t kMidiLinkOffset = 2363;
inline constexpr std::size_t kStyleLinkOffset = 2364;
inline constexpr std::size_t kSongNameOffset = 2365;

/// Offset of a record field of record `record`.
constexpr std::size_t recordField(std::size_t recordZeroOffset, std::size_t record) {
    return recordZeroOffset + kRecordStride * record;
}

/// Offset of a Disk Link Style field of entry `entry`.
constexpr std::size_t diskLinkStyleField(std::size_t entryZeroOffset, std::size_t entry) {
    return entryZeroOffset + kDiskLinkStyleStride * entry;
}

/// One past the last byte read: the end of record 191's song name.
inline constexpr std::size_t kMinimumFileSize =
    recordField(kSongNameOffset, kRecordCount - 1) + kNameSize;
static_assert(kMinimumFileSize == 89469);

/// The last byte any edit writes: record 191's style link.
inline constexpr std::size_t kLastWrittenOffset = recordField(kStyleLinkOffset, kRecordCount - 1);
static_assert(kLastWrittenOffset == 89460);

} // namespace relinkor::layout
