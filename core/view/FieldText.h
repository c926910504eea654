#pragma once
// How a field's bytes become the text of its cell (the field table's
// FieldText), in every table the program shows or exports.

#include "core/format/RecordFields.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// The text of field `id` of record or entry `index` of `fileBytes` (a
/// complete UPS file, as a load keeps it in UpsData::fileBytes), as the
/// export writes it: a name keeps its control characters.
std::string storedFieldText(const std::vector<std::uint8_t>& fileBytes, FieldId id,
                            std::size_t index);

/// The midi link of record `record` as the Performance Memories window
/// shows it: its link for a record with a song; for one without, nothing
/// when the byte is 0, else its link and " (no song)" (a midi relink of all
/// memories still writes that byte).
std::string shownMidiLinkText(const std::vector<std::uint8_t>& fileBytes, std::size_t record);

/// True when record `record` has a song: its song name does not begin with "?".
bool recordHasSong(const std::vector<std::uint8_t>& fileBytes, std::size_t record);

/// Whose field it is, in words a user knows: "A17" for a record, "Disk Link
/// Style 12" for an entry.
std::string holderText(const FieldAddress& address);

/// The text a single-byte field shows for the byte `value`: a link code's
/// text, an equalizer entry, a tempo.
std::string fieldValueText(FieldId id, std::uint8_t value);

/// The number a cell of field `id` sorts by, where its order is not its
/// text's: a label by its record or entry, a tempo by its number, an
/// equalizer byte by its list position (a byte without an entry after all
/// entries). nullopt: by its text.
std::optional<int> fieldSortNumber(const std::vector<std::uint8_t>& fileBytes, FieldId id,
                                   std::size_t index);

} // namespace relinkor
