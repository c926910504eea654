#pragma once
// Values of every kind the core hands to a window for its texts, each told
// apart: the arguments of a failure, link tallies, a drive check, edits,
// changes. Shared by the tests of the windows' texts.

#include "core/drives/Collect.h"
#include "core/drives/DriveCheck.h"
#include "core/edit/GlobalEdits.h"
#include "core/errors/Error.h"
#include "core/format/LinkStatistics.h"
#include "core/format/RecordFields.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace relinkor::testing {

/// Arguments that fill every placeholder of every sentence, each told apart.
ErrorArgs everyArgument(std::string copy = {});

LinkTally tallyOf(std::initializer_list<LinkCode> codes);

/// An item of `kind` on `link` with `result`, its file found, its folders,
/// candidates and reason filled in.
CheckedItem item(ItemKind kind, LinkCode link, CheckResult result);

/// A check of three styles on the ZIP drive (two folders, one style
/// missing), a song on ID3 with no folder and a Disk Link Style found.
DriveCheckReport zipReport();

/// The first `count` memories.
RecordSet firstMemories(std::size_t count);

/// Every kind of edit, of all memories and of some.
std::vector<GlobalEdit> everyEdit();

/// A style link, two bands of one memory, a Disk Link Style, a link that is
/// no drive and an internal style, as an edit's changes.
std::vector<FieldChange> someChanges();

/// `count` memories whose style link changes, one change each.
std::vector<FieldChange> styleChanges(std::size_t count);

inline constexpr std::array kResults{
    CheckResult::Found,       CheckResult::Missing,          CheckResult::Ambiguous,
    CheckResult::NotChecked,  CheckResult::FolderUnreadable, CheckResult::FolderEmpty,
    CheckResult::NoSuchDrive, CheckResult::NotAFileName};

/// Every status a file of collect's plan can have.
inline constexpr std::array kCollectStatuses{
    CollectStatus::ToCopy,           CollectStatus::AlreadyThere,
    CollectStatus::ConflictInTarget, CollectStatus::ConflictingSources,
    CollectStatus::NotFound,         CollectStatus::NotAFileName,
    CollectStatus::Unreadable,       CollectStatus::LinksOutside};

/// A file of collect's plan of `kind` and `status`, every path, name and
/// reason its line may name filled in.
CollectFile collectFile(ItemKind kind, CollectStatus status);

} // namespace relinkor::testing
