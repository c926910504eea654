#pragma once
// The index of one file's folder in the backup store: the path the copies
// belong to, every copy the store wrote there with the digest of its bytes,
// and every change made to the file with the digests of the file before and
// after it and the change's name. From these the store tells which copies
// are the file's own: those reachable backwards from what the file holds
// now (its digest is the after of a change, whose before is the after of an
// earlier change, and so on), so that two disks mounted in turn under one
// path keep their copies apart. A change is recorded before the file is
// written and marked done once it is written whole, so that a file a kill
// left half changed is told from one changed elsewhere.
//
// The index is a text file, one record a line, fields separated by tabs:
//   relinkor backups index 2
//   path    /media/zip/GIG.UPS               (tabs, line breaks, '\' escaped)
//   copy    20261231-092121-123.ups  DIGEST  [damaged]  [folder=mount|folder=plain]  [summary=...]
//   change  BEFORE  AFTER  COPY-or--  NAME
//   done    AFTER                            (the newest change to AFTER is written whole)
// "folder=" tells whether the file's folder was a mount point when the copy
// was saved; copies saved before it was recorded have none. "summary=" holds
// what the listing shows of the copy (core/backups/CopySummary.h), so that it
// is listed without being read; a copy without one is read when listed.
// Lines are appended, each record in one write; a line cut short by a crash
// is ignored. An index of one line holding only the path was written before
// digests were recorded. Once its lines outgrow the copies kept, the index is
// written anew, compacted (compacted()): only what the kept copies' chains
// need stays, so that its size follows the copies kept, not the history.

#include "core/files/Digest.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace relinkor {

/// A copy the store saved: its name in the folder and the digest of its bytes.
struct IndexedCopy {
    std::string name;
    Digest digest;
    bool damaged = false; // the file was no whole UPS file when it was saved
    /// Whether the file's folder was a mount point then; nothing when not known.
    std::optional<bool> folderWasMountPoint = std::nullopt;
    /// How many changes the index recorded before this copy's line.
    std::size_t changesBefore = 0;
    /// Its link tallies and equalizer as recorded with it, a field that
    /// parseCopySummaryField reads; "" when none was recorded.
    std::string summary = {};
};

/// A change of the file: what it held before and after, the copy that holds
/// the before ("" when the change was made without one), and its name.
struct IndexedChange {
    Digest before;
    Digest after;
    std::string copy;
    std::string name;
    bool done = false; // written whole: a done line follows it
};

struct BackupIndex {
    std::string key;                    // the path the folder's copies belong to
    bool legacy = false;                // written before digests were recorded: path only
    std::vector<IndexedCopy> copies;    // in the order saved
    std::vector<IndexedChange> changes; // in the order made

    /// The index's text, or nothing when `text` is no index.
    static std::optional<BackupIndex> parse(const std::string& text);
    /// The first lines of a new index for `key` (header and path).
    static std::string headerFor(const std::string& key);
    static std::string copyLine(const IndexedCopy& copy);
    static std::string changeLine(const IndexedChange& change);
    static std::string doneLine(const Digest& after);

    /// The whole index as text, its records in the order they were recorded
    /// (a done line right after each change written whole); parse() reads it back.
    std::string text() const;

    /// The index reduced to what the copies named in `kept` need: those
    /// copies, every change recorded since the oldest of them, and of the
    /// changes before it the last of each step from one state to another
    /// that starts or ends in a state the kept copies and changes name, so
    /// that the chains of the file's own states reach the same kept copies.
    BackupIndex compacted(const std::set<std::string>& kept) const;

    /// Whether the index holds so many lines beyond `keptCopies` copies that
    /// it is time to write it compacted.
    bool outgrows(std::size_t keptCopies) const;

    /// The names of the newest `count` distinct copies, newest first.
    std::vector<std::string> newestCopies(std::size_t count) const;

    /// The copy of that name, if the index has one.
    const IndexedCopy* copyNamed(const std::string& name) const;

    /// The digests of the file's own states when it holds `current` now:
    /// `current`, the before of the newest change whose after it is, the
    /// before of the newest earlier change whose after that is, and so on.
    std::set<std::string> ownStates(const Digest& current) const;

    /// Every digest the index names: of its copies, and before and after each change.
    std::set<std::string> knownStates() const;

    /// The states of the file as the changes last left it: ownStates of the
    /// after of the newest change; none without changes.
    std::set<std::string> lastChain() const;

    /// The newest change, when the file that holds `current` was left half
    /// changed by it: the change has a copy of
    /// the file before it, it was never marked done while the index marks
    /// its changes done (it is the first change, or an earlier one was
    /// marked), and `current` is none of the known states. Null otherwise.
    const IndexedChange* interruptedChange(const Digest& current) const;

    /// The states that are the file's own when it holds `current` (nothing:
    /// it cannot be read, or is missing), `whole` telling whether that is a
    /// whole UPS file. A whole file whose digest is known owns ownStates; a
    /// file a change left half made (interruptedChange), a damaged and a
    /// missing one own lastChain; a whole file of another digest (changed
    /// elsewhere, another disk) owns none.
    std::set<std::string> statesOwnedBy(const std::optional<Digest>& current, bool whole) const;

    /// The name of the newest change made after the copy `name` was saved
    /// from the file (the change whose before it holds); "" when none is known.
    std::string changeFollowing(const std::string& name) const;
    /// changeFollowing of every copy a change names, by the copy's name.
    std::map<std::string, std::string> followingChanges() const;
};

} // namespace relinkor
