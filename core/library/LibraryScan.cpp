/*
 * Walks the chosen library roots one after another and brings the stored file rows in line with
 * what is on disk. scanLibrary opens a scan row, then builds a RootScan for a mounted root and
 * only marks the rows of an unmounted one offline. RootScan loads the rows known before, compares
 * them with the files the walk hands to its callbacks, and gathers the resulting writes in shared
 * transactions. Missing and moved files can be told only after a finished walk, so finish()
 * handles them, in that order. Findings collect in the ScanReport, whose totals endScan stores.
 */
#include "core/library/LibraryScan.h"

#include "core/files/MountTable.h"
#include "core/files/TreeWalk.h"
#include "core/library/ContentStore.h"
#include "core/library/IncrementalRule.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/PlaceOfRoot.h"
#include "core/library/UpsFileRead.h"
#include "core/library/VolumeIdentity.h"
#include "core/text/TextMatch.h"

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace relinkor::library {
namespace {

// Wall clock time rather than a steady clock, because readTooSoon compares it with the
// modification times of files.
std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Whole seconds, the unit of the scan and last-seen columns; the fraction is dropped, so
// 1999999999 ns gives 1.
std::int64_t seconds(std::int64_t ns) {
    return ns / 1000000000;
}

/// The extension of `name` in lower case, with its dot; empty for none.
std::string lowerExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    // A leading dot marks a hidden file, not an extension: ".ups" gives an empty result, while
    // "a.b.UPS" gives ".ups".
    if (dot == std::string::npos || dot == 0) {
        return {};
    }
    std::string ext = name.substr(dot);
    // Only ASCII letters are folded, whatever the locale; other bytes of the name pass through
    // unchanged.
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ext;
}

/// What the library held of a file of a root before this scan.
struct KnownFile {
    std::int64_t id = 0;
    NotedStats stats;
    // 0 stands for no stored content, which makes upsFile read the file again.
    std::int64_t contentId = 0;
    bool recheck = false;
    std::string state;
};

using KnownFiles = std::unordered_map<std::string, KnownFile>;

// Both queries return their columns in the same order, so one loop serves both tables. drive_file
// has no content or recheck column, and constant zeros fill those places.
KnownFiles knownFiles(Database& db, const Root& root) {
    const bool ups = root.role == RootRole::Gigs;
    auto rows = db.prepare(ups ? "SELECT id, rel_path, size, mtime_ns, ctime_ns, inode, "
                                 "content_id, recheck, state FROM ups_file WHERE root_id = ?1"
                               : "SELECT id, rel_path, size, mtime_ns, ctime_ns, inode, 0, 0, "
                                 "state FROM drive_file WHERE root_id = ?1");
    rows.bind(1, root.id);
    KnownFiles known;
    known.reserve(1024);
    while (rows.step()) {
        KnownFile file;
        file.id = rows.integer(0);
        // A size never recorded becomes -1, which no file on disk can have.
        file.stats = {rows.isNull(2) ? -1 : rows.integer(2), rows.integer(3), rows.integer(4),
                      rows.integer(5)};
        file.contentId = rows.integer(6);
        file.recheck = rows.integer(7) != 0;
        file.state = rows.text(8);
        // The path is read as bytes, as it was stored, so the key equals the one file() builds.
        // Paths are unique within a root, so emplace drops no row.
        known.emplace(rows.bytes(1), std::move(file));
    }
    return known;
}

/// The walk of one root, its findings written in batches.
class RootScan final : public files::WalkVisitor {
public:
    // The known rows are loaded here, before the walk writes anything, so every comparison is with
    // the state before this scan.
    RootScan(Database& db, const ScanOptions& options, ScanReport& report, RootReport& root,
             const ScanPlace& place)
        : db_(db), options_(options), report_(report), rootReport_(root), place_(place),
          known_(knownFiles(db, root.root)), gigs_(root.root.role == RootRole::Gigs),
          contents_(db) {
        seen_.reserve(known_.size());
    }

    // The order matters: begin() withdraws the old completion before the walk, and finish() needs
    // to know whether the walk was complete. An unreadable folder below the root does not make it
    // incomplete; markMissing spares the files under it instead.
    void run(const std::vector<fs::path>& mountPoints) {
        begin();
        const auto end = files::walkTree(place_.path, mountPoints, *this);
        rootReport_.complete = end == files::WalkEnd::Finished && !rootUnreadable_;
        finish();
    }

    bool cancelled() override {
        // Once true, the answer stays true and the callback is not asked again, so finish() sees
        // the same result as the walk.
        cancelled_ = cancelled_ || (options_.cancelled && options_.cancelled());
        return cancelled_;
    }

    bool wanted(const std::string& name) override {
        const std::string ext = lowerExtension(name);
        return gigs_ ? ext == ".ups" : (ext == ".stl" || ext == ".mid");
    }

    void file(const fs::path& relative, const std::string& name, const files::FileInfo& info,
              files::Folder& folder) override {
        ++rootReport_.seen;
        const std::string key = relative.string();
        // Noted before any reading, so a file that is there but cannot be read is not taken for
        // missing later.
        seen_.insert(key);
        const auto known = known_.find(key);
        // Points into known_, which is not altered after construction, so the pointer holds for
        // the whole scan.
        const KnownFile* noted = known != known_.end() ? &known->second : nullptr;
        if (gigs_) {
            upsFile(key, name, info, folder, noted);
        } else {
            driveFile(key, name, info, noted);
        }
        progress();
    }

    void failed(const fs::path& relative, std::error_code error) override {
        // An empty relative path is the root itself. Without this flag an unreadable root would
        // pass for an empty one.
        if (relative.empty()) {
            rootUnreadable_ = true;
        }
        failedPrefixes_.push_back(relative.string());
        rootReport_.failures.emplace_back(relative, error.message());
    }

    void mountPoint(const fs::path& relative) override {
        rootReport_.mountPoints.push_back(place_.path / relative);
    }

    void link(const fs::path& relative) override {
        seen_.insert(relative.string()); // known before as a file: neither read nor missing
        rootReport_.links.push_back(relative);
    }

private:
    // Committed on its own before the walk starts: a scan killed half-way then leaves the root
    // marked incomplete rather than with the completion of an earlier scan.
    void begin() {
        Transaction open(db_);
        db_.prepare("UPDATE root SET scan_complete = 0 WHERE id = ?1")
            .bind(1, rootReport_.root.id)
            .run();
        open.commit();
        committed();
    }

    void upsFile(const std::string& key, const std::string& name, const files::FileInfo& info,
                 files::Folder& folder, const KnownFile* noted) {
        // Reading is skipped only if content is stored, no recheck is due, verify is off and the
        // stats match. A file that was missing, offline or changed then becomes present without
        // being read.
        if (noted != nullptr && !options_.verify && !noted->recheck && noted->contentId != 0 &&
            unchangedSince(noted->stats, info, place_.fileSystemType)) {
            if (noted->state != "present") {
                setState(*noted, FileState::Present, "ups_file");
            }
            return;
        }
        // Taken before the read, so that a write made while the read is under way does not appear
        // to be older than it.
        const std::int64_t readAt = nowNs();
        FileReading reading = readUpsFile(folder, name, info, buffer_);
        ++rootReport_.read;
        ++report_.filesRead;
        report_.bytesRead += reading.length;
        batch().run([&] { writeUpsFile(key, reading, readAt, noted); });
    }

    // Settles which content the row points to, then inserts or updates it. If the row held content
    // 7 and the bytes are stored as 9, it becomes changed and points to 9. A busy file keeps 7, as
    // nothing new was learned; any other reading without data drops the reference.
    void writeUpsFile(const std::string& key, const FileReading& reading, std::int64_t readAt,
                      const KnownFile* noted) {
        std::int64_t contentId = noted != nullptr ? noted->contentId : 0;
        FileState state = reading.state;
        if (reading.data) {
            const std::int64_t stored =
                contents_.store(reading.sha256, reading.length, *reading.data);
            // A row without earlier content has nothing to differ from, so it keeps the state the
            // reading gave.
            if (noted != nullptr && noted->contentId != 0 && noted->contentId != stored) {
                state = FileState::Changed;
            }
            contentId = stored;
        } else if (state != FileState::Busy) {
            contentId = 0;
        }
        // A set recheck defeats the shortcut in upsFile, so the next scan reads the file even if
        // its stats stay the same.
        const bool again = state == FileState::Busy ||
                           readTooSoon(reading.info.modifiedNs, readAt, place_.fileSystemType);
        // On a conflict the row keeps its id and first_seen_at: ids are what moved_from refers to,
        // so the row must not be replaced by a new one.
        auto write = db_.prepare(
            "INSERT INTO ups_file (root_id, rel_path, size, mtime_ns, ctime_ns, inode, content_id, "
            "state, error, recheck, first_seen_at, last_seen_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
            "?7, ?8, ?9, ?10, ?11, ?11) ON CONFLICT (root_id, rel_path) DO UPDATE SET "
            "size = ?3, mtime_ns = ?4, ctime_ns = ?5, inode = ?6, content_id = ?7, state = ?8, "
            "error = ?9, recheck = ?10, last_seen_at = ?11");
        write.bind(1, rootReport_.root.id).bindBlob(2, key);
        write.bind(3, static_cast<std::int64_t>(reading.info.size))
            .bind(4, reading.info.modifiedNs)
            .bind(5, reading.info.changedNs)
            .bind(6, static_cast<std::int64_t>(reading.info.inode));
        // content_id refers to a row of content, so "none" must be stored as NULL and not as 0.
        contentId != 0 ? write.bind(7, contentId) : write.bindNull(7);
        write.bind(8, fileStateWord(state));
        reading.reason.empty() ? write.bindNull(9) : write.bind(9, reading.reason);
        write.bind(10, std::int64_t{again ? 1 : 0}).bind(11, seconds(readAt)).run();
        // Only paths new to this root can be the target of a move; noteMoved looks them up once
        // the missing files are marked.
        if (noted == nullptr && contentId != 0) {
            added_.push_back(key);
        }
        ++rootReport_.became[state];
    }

    void driveFile(const std::string& key, const std::string& name, const files::FileInfo& info,
                   const KnownFile* noted) {
        // Drive files are judged by their stats alone and never opened here, so verify makes no
        // difference to them.
        if (noted != nullptr && unchangedSince(noted->stats, info, place_.fileSystemType)) {
            if (noted->state != "present") {
                setState(*noted, FileState::Present, "drive_file");
            }
            return;
        }
        // A known path with other stats is changed, even if it was missing or offline before.
        const FileState state = noted != nullptr ? FileState::Changed : FileState::Present;
        batch().run([&] {
            auto write = db_.prepare(
                "INSERT INTO drive_file (root_id, rel_path, name, name_key, ext, size, mtime_ns, "
                "ctime_ns, inode, state, first_seen_at, last_seen_at) VALUES (?1, ?2, ?3, ?4, ?5, "
                "?6, ?7, ?8, ?9, ?10, ?11, ?11) ON CONFLICT (root_id, rel_path) DO UPDATE SET "
                "size = ?6, mtime_ns = ?7, ctime_ns = ?8, inode = ?9, state = ?10, "
                "last_seen_at = ?11");
            // The extension is stored without its dot. substr(1) needs a non-empty extension,
            // which wanted() ensures by letting only .stl and .mid through for a drive root.
            write.bind(1, rootReport_.root.id)
                .bindBlob(2, key)
                .bindBlob(3, name)
                .bind(4, nameCaseKey(name))
                .bind(5, lowerExtension(name).substr(1))
                .bind(6, static_cast<std::int64_t>(info.size))
                .bind(7, info.modifiedNs)
                .bind(8, info.changedNs)
                .bind(9, static_cast<std::int64_t>(info.inode))
                .bind(10, fileStateWord(state))
                .bind(11, seconds(nowNs()))
                .run();
            ++rootReport_.became[state];
        });
    }

    // For a file whose row needs no other update than its state and last-seen time. The table name
    // is joined into the statement because SQL cannot bind it as a parameter; callers pass
    // literals.
    void setState(const KnownFile& noted, FileState state, const char* table) {
        batch().run([&] {
            db_.prepare(std::string("UPDATE ") + table +
                        " SET state = ?1, last_seen_at = ?2 WHERE id = ?3")
                .bind(1, fileStateWord(state))
                .bind(2, seconds(nowNs()))
                .bind(3, noted.id)
                .run();
            ++rootReport_.became[state];
        });
    }

    /// Writes are gathered in one transaction until a batch is full.
    class Batch {
    public:
        explicit Batch(RootScan& scan) : scan_(scan) {}
        // Opens the transaction at the first write and runs the write at once, so lambdas may
        // capture locals by reference. It counts writes, not files: unchanged present files add
        // nothing. With batchFiles at 256 the 256th write commits; with 0 each write does, except
        // during finish().
        template <typename Write> void run(const Write& write) {
            if (!scan_.transaction_) {
                scan_.transaction_ = std::make_unique<Transaction>(scan_.db_);
            }
            write();
            if (++scan_.pending_ >= scan_.options_.batchFiles && !scan_.finishing_) {
                scan_.commit();
            }
        }

    private:
        RootScan& scan_;
    };
    Batch batch() { return Batch(*this); }

    void commit() {
        // Without an open transaction nothing is committed, and afterCommit is not told of a
        // commit either.
        if (transaction_) {
            transaction_->commit();
            transaction_.reset();
            pending_ = 0;
            committed();
        }
    }

    void committed() {
        if (options_.afterCommit) {
            // The number starts at 1 for each root, since every root has its own RootScan; the
            // commit in begin() is the first.
            options_.afterCommit(++commits_);
        }
    }

    void progress() {
        if (options_.progress) {
            options_.progress({rootReport_.seen, report_.bytesRead, place_.volumeKey});
        }
    }

    bool underFailedFolder(const std::string& key) const {
        for (const auto& prefix : failedPrefixes_) {
            // The slash keeps the match to whole folder names: "live" covers "live/a.ups" but not
            // "live2/a.ups". An empty prefix, the root itself, covers everything.
            if (prefix.empty() || key == prefix || key.rfind(prefix + '/', 0) == 0) {
                return true;
            }
        }
        return false;
    }

    // Call only after a complete walk, when a known path that was not seen is really gone. Files
    // under a folder that could not be read are left as they were, since nothing is known of them.
    void markMissing(const char* table) {
        const std::int64_t now = seconds(nowNs());
        for (const auto& [key, file] : known_) {
            if (seen_.count(key) != 0 || underFailedFolder(key) || file.state == "missing") {
                continue;
            }
            const std::int64_t id = file.id;
            batch().run([&] {
                // coalesce keeps an existing last_seen_at, so the row still tells when the file
                // was last there.
                db_.prepare(std::string("UPDATE ") + table +
                            " SET state = 'missing', last_seen_at = coalesce(last_seen_at, ?2) "
                            "WHERE id = ?1")
                    .bind(1, id)
                    .bind(2, now)
                    .run();
                ++rootReport_.became[FileState::Missing];
            });
        }
    }

    // Must run after markMissing, because the query accepts only old rows already in state
    // missing; it sees them within the same open transaction. The old path may lie in another
    // root. If several missing files held the content, the one with the lowest id is taken.
    void noteMoved() {
        for (const auto& key : added_) {
            auto moved = db_.prepare(
                "SELECT old.id, old_root.path, old.rel_path, new.id FROM ups_file new "
                "JOIN ups_file old ON old.content_id = new.content_id AND old.state = 'missing' "
                "JOIN root old_root ON old_root.id = old.root_id "
                "WHERE new.root_id = ?1 AND new.rel_path = ?2 ORDER BY old.id LIMIT 1");
            moved.bind(1, rootReport_.root.id).bindBlob(2, key);
            if (moved.step()) {
                const std::int64_t from = moved.integer(0);
                const std::int64_t to = moved.integer(3);
                report_.moved.push_back(
                    {fs::path(moved.bytes(1)) / moved.bytes(2), rootReport_.root.path / key});
                batch().run([&] {
                    db_.prepare("UPDATE ups_file SET moved_from = ?1 WHERE id = ?2")
                        .bind(1, from)
                        .bind(2, to)
                        .run();
                });
            }
        }
    }

    // Only the first failure is kept for the root row, as "path: reason", with "." for the root
    // itself.
    std::string rootError() const {
        if (rootReport_.failures.empty()) {
            return {};
        }
        const auto& [path, why] = rootReport_.failures.front();
        return (path.empty() ? std::string(".") : path.string()) + ": " + why;
    }

    void finish() {
        // The files found missing or moved and the root's completion are
        // one commit: a scan killed in between must leave neither.
        finishing_ = true;
        // After a cancelled walk or an unreadable root, an unseen file may still exist, so nothing
        // is marked missing or moved.
        if (rootReport_.complete) {
            markMissing(gigs_ ? "ups_file" : "drive_file");
            if (gigs_) {
                noteMoved();
            }
        }
        // A cancelled scan leaves the root row as begin() set it: incomplete, with its earlier
        // last_scan_at and error. A root that could not be read does get its time and error
        // recorded.
        if (!cancelled_) {
            batch().run([&] {
                auto done = db_.prepare("UPDATE root SET scan_complete = ?1, last_scan_at = ?2, "
                                        "error = ?3 WHERE id = ?4");
                done.bind(1, std::int64_t{rootReport_.complete ? 1 : 0}).bind(2, seconds(nowNs()));
                const std::string error = rootError();
                error.empty() ? done.bindNull(3) : done.bind(3, error);
                done.bind(4, rootReport_.root.id).run();
            });
        }
        // Also writes out the partly filled batch of a cancelled walk, so the files already read
        // need not be read again.
        commit();
        finishing_ = false;
        // Tells scanLibrary to stop before the next root.
        report_.cancelled = report_.cancelled || cancelled_;
    }

    Database& db_;
    const ScanOptions& options_;
    ScanReport& report_;
    // Refers to an element of report_.roots, so no root may be added to that vector while this
    // object lives.
    RootReport& rootReport_;
    ScanPlace place_;
    KnownFiles known_;
    bool gigs_;
    ContentStore contents_;
    std::unordered_set<std::string> seen_;
    std::vector<std::string> failedPrefixes_;
    std::vector<std::string> added_;
    std::vector<std::uint8_t> buffer_;
    std::unique_ptr<Transaction> transaction_;
    std::size_t pending_ = 0;
    bool finishing_ = false; // the last writes of the walk: no commit until all are made
    int commits_ = 0;
    bool rootUnreadable_ = false;
    bool cancelled_ = false;
};

// Updates both tables without asking for the role of the root. Rows marked missing become offline
// too, because an absent disk says nothing about them; a last-seen time is filled in only where
// there was none.
void markOffline(Database& db, const Root& root) {
    Transaction offline(db);
    for (const char* table : {"ups_file", "drive_file"}) {
        db.prepare(std::string("UPDATE ") + table +
                   " SET state = 'offline', last_seen_at = coalesce(last_seen_at, ?2) "
                   "WHERE root_id = ?1 AND state != 'offline'")
            .bind(1, root.id)
            .bind(2, root.lastScanAt.value_or(0))
            .run();
    }
    offline.commit();
}

// Committed before the first root is walked, so the scan row exists even if the process dies
// during the walk.
std::int64_t beginScan(Database& db, bool verify) {
    Transaction begin(db);
    db.prepare("INSERT INTO scan (started_at, verify) VALUES (?1, ?2)")
        .bind(1, seconds(nowNs()))
        .bind(2, std::int64_t{verify ? 1 : 0})
        .run();
    const std::int64_t id = db.lastInsertId();
    begin.commit();
    return id;
}

void endScan(Database& db, const ScanReport& report) {
    Transaction end(db);
    // Roots that were offline count 0 here, as they were not walked.
    std::size_t seen = 0;
    for (const auto& root : report.roots) {
        seen += root.seen;
    }
    db.prepare("UPDATE scan SET ended_at = ?1, files_read = ?2, bytes_read = ?3, files_seen = ?4 "
               "WHERE id = ?5")
        .bind(1, seconds(nowNs()))
        .bind(2, static_cast<std::int64_t>(report.filesRead))
        .bind(3, static_cast<std::int64_t>(report.bytesRead))
        .bind(4, static_cast<std::int64_t>(seen))
        .bind(5, report.scanId)
        .run();
    end.commit();
}

bool chosen(const Root& root, const std::vector<fs::path>& wanted) {
    if (wanted.empty()) {
        return true;
    }
    for (const auto& path : wanted) {
        if (rootPathOf(path) == root.path) {
            return true;
        }
    }
    return false;
}

std::vector<fs::path> mountPointsOf(const std::vector<MountedVolume>& mounted) {
    std::vector<fs::path> points;
    for (const auto& volume : mounted) {
        points.push_back(volume.mountPoint);
    }
    return points;
}

} // namespace

