#pragma once
// File names of style files: a style's name, trimmed, plus ".STL".

#include <string>
#include <string_view>

namespace relinkor {

/// The extension every style file carries.
inline constexpr std::string_view kStyleFileExtension = ".STL";

/// The file name of the style stored as `rawName` (Windows-1252 bytes, as in
/// the PerformanceTable): the name ends at its first NUL byte, leading and
/// trailing spaces are removed, the rest is decoded to UTF-8 and ".STL" is
/// appended. A blank name gives ".STL".
std::string styleFileName(std::string_view rawName);

/// True when `fileName` names a file inside a folder and nothing else: it is
/// not empty, not "." or "..", and holds no "/", backslash or NUL. A style
/// whose file name fails this is never copied.
bool isPlainFileName(std::string_view fileName);

} // namespace relinkor
