#pragma once
// The drive check of one file as JSON, the member "check" of the file's
// object in `check --json`.

#include "core/drives/DriveCheck.h"

#include <string>
#include <string_view>

namespace relinkor::cli {

/// The kind of a file the memories need: "style", "disk_link_style", "midi_song".
std::string_view itemKindKey(ItemKind kind);

/// One item of the check: its holder, kind, name, link, drive, result,
/// detail, the file found, the folders looked in and the candidates.
std::string jsonCheckedItem(const CheckedItem& item);

/// {"items": each item listed (with `all`, every one; else the problems),
/// "unused": the unused style files, "summary": the summary line as "text"
/// and, for each kind the file uses, its counts by result, "problems":
/// whether anything checked would not play}.
std::string jsonCheck(const DriveCheckReport& report, bool all);

} // namespace relinkor::cli
