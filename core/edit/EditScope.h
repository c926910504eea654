#pragma once
// Which records and which Disk Link Style entries an edit may write: all of
// them for the main window's three edits, or a chosen set for a selective
// edit. A selective edit keeps its own rules even when its set holds every
// record (see GlobalEdit::plan).

#include "core/format/UpsLayout.h"

#include <bitset>
#include <cstddef>
#include <vector>

namespace relinkor {

/// A set of record indices (0 to 191).
using RecordSet = std::bitset<layout::kRecordCount>;
/// A set of Disk Link Style entry indices (0 to 110).
using EntrySet = std::bitset<layout::kDiskLinkStyleCount>;

class EditScope {
public:
    /// The scope of the main window's edits: every record and every entry.
    static EditScope everything();
    /// A selective scope: these records and these entries.
    static EditScope of(const RecordSet& records, const EntrySet& entries = {});

    /// True for everything(): the edit as the main window's buttons make it.
    bool isEverything() const { return everything_; }
    bool holdsRecord(std::size_t record) const { return records_.test(record); }
    bool holdsEntry(std::size_t entry) const { return entries_.test(entry); }
    std::size_t recordCount() const { return records_.count(); }
    std::size_t entryCount() const { return entries_.count(); }
    const RecordSet& records() const { return records_; }
    const EntrySet& entries() const { return entries_; }
    /// The record indices, in file order.
    std::vector<std::size_t> recordIndices() const;

    bool operator==(const EditScope& other) const {
        return everything_ == other.everything_ && records_ == other.records_ &&
               entries_ == other.entries_;
    }

private:
    EditScope(bool everything, const RecordSet& records, const EntrySet& entries)
        : everything_(everything), records_(records), entries_(entries) {}
    bool everything_;
    RecordSet records_;
    EntrySet entries_;
};

} // namespace relinkor
