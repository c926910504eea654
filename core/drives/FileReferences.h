#pragma once
// The files a loaded UPS file refers to: each external style's style file,
// each Disk Link Style's file, and each Disk Link Midi song, with the link
// that says which drive it is loaded from.

#include "core/format/LinkCode.h"
#include "core/format/PerformanceTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace relinkor {

enum class ItemKind { Style, DiskLinkStyle, MidiSong };
inline constexpr std::size_t kItemKindCount = static_cast<std::size_t>(ItemKind::MidiSong) + 1;

struct FileReference {
    ItemKind kind = ItemKind::Style;
    std::size_t index = 0; // the record index, or the Disk Link Style's entry index
    LinkCode link = 0;     // the style link, the entry's own link, or the midi link
    /// UTF-8: the style file name ("POP1.STL"), or the song's name trimmed
    /// ("POP1"), which names its file without the extension.
    std::string name;
    bool plainName = true; // false when `name` cannot be a file name (isPlainFileName)
};

/// Every reference of `table`, in memory order: for each record (A11 first)
/// its style when it is external (link not 254) and its name is not blank,
/// and its song when it has one (song name not beginning with "?"), then each
/// Disk Link Style whose name is not blank, in entry order. A blank style
/// name (all spaces, or ending at once in a NUL) names no file.
std::vector<FileReference> fileReferences(const PerformanceTable& table);

/// "A11" for a memory, "DLS 12" for Disk Link Style entry 11.
std::string referenceLabel(const FileReference& reference);

} // namespace relinkor
