#pragma once
// Paths between Qt's text and the standard library. A path is bytes; the
// window keeps it as text that loses none of them: valid UTF-8 decoded, and
// every other byte kept as a lone surrogate (U+DC80 to U+DCFF) that turns
// back into that byte. Only the text shown to the user (shownText) has
// U+FFFD in their place.

#include <QString>
#include <filesystem>
#include <string>

namespace relinkor::ui {

/// The text of a path's bytes, losing none of them.
QString pathText(const std::string& bytes);

/// The path a text of pathText (or any text) names: the bytes back.
std::filesystem::path toFsPath(const QString& path);

/// `path` as the user sees it: each byte that is no UTF-8 shown as U+FFFD.
QString shownText(const QString& path);

/// Whether a path that came as text from a dialog names the bytes it shows:
/// false when it holds U+FFFD, the mark of a name that was not valid UTF-8,
/// and names no file; such a text cannot lead back to the file.
bool namesItsFile(const QString& path);

} // namespace relinkor::ui
