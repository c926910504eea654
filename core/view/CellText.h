#pragma once
// How the program writes a record's names and tempo as text, in every table
// it shows or exports.

#include <cstdint>
#include <string>
#include <string_view>

namespace relinkor {

/// The song name written for a record without a song named "????????".
inline constexpr std::string_view kNoSongText = "*NoSong*";

/// The text of a name cell: the raw name bytes without leading and
/// trailing spaces (code 32 only), decoded from Windows-1252 to UTF-8.
/// Every other character stays, a NUL included (a style name holds none:
/// the loader closes it up); each writer shows a NUL as it can.
std::string nameCellText(std::string_view rawName);

/// The text of a song name cell: "*NoSong*" for exactly eight question
/// marks, otherwise as nameCellText.
std::string songNameCellText(std::string_view rawSongName);

/// The tempo in decimal followed by " bps": 120 gives "120 bps".
std::string tempoCellText(std::uint8_t tempo);

} // namespace relinkor
