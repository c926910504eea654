/*
 * Turns a record's raw names and tempo into the text of table cells.
 */
#include "core/view/CellText.h"

#include "core/format/TextCodec.h"
#include "core/format/TrimSpaces.h"

namespace relinkor {

namespace {

constexpr std::string_view kNoSongName = "????????";

} // namespace

std::string nameCellText(std::string_view rawName) {
    return windows1252ToUtf8(trimSpaces(rawName));
}

std::string songNameCellText(std::string_view rawSongName) {
    // Compared before trimming: eight question marks with a space beside them count as an ordinary
    // name.
    if (rawSongName == kNoSongName) {
        return std::string(kNoSongText);
    }
    return nameCellText(rawSongName);
}

std::string tempoCellText(std::uint8_t tempo) {
    return std::to_string(tempo) + " bps";
}

} // namespace relinkor
