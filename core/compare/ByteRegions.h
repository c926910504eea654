#pragma once
// The fixed regions in which a compare counts the bytes no field names: the
// signature, the bytes before the Disk Link Styles, each Disk Link Style
// entry, the bytes between the entries and the records, each record, and
// everything after the last record.
//
// The format places a record's fields from its low-frequency byte and does
// not say where a record begins; here record r is the 456 bytes from its
// low-frequency byte on, and the last record ends with its song name, the
// last byte any field names (89,468). An entry is the 12 bytes from its link
// byte on, of which the last three no field names.

#include <cstddef>
#include <string>
#include <vector>

namespace relinkor {

enum class RegionKind { Signature, Gap, DiskLinkStyle, Record, Tail };

struct ByteRegion {
    RegionKind kind;
    std::size_t first; // the first offset
    std::size_t end;   // one past the last offset; for the tail, the longer file's length
    std::size_t index; // the record or entry, for those kinds
};

/// Every region of two files the longer of which holds `length` bytes (at
/// least a complete UPS file), in file order; together they cover each byte
/// once.
std::vector<ByteRegion> byteRegions(std::size_t length);

} // namespace relinkor
