/*
 * Turns raw name bytes and a tempo into the UTF-8 texts of cells.
 */
#include "core/CellText.h"

#include "core/TextCodec.h"
#include "core/TrimSpaces.h"

#include <algorithm>
#include <iterator>

namespace relinkor {

namespace {

constexpr std::string_view kNoSongName = "????????";

std::string withoutNul(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != '\0'; });
    return out;
}

} // namespace

// NUL bytes are dropped wherever they stand, not treated as the end of the name.
std::string nameCellText(std::string_view rawName) {
    return windows1252ToUtf8(withoutNul(trimSpaces(rawName)));
}

// The placeholder is compared before any trimming, so only exactly eight question marks count as
// no song.
std::string songNameCellText(std::string_view rawSongName) {
    if (rawSongName == kNoSongName) {
        return std::string(kNoSongText);
    }
    return nameCellText(rawSongName);
}

std::string tempoCellText(std::uint8_t tempo) {
    return std::to_string(tempo) + " bps";
}

} // namespace relinkor
