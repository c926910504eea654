/*
 * Reads a field out of the raw file bytes and words it by the field table's row for that field.
 * Names go through their own text functions, while single-byte fields end in fieldValueText, which
 * also words bytes that are not in the file, such as the new value of a change. Whether a record
 * has a song is decided here from its stored name, and the midi link texts depend on that.
 */
#include "core/view/FieldText.h"

#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/format/LinkWords.h"
#include "core/format/PerformanceTable.h"
#include "core/text/FilledIn.h"
#include "core/view/CellText.h"
#include "core/view/GroupLabels.h"

#include <string_view>

namespace relinkor {

namespace {

std::string_view bytesOf(const std::vector<std::uint8_t>& fileBytes, FieldId id,
                         std::size_t index) {
    const std::size_t offset = fieldOffset(id, index);
    const std::size_t width = fieldRow(id).width;
    // A field that does not fit in the file gives an empty view instead of a read past the end.
    // byteOf differs: its at() throws std::out_of_range.
    if (fileBytes.size() < offset + width) {
        return {};
    }
    // The view points into fileBytes, so it is valid only while that vector lives unchanged.
    return {reinterpret_cast<const char*>(fileBytes.data() + offset), width};
}

std::uint8_t byteOf(const std::vector<std::uint8_t>& fileBytes, FieldId id, std::size_t index) {
    return fileBytes.at(fieldOffset(id, index));
}

std::string withoutZeros(std::string_view bytes) {
    std::string kept;
    for (const char c : bytes) {
        if (c != '\0') {
            kept.push_back(c);
        }
    }
    return kept;
}

} // namespace

bool recordHasSong(const std::vector<std::uint8_t>& fileBytes, std::size_t record) {
    return !songNameMeansNoSong(std::string(bytesOf(fileBytes, FieldId::MidiSong, record)));
}

std::string shownMidiLinkText(const std::vector<std::uint8_t>& fileBytes, std::size_t record) {
    const std::uint8_t link = byteOf(fileBytes, FieldId::MidiLink, record);
    if (recordHasSong(fileBytes, record)) {
        return linkCodeText(link);
    }
    // Without a song, byte 0 gives an empty text, while any other byte still shows its link,
    // wrapped in the "(no song)" words.
    return link == 0 ? std::string() : filledIn(linkWordOf(LinkWord::NoSong), {linkCodeText(link)});
}

std::string storedFieldText(const std::vector<std::uint8_t>& fileBytes, FieldId id,
                            std::size_t index) {
    switch (fieldRow(id).text) {
    case FieldText::GroupLabel:
        return groupLabels().at(index);
    case FieldText::EntryNumber:
        // Entries count from 1 for the user: index 0 is shown as "1".
        return std::to_string(index + 1);
    case FieldText::Name:
        return nameCellText(bytesOf(fileBytes, id, index));
    case FieldText::NameWithoutZeros:
        return nameCellText(withoutZeros(bytesOf(fileBytes, id, index)));
    case FieldText::SongName:
        return songNameCellText(bytesOf(fileBytes, id, index));
    case FieldText::SongLink:
        // A record without a song is written with the text of link code 0, whatever byte it holds;
        // shownMidiLinkText is the one that reveals that byte.
        return linkCodeText(recordHasSong(fileBytes, index) ? byteOf(fileBytes, id, index) : 0);
    case FieldText::Link:
    case FieldText::Tempo:
    case FieldText::EqualizerEntry:
        // These three need nothing but their byte, so they share the wording below the switch.
        break;
    }
    return fieldValueText(id, byteOf(fileBytes, id, index));
}

std::string holderText(const FieldAddress& address) {
    if (fieldRow(address.field).place == FieldPlace::Record) {
        return groupLabels().at(address.index);
    }
    // Index 11 gives "Disk Link Style 12".
    return "Disk Link Style " + std::to_string(address.index + 1);
}

std::string fieldValueText(FieldId id, std::uint8_t value) {
    switch (fieldRow(id).kind) {
    case FieldKind::Link:
        return linkCodeText(value);
    case FieldKind::Tempo:
        return tempoCellText(value);
    case FieldKind::EqualizerBand:
        // bandOfField must know every field of this kind, since its result is used unchecked.
        return equalizerByteText(*bandOfField(id), value);
    case FieldKind::Label:
    case FieldKind::Name:
        break;
    }
    return std::to_string(value);
}

std::optional<int> fieldSortNumber(const std::vector<std::uint8_t>& fileBytes, FieldId id,
                                   std::size_t index) {
    switch (fieldRow(id).kind) {
    case FieldKind::Label:
        return static_cast<int>(index);
    case FieldKind::Tempo:
        return byteOf(fileBytes, id, index);
    case FieldKind::EqualizerBand: {
        const std::uint8_t byte = byteOf(fileBytes, id, index);
        const auto position = equalizerPositionOfByte(*bandOfField(id), byte);
        // A byte with no list position sorts by 1000 plus its value, so 64 becomes 1064: such
        // bytes stay in byte order among themselves.
        return position ? *position : 1000 + static_cast<int>(byte);
    }
    case FieldKind::Link:
    case FieldKind::Name:
        break;
    }
    return std::nullopt;
}

} // namespace relinkor
