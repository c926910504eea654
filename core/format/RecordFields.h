#pragma once
// The fields the program knows in a UPS file, one row each: where its bytes
// lie, how wide it is, what it holds, the title of its column and how its
// bytes become text. The loader, the edits, the Performance Memories window,
// the list and the export name their fields by FieldId and read everything
// else from this table; a list of columns is a list of FieldIds.
//
// A record's fields are counted from its low-frequency byte; a Disk Link
// Style entry's from its link byte. Record r lies kRecordStride * r bytes
// after record 0, entry k kDiskLinkStyleStride * k bytes after entry 0.

#include "core/errors/Translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace relinkor {

namespace layout {

inline constexpr std::size_t kNameSize = 8;

inline constexpr std::size_t kDiskLinkStyleCount = 111;
inline constexpr std::size_t kDiskLinkStyleStride = 12;
/// Entry 0's link byte, from which an entry's fields are counted.
inline constexpr std::size_t kFirstDiskLinkStyleOffset = 609;

inline constexpr std::size_t kRecordCount = 192;
inline constexpr std::size_t kRecordStride = 456;
/// Record 0's low-frequency byte, from which a record's fields are counted.
inline constexpr std::size_t kFirstRecordOffset = 2097;

/// Offset of a record field of record `record`.
constexpr std::size_t recordField(std::size_t recordZeroOffset, std::size_t record) {
    return recordZeroOffset + kRecordStride * record;
}

/// Offset of a Disk Link Style field of entry `entry`.
constexpr std::size_t diskLinkStyleField(std::size_t entryZeroOffset, std::size_t entry) {
    return entryZeroOffset + kDiskLinkStyleStride * entry;
}

} // namespace layout

enum class FieldId : std::size_t {
    Memory,
    LowFreq,
    LowGain,
    HighFreq,
    HighGain,
    Tempo,
    Style,
    Performance,
    MidiLink,
    StyleLink,
    MidiSong,
    DiskLinkStyleNumber,
    DiskLinkStyleLink,
    DiskLinkStyleName,
};

/// Where a field lies: in each of the 192 records or in each of the 111
/// Disk Link Style entries.
enum class FieldPlace { Record, DiskLinkStyle };

/// What a field holds.
enum class FieldKind {
    Label,         // no bytes: the record's group label or the entry's number
    Link,          // a link code
    Name,          // an 8-byte name
    Tempo,         // an unsigned number of beats
    EqualizerBand, // the byte of one band of equalizerBands()
};

/// How a field's bytes become the text of its cell.
enum class FieldText {
    GroupLabel,       // A11 ... C88
    EntryNumber,      // 1 ... 111
    Name,             // without leading and trailing spaces, decoded from Windows-1252
    NameWithoutZeros, // as Name, its zero bytes dropped first (as the loader reads a style name)
    SongName,         // as Name, and "*NoSong*" for "????????"
    Link,             // the link code text: "ZIP (ID5)", "Internal"
    SongLink,         // as Link, of 0 for a record without a song
    Tempo,            // "120 bps"
    EqualizerEntry,   // the band's list entry, "?(byte N)" for a byte without one
};

struct FieldRow {
    FieldId id;
    FieldPlace place;
    std::size_t distance; // from the record's low-frequency byte, the entry's link byte
    std::size_t width;    // bytes; 0 for a label
    FieldKind kind;
    // Both are translated by a front end in the context "relinkor::Fields".
    std::string_view title;  // the column's title, where a list gives it none of its own
    std::string_view phrase; // in a sentence: "the <phrase> of A17"
    FieldText text;
};

