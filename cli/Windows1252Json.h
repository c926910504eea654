#pragma once
// The characters each byte of a name becomes inside a JSON string: the byte
// decoded from Windows-1252, escaped as JSON. Each byte is one character, so
// a name's text is theirs in a row.

#include "cli/TextRun.h"

#include <array>
#include <cstdint>

namespace relinkor::cli {

/// At most six bytes ("\u0000", or a character of three bytes in UTF-8).
using Windows1252JsonText = PaddedText<8>;

/// The text of every byte, by its value.
const std::array<Windows1252JsonText, 256>& windows1252JsonTexts();

/// True for a byte that stands for itself inside a JSON string.
constexpr bool isPlainJson(std::uint8_t byte) {
    return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\';
}

} // namespace relinkor::cli
