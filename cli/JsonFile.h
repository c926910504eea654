#pragma once
// The object that relinkor-cli's --json prints for one UPS file: its path as
// given, then the parts a command adds (the link summaries and record 0's
// equalizer for every command that loads the file; the memories and Disk
// Link Styles for `list`, from cli/JsonHolders.h; an edit's planned changes
// for a dry run).
// packaging/json/relinkor-cli.schema.json describes every member.

#include "cli/JsonValue.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsData.h"

#include <string>
#include <vector>

namespace relinkor::cli {

/// The two link summaries: {"styles": ..., "midis": ...}, each with its
/// count, its code, its text and the count of each byte stored.
std::string jsonSummaries(const LinkStatistics& statistics);

/// {"path": ..., "summaries": ..., "equalizer": ...} of a loaded file, to
/// which a command adds its own members.
JsonObject jsonFileObject(const std::string& path, const UpsData& data);

/// The changes `changes` (as changedFields gives them), one element for each
/// record or entry they touch, in their order, its fields with their offset,
/// old and new byte.
std::string jsonChanges(const std::vector<FieldChange>& changes);

/// The counts of a planned change: {"bytes", "records", "disk_link_styles"}.
std::string jsonEditCounts(const EditReport& report);

} // namespace relinkor::cli
