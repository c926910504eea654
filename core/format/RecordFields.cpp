/*
 * Finds which field of which record or entry holds a given byte, using the offsets, strides and
 * widths of the field table.
 */
#include "core/format/RecordFields.h"

namespace relinkor {

namespace {

std::size_t firstOffset(FieldPlace place) {
    return place == FieldPlace::Record ? layout::kFirstRecordOffset
                                       : layout::kFirstDiskLinkStyleOffset;
}

std::size_t stride(FieldPlace place) {
    return place == FieldPlace::Record ? layout::kRecordStride : layout::kDiskLinkStyleStride;
}

} // namespace

std::optional<FieldAddress> fieldAt(std::size_t offset, const std::vector<FieldId>& fields) {
    for (const FieldId id : fields) {
        const FieldRow& row = fieldRow(id);
        const std::size_t start = firstOffset(row.place) + row.distance;
        // Labels own no bytes, and an offset before the start would wrap around in the unsigned
        // subtraction below.
        if (row.width == 0 || offset < start) {
            continue;
        }
        // For Style, start is 2097 + 192 = 2289; offset 2747 is 458 past it, so index 1, byte 2 of
        // 8.
        const std::size_t index = (offset - start) / stride(row.place);
        const std::size_t within = (offset - start) % stride(row.place);
        if (index < placeCount(row.place) && within < row.width) {
            return FieldAddress{id, index};
        }
    }
    return std::nullopt;
}

} // namespace relinkor
