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

/// True when the two UTF-8 names are equal without regard to letter case
/// (ASCII and the letters of Windows-1252). Bytes that are not valid UTF-8
/// must match exactly.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

/// A key under which names that sameNameIgnoringCase() takes as equal are
/// filed together: the name with the letters it folds in lower case. Two
/// names with one key may still differ (bytes that are not valid UTF-8), so
/// an index confirms a match with sameNameIgnoringCase().
std::string nameCaseKey(std::string_view name);

/// True when the UTF-8 text `part` stands somewhere in the UTF-8 text
/// `text`, letter case ignored as by sameNameIgnoringCase. An empty part
/// stands in every text.
bool containsIgnoringCase(std::string_view text, std::string_view part);

} // namespace relinkor