ScanReport scanLibrary(Database& db, const ScanOptions& options) {
    // A scan writes the rows of thousands of memories and their indexes: a
    // page cache of its own keeps those pages in memory between commits.
    db.execute("PRAGMA cache_size = -32768"); // KiB: 32 MiB
    ScanReport report;
    report.scanId = beginScan(db, options.verify);
    std::error_code tableError;
    // Read once, so all roots of this scan are judged by the same set of mounts.
    const auto mounted = mountedVolumes(tableError);
    const auto known = knownVolumes(db);
    const auto points = mountPointsOf(mounted);
    for (const Root& root : libraryRoots(db)) {
        if (!chosen(root, options.roots)) {
            continue;
        }
        if (report.cancelled) {
            break;
        }
        // This reference is used only until the next round, where emplace_back may move the
        // elements.
        RootReport& rootReport = report.roots.emplace_back();
        rootReport.root = root;
        const ScanPlace place = scanPlaceOf(root, mounted, known);
        // Walking the path of an absent disk could find an empty folder and make every file look
        // missing.
        if (!place.online) {
            markOffline(db, root);
            continue;
        }
        rootReport.online = true;
        rootReport.placedAt = place.path;
        // The temporary is gone at the end of the statement, and its map of known files with it,
        // before the next root loads its own.
        RootScan(db, options, report, rootReport, place).run(points);
    }
    endScan(db, report); // a cancelled scan ends cleanly too: it marked nothing complete
    return report;
}

} // namespace relinkor::library