// clang-format off
inline constexpr std::array kFields{
    //       id                             place                        distance width kind                      title          phrase              text
    FieldRow{FieldId::Memory,              FieldPlace::Record,          0,   0, FieldKind::Label,         RELINKOR_TR_NOOP("relinkor::Fields", "Memory"),      RELINKOR_TR_NOOP("relinkor::Fields", "memory"),           FieldText::GroupLabel},
    FieldRow{FieldId::LowFreq,             FieldPlace::Record,          0,   1, FieldKind::EqualizerBand, RELINKOR_TR_NOOP("relinkor::Fields", "L-Freq"),      RELINKOR_TR_NOOP("relinkor::Fields", "L-Freq"),           FieldText::EqualizerEntry},
    FieldRow{FieldId::LowGain,             FieldPlace::Record,          1,   1, FieldKind::EqualizerBand, RELINKOR_TR_NOOP("relinkor::Fields", "L-Gain"),      RELINKOR_TR_NOOP("relinkor::Fields", "L-Gain"),           FieldText::EqualizerEntry},
    FieldRow{FieldId::HighFreq,            FieldPlace::Record,          2,   1, FieldKind::EqualizerBand, RELINKOR_TR_NOOP("relinkor::Fields", "H-Freq"),      RELINKOR_TR_NOOP("relinkor::Fields", "H-Freq"),           FieldText::EqualizerEntry},
    FieldRow{FieldId::HighGain,            FieldPlace::Record,          3,   1, FieldKind::EqualizerBand, RELINKOR_TR_NOOP("relinkor::Fields", "H-Gain"),      RELINKOR_TR_NOOP("relinkor::Fields", "H-Gain"),           FieldText::EqualizerEntry},
    FieldRow{FieldId::Tempo,               FieldPlace::Record,         83,   1, FieldKind::Tempo,         RELINKOR_TR_NOOP("relinkor::Fields", "Tempo"),       RELINKOR_TR_NOOP("relinkor::Fields", "tempo"),            FieldText::Tempo},
    FieldRow{FieldId::Style,               FieldPlace::Record,        192,   8, FieldKind::Name,          RELINKOR_TR_NOOP("relinkor::Fields", "Style"),       RELINKOR_TR_NOOP("relinkor::Fields", "style name"),       FieldText::NameWithoutZeros},
    FieldRow{FieldId::Performance,         FieldPlace::Record,        201,   8, FieldKind::Name,          RELINKOR_TR_NOOP("relinkor::Fields", "Performance"), RELINKOR_TR_NOOP("relinkor::Fields", "performance name"), FieldText::Name},
    FieldRow{FieldId::MidiLink,            FieldPlace::Record,        266,   1, FieldKind::Link,          RELINKOR_TR_NOOP("relinkor::Fields", "Midi link"),   RELINKOR_TR_NOOP("relinkor::Fields", "midi link"),        FieldText::SongLink},
    FieldRow{FieldId::StyleLink,           FieldPlace::Record,        267,   1, FieldKind::Link,          RELINKOR_TR_NOOP("relinkor::Fields", "Style link"),  RELINKOR_TR_NOOP("relinkor::Fields", "style link"),       FieldText::Link},
    FieldRow{FieldId::MidiSong,            FieldPlace::Record,        268,   8, FieldKind::Name,          RELINKOR_TR_NOOP("relinkor::Fields", "Midi song"),   RELINKOR_TR_NOOP("relinkor::Fields", "song name"),        FieldText::SongName},
    FieldRow{FieldId::DiskLinkStyleNumber, FieldPlace::DiskLinkStyle,   0,   0, FieldKind::Label,         RELINKOR_TR_NOOP("relinkor::Fields", "No."),         RELINKOR_TR_NOOP("relinkor::Fields", "number"),           FieldText::EntryNumber},
    FieldRow{FieldId::DiskLinkStyleLink,   FieldPlace::DiskLinkStyle,   0,   1, FieldKind::Link,          RELINKOR_TR_NOOP("relinkor::Fields", "Link"),        RELINKOR_TR_NOOP("relinkor::Fields", "link"),             FieldText::Link},
    FieldRow{FieldId::DiskLinkStyleName,   FieldPlace::DiskLinkStyle,   1,   8, FieldKind::Name,          RELINKOR_TR_NOOP("relinkor::Fields", "Style"),       RELINKOR_TR_NOOP("relinkor::Fields", "name"),             FieldText::Name},
};
// clang-format on

constexpr std::size_t fieldIndex(FieldId id) {
    return static_cast<std::size_t>(id);
}

/// The row of field `id`.
constexpr const FieldRow& fieldRow(FieldId id) {
    return kFields[fieldIndex(id)];
}

namespace detail {
constexpr bool rowsStandAtTheirIds() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (fieldIndex(kFields[i].id) != i) {
            return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::rowsStandAtTheirIds(), "kFields lists the fields in the order of FieldId");

/// How many records or entries a place holds: 192 or 111.
constexpr std::size_t placeCount(FieldPlace place) {
    return place == FieldPlace::Record ? layout::kRecordCount : layout::kDiskLinkStyleCount;
}

/// The absolute offset of the first byte of field `id` of record or entry
/// `index`.
constexpr std::size_t fieldOffset(FieldId id, std::size_t index) {
    const FieldRow& row = fieldRow(id);
    return row.place == FieldPlace::Record
               ? layout::recordField(layout::kFirstRecordOffset + row.distance, index)
               : layout::diskLinkStyleField(layout::kFirstDiskLinkStyleOffset + row.distance,
                                            index);
}

/// One past the last byte of the fields of `place`'s last record or entry.
constexpr std::size_t endOfFields(FieldPlace place) {
    std::size_t end = 0;
    for (const FieldRow& row : kFields) {
        if (row.place == place && row.width > 0) {
            const std::size_t rowEnd = fieldOffset(row.id, placeCount(place) - 1) + row.width;
            end = rowEnd > end ? rowEnd : end;
        }
    }
    return end;
}

/// A field of one record (index = record index) or of one Disk Link Style
/// entry (index = entry index).
struct FieldAddress {
    FieldId field;
    std::size_t index;
    bool operator==(const FieldAddress& other) const {
        return field == other.field && index == other.index;
    }
};

/// The field among `fields` whose bytes hold the byte at `offset`, if any.
std::optional<FieldAddress> fieldAt(std::size_t offset, const std::vector<FieldId>& fields);

/// One single-byte field whose stored byte a change would change.
struct FieldChange {
    FieldAddress address;
    std::uint8_t oldValue;
    std::uint8_t newValue;
    bool operator==(const FieldChange& other) const {
        return address == other.address && oldValue == other.oldValue && newValue == other.newValue;
    }
};

} // namespace relinkor
