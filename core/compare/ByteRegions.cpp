/*
 * Cuts the span of two compared files into adjoining half-open ranges, built front to back so that
 * each starts where the one before it ended. Only the last range depends on `length`; the others
 * come from the fixed layout.
 */
#include "core/compare/ByteRegions.h"

#include "core/format/RecordFields.h"
#include "core/format/UpsLayout.h"
#include "core/view/GroupLabels.h"

#include <algorithm>

namespace relinkor {

namespace L = layout;

std::vector<ByteRegion> byteRegions(std::size_t length) {
    const std::size_t entriesEnd =
        L::diskLinkStyleField(L::kFirstDiskLinkStyleOffset, L::kDiskLinkStyleCount);
    std::vector<ByteRegion> regions;
    regions.push_back({RegionKind::Signature, L::kSignatureOffset, L::kSignatureSize, 0});
    regions.push_back({RegionKind::Gap, L::kSignatureSize, L::kFirstDiskLinkStyleOffset, 0});
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        const std::size_t first = L::diskLinkStyleField(L::kFirstDiskLinkStyleOffset, k);
        regions.push_back({RegionKind::DiskLinkStyle, first, first + L::kDiskLinkStyleStride, k});
    }
    regions.push_back({RegionKind::Gap, entriesEnd, L::kFirstRecordOffset, 0});
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        const std::size_t first = L::recordField(L::kFirstRecordOffset, r);
        // A full stride from the last record's first byte could run into the tail, so its end is
        // held at kMinimumFileSize.
        regions.push_back({RegionKind::Record, first,
                           std::min(first + L::kRecordStride, L::kMinimumFileSize), r});
    }
    // Empty (first equals end) when the longer file has just the minimum size.
    regions.push_back(
        {RegionKind::Tail, L::kMinimumFileSize, std::max(length, L::kMinimumFileSize), 0});
    return regions;
}

} // namespace relinkor
