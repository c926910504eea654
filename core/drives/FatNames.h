#pragma once
// The file names a FAT disk can hold: what a copy onto one must be refused
// before anything is copied, and why.

#include <string>
#include <string_view>

namespace relinkor {

/// Which file system a folder's disk has, as far as names go.
enum class FatKind {
    NotFat, // any name the system takes
    Fat,    // vfat or exfat: long names, without FAT's characters and device names
    Msdos   // msdos: 8.3 names only as well
};

/// Why FAT cannot hold a name.
enum class FatNameFault {
    None,
    Character,        // `detail` is the character: one of "*/:<>?\|
    ControlCharacter, // `detail` is its code, "0x1F"
    DeviceName,       // `detail` is the name's device part: CON, PRN, AUX, NUL, COM1..9, LPT1..9
    TrailingDotOrSpace,
    NotShortName // longer than 8 characters, a dot and 3 more
};

struct FatNameCheck {
    FatNameFault fault = FatNameFault::None;
    std::string detail;
};

/// Checks `name` for a FAT disk; `shortNamesOnly` also asks for an 8.3 name
/// (an msdos disk, or a disk for the floppy drive).
FatNameCheck checkFatName(std::string_view name, bool shortNamesOnly);

} // namespace relinkor
