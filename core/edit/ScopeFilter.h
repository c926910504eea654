#pragma once
// The filters that choose the memories of a selective edit, for both front
// ends: by a list of memories, by the drive a link is on now, by a piece of
// a name. Filters combine with AND across kinds and OR within one kind.

#include "core/edit/EditScope.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/LinkCode.h"
#include "core/format/PerformanceTable.h"

#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// Which link of a record a filter by link looks at.
enum class ScopedLink { Style, Midi };

/// The midi link for a midi relink; the style link for the other edits.
ScopedLink scopedLinkOf(GlobalEdit::Kind kind);

/// Which Disk Link Styles a style relink writes besides its records' links.
enum class DiskLinkStyleChoice {
    None, // none
    Used, // those whose name is the style name of a memory in the scope
    All   // all 111
};

struct ScopeFilter {
    /// Only these memories (a parsed list, see parseMemoryList).
    std::optional<RecordSet> memories;
    /// Only memories whose link is now on one of these codes.
    std::vector<LinkCode> linkedTo;
    /// Only memories whose performance, style or song name holds this UTF-8
    /// text, letter case ignored.
    std::optional<std::string> nameContains;
    /// Only these memories: those whose file a target's drive folders lack
    /// (see memoriesMissingOn).
    std::optional<RecordSet> missingOnTarget;

    /// True when no filter is set: the edit is the main window's, of all.
    bool empty() const {
        return !memories && linkedTo.empty() && !nameContains && !missingOnTarget;
    }
};

/// The records of `table` that pass every filter set in `filter`.
RecordSet matchingRecords(const ScopeFilter& filter, const PerformanceTable& table,
                          ScopedLink link);

/// The Disk Link Style entries whose name is the style name of one of
/// `records` that uses an external style (a style link other than 254),
/// compared as style file names are: trimmed, letter case ignored. A blank
/// style name uses no entry.
EntrySet diskLinkStylesUsedBy(const PerformanceTable& table, const RecordSet& records);

/// The scope an edit gets from `filter` on `table`. With no filter and the
/// Disk Link Styles left to their default (or All), the scope of all
/// (EditScope::everything()); otherwise a selective scope of the matching
/// records and the chosen Disk Link Styles, None by default. Throws Error
/// (NoMemoryMatches) when no record matches.
EditScope makeScope(const ScopeFilter& filter, const PerformanceTable& table, ScopedLink link,
                    std::optional<DiskLinkStyleChoice> diskLinkStyles = std::nullopt);

} // namespace relinkor
