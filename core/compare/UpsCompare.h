#pragma once
// Two UPS files compared memory by memory: every field the program knows,
// as raw bytes, and every other byte, counted region by region. The files
// are the same only when every byte is.

#include "core/compare/ByteRegions.h"
#include "core/format/RecordFields.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace relinkor {

/// One field whose bytes differ between the two files.
struct FieldDifference {
    FieldAddress address;
    bool inHex = false; // the values are the bytes, as the texts read the same
    std::string a;      // the value in A as the program shows it; its bytes in hex where
    std::string b;      // the two values read the same as text ("50 4F 50 31 00 20 20 20")
};

/// The bytes of one region that no field names and that differ.
struct RegionDifference {
    ByteRegion region;
    std::size_t count;
};

/// How many memories differ, and in which groups of fields.
struct CompareCounts {
    std::size_t memories = 0;
    std::size_t styles = 0;       // style name or style link
    std::size_t midis = 0;        // song name or midi link
    std::size_t equalizer = 0;    // any of the four bands
    std::size_t performances = 0; // performance name
    std::size_t tempos = 0;
    std::size_t diskLinkStyles = 0;
    std::size_t otherBytes = 0; // bytes no field names, the longer file's extra bytes included
};

struct UpsComparison {
    std::vector<FieldDifference> fields;   // record by record, then entry by entry
    std::vector<RegionDifference> regions; // only regions with a differing byte, in file order
    std::size_t lengthA = 0;
    std::size_t lengthB = 0;

    bool same() const { return fields.empty() && regions.empty() && lengthA == lengthB; }
    CompareCounts counts() const;
};

/// The fields a compare shows, in the order it shows them: the record
/// fields as the Performance Memories window's columns, then the Disk Link
/// Style fields.
const std::vector<FieldId>& comparedFields();

/// Compares `a` and `b`, each at least a complete UPS file.
UpsComparison compareUpsFiles(const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b);

/// Two files as read for a compare.
struct FileComparison {
    bool sameFile = false; // both paths name one file: nothing is compared
    std::vector<std::uint8_t> a;
    std::vector<std::uint8_t> b;
    UpsComparison comparison;
};

/// Reads both files with the checks of a load, each under its shared lock
/// (waiting at most `lockWait` for an edit of it), and compares them, unless
/// both paths name one file. Throws UpsError as readWholeUpsFile.
FileComparison compareUpsFilesAt(const std::filesystem::path& a, const std::filesystem::path& b,
                                 std::chrono::milliseconds lockWait);

/// Whether `a` and `b` name one existing file.
bool namesSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

/// Whose field it is, in a compare's lines: "A17", "DLS 12".
std::string compareHolderText(const FieldAddress& address);

/// One line of a difference: "A17 style link ZIP (ID5) Floppy (FDD)", "DLS
/// 12 name POP1 POP2", "A17 style name 50 4F 50 31 00 20 20 20 | 50 4F 50 31
/// 20 20 20 20".
std::string differenceLine(const FieldDifference& difference);

} // namespace relinkor
