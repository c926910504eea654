/*
 * Compares two UPS files field by field, then counts the differing bytes that belong to no
 * compared field. compareUpsFilesAt reads the files and hands their bytes to compareUpsFiles,
 * which fills a list of field differences and a list of region counts; counts() later condenses
 * both into totals, and differenceLine words a single difference. comparedFields() is the shared
 * list that keeps the two passes apart: a byte it covers is reported as a field, any other as part
 * of a region.
 */
#include "core/compare/UpsCompare.h"

#include "core/compare/FieldGroups.h"
#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/view/CountedText.h"
#include "core/view/FieldText.h"
#include "core/view/MemoryColumns.h"
#include "core/view/PrintableText.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace relinkor {

namespace {

// Checks no bounds: the range must lie within both files, which is why compareUpsFiles refuses
// short ones before it compares anything.
bool sameBytes(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
               std::size_t offset, std::size_t width) {
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(offset),
                      a.begin() + static_cast<std::ptrdiff_t>(offset + width),
                      b.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The bytes 10 and 255 give "0A FF".
std::string hexBytes(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                     std::size_t width) {
    std::string text;
    for (std::size_t i = 0; i < width; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", bytes[offset + i]);
        text += (i == 0 ? "" : " ") + std::string(hex);
    }
    return text;
}

FieldDifference differenceOf(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                             const FieldAddress& address) {
    FieldDifference difference{address, false,
                               printableText(storedFieldText(a, address.field, address.index)),
                               printableText(storedFieldText(b, address.field, address.index))};
    // Different bytes can read as the same printable text. The line would then show two equal
    // values, so both sides switch to their raw bytes.
    if (difference.a == difference.b) {
        const std::size_t offset = fieldOffset(address.field, address.index);
        const std::size_t width = fieldRow(address.field).width;
        difference.inHex = true;
        difference.a = hexBytes(a, offset, width);
        difference.b = hexBytes(b, offset, width);
    }
    return difference;
}

void compareFieldsOf(FieldPlace place, const std::vector<std::uint8_t>& a,
                     const std::vector<std::uint8_t>& b, std::vector<FieldDifference>& out) {
    // The index is the outer loop, so the differences of one memory or entry stand together in
    // `out`, in the order of comparedFields().
    for (std::size_t index = 0; index < placeCount(place); ++index) {
        for (const FieldId id : comparedFields()) {
            const FieldRow& row = fieldRow(id);
            if (row.place == place && !sameBytes(a, b, fieldOffset(id, index), row.width)) {
                out.push_back(differenceOf(a, b, {id, index}));
            }
        }
    }
}

/// Differing bytes of `region` that no field names; beyond the shorter
/// file, every byte of the longer one.
std::size_t otherBytesDiffering(const std::vector<std::uint8_t>& a,
                                const std::vector<std::uint8_t>& b, const ByteRegion& region) {
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t count = 0;
    for (std::size_t offset = region.first; offset < region.end; ++offset) {
        // No byte of the shorter file is left to compare, so the rest of the region is added at
        // once. With 100 common bytes and a region from 90 to 120, offsets 90 to 99 are compared
        // and 20 is added at offset 100.
        if (offset >= common) {
            count += region.end - offset;
            break;
        }
        // A byte inside a compared field has already been reported by compareFieldsOf; counting it
        // here would report it twice.
        if (a[offset] != b[offset] && !fieldAt(offset, comparedFields())) {
            ++count;
        }
    }
    return count;
}

} // namespace

const std::vector<FieldId>& comparedFields() {
    // Built on the first call and kept, since otherBytesDiffering asks for it at each differing
    // byte. Columns of width 0 have no bytes to compare and are left out.
    static const std::vector<FieldId> fields = [] {
        std::vector<FieldId> list;
        for (const FieldColumns columns :
             {FieldColumns(kMemoryColumns), FieldColumns(kDiskLinkStyleColumns)}) {
            for (const FieldColumn& column : columns) {
                if (fieldRow(column.field).width > 0) {
                    list.push_back(column.field);
                }
            }
        }
        return list;
    }();
    return fields;
}

UpsComparison compareUpsFiles(const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b) {
    if (a.size() < layout::kMinimumFileSize || b.size() < layout::kMinimumFileSize) {
        throw std::invalid_argument("a compare needs two complete UPS files");
    }
    UpsComparison comparison;
    comparison.lengthA = a.size();
    comparison.lengthB = b.size();
    // Records go before Disk Link Styles, which fixes the order of the differences in the result.
    compareFieldsOf(FieldPlace::Record, a, b, comparison.fields);
    compareFieldsOf(FieldPlace::DiskLinkStyle, a, b, comparison.fields);
    for (const ByteRegion& region : byteRegions(std::max(a.size(), b.size()))) {
        if (const std::size_t count = otherBytesDiffering(a, b, region); count > 0) {
            comparison.regions.push_back({region, count});
        }
    }
    return comparison;
}

CompareCounts UpsComparison::counts() const {
    CompareCounts counts;
    std::set<std::size_t> memories;
    std::set<std::size_t> entries;
    std::set<std::pair<FieldGroup, std::size_t>> grouped; // (group, record)
    for (const FieldDifference& difference : fields) {
        const FieldGroup group = fieldGroupOf(difference.address.field);
        const std::size_t index = difference.address.index;
        // Entries and records are both numbered from 0, so an entry's index must not get into the
        // set of memories.
        if (group == FieldGroup::DiskLinkStyles) {
            entries.insert(index);
            continue;
        }
        memories.insert(index);
        // Counts a memory once per group: when both the style name and the style link of record 5
        // differ, styles rises by 1, not 2. If its tempo differs too, tempos also rises by 1,
        // while memories still counts the record once.
        if (!grouped.insert({group, index}).second) {
            continue;
        }
        switch (group) {
        case FieldGroup::Styles:
            ++counts.styles;
            break;
        case FieldGroup::Midis:
            ++counts.midis;
            break;
        case FieldGroup::Equalizer:
            ++counts.equalizer;
            break;
        case FieldGroup::Performance:
            ++counts.performances;
            break;
        case FieldGroup::Tempo:
            ++counts.tempos;
            break;
        case FieldGroup::DiskLinkStyles:
            break;
        }
    }
    counts.memories = memories.size();
    counts.diskLinkStyles = entries.size();
    for (const RegionDifference& region : regions) {
        counts.otherBytes += region.count;
    }
    return counts;
}

// info() returns something that tests true on failure, so a file that cannot be looked up makes
// the answer false.
bool namesSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    files::FileInfo infoA;
    files::FileInfo infoB;
    return !files::fileSystem().info(a, infoA) && !files::fileSystem().info(b, infoB) &&
           infoA.sameFileAs(infoB);
}

FileComparison compareUpsFilesAt(const std::filesystem::path& a, const std::filesystem::path& b,
                                 std::chrono::milliseconds lockWait) {
    FileComparison result;
    result.a = readWholeUpsFile(a, lockWait);
    // When both paths lead to one file, it is read once, and `b` and `comparison` stay as they
    // were made; callers have to look at sameFile first.
    if (namesSameFile(a, b)) {
        result.sameFile = true;
        return result;
    }
    result.b = readWholeUpsFile(b, lockWait);
    result.comparison = compareUpsFiles(result.a, result.b);
    return result;
}

std::string compareHolderText(const FieldAddress& address) {
    if (fieldRow(address.field).place == FieldPlace::Record) {
        return holderText(address);
    }
    // Indexes count from 0 and the shown number from 1: index 0 is "DLS 1".
    return "DLS " + std::to_string(address.index + 1);
}

// Hexadecimal values contain spaces themselves, so a bar marks where the first ends: "0A FF | 0A
// FE".
std::string differenceLine(const FieldDifference& difference) {
    return compareHolderText(difference.address) + ' ' +
           std::string(fieldRow(difference.address.field).phrase) + ' ' + difference.a +
           (difference.inHex ? " | " : " ") + difference.b;
}

} // namespace relinkor
