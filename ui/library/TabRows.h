#pragma once
// What each tab of the Library window shows of the library's rows: the
// cells of a gig, a drive file, a group of copies and a gig's readiness, in
// the user's language.

#include "core/library/LibraryRows.h"
#include "core/library/OnlineVolumes.h"
#include "ui/library/MemoryRowsModel.h"
#include "ui/library/ShownRowsModel.h"

#include <QStringList>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace relinkor::ui {

/// The gigs by id, for the tabs that name gigs.
using GigsById = std::unordered_map<std::int64_t, const library::GigRow*>;
GigsById gigsById(const std::vector<library::GigRow>& gigs);

QString pathText(const std::filesystem::path& path);
/// Whether a gig is on a disk not plugged in.
bool isOffline(const library::GigRow& gig);

QStringList gigTitles();
std::vector<ShownRow> gigTabRows(const std::vector<library::GigRow>& gigs, std::int64_t now);

/// The gigs of the Memories tab; a gig on none of the volumes `online` has
/// the state "offline" for the filter, as for `library find`.
std::vector<MemoryGig> memoryTabGigs(const std::vector<library::GigRow>& gigs, std::int64_t now,
                                     const library::OnlineVolumes& online);

QStringList fileTitles();
/// The drive files; only those no gig uses when `unusedOnly`.
std::vector<ShownRow> fileTabRows(const std::vector<library::DriveFileRow>& files, bool unusedOnly);

QStringList copyTitles();
std::vector<ShownRow> copyTabRows(const std::vector<library::CopyGroup>& groups,
                                  const GigsById& gigs, std::int64_t now);

QStringList readyTitles();
std::vector<ShownRow> readyTabRows(const std::vector<library::ReadyRow>& ready,
                                   const GigsById& gigs, std::int64_t now);

} // namespace relinkor::ui
