#pragma once
// Undo and redo of the changes made to one file in this run, newest first.
// An undo writes back exactly the bytes a change replaced, and only when the
// file still holds, at each of those offsets, the byte the change wrote; a
// redo writes them again under the mirror check. Both are changes of their
// own: checked, backed up and written like an edit.

#include "core/edit/InPlaceChange.h"

#include <filesystem>
#include <string>
#include <vector>

namespace relinkor {

/// One change in the history: its name ("Styles relink") and its bytes.
struct HistoryStep {
    std::string name;
    std::vector<ByteChange> changes;
};

/// Writes back the `before` of every change, after checking that the file
/// holds its `after`. Throws UpsError (ChangedElsewhere), having written
/// nothing, when any byte differs; other kinds as changeInPlace.
ChangeResult undoChanges(const std::filesystem::path& path, const std::vector<ByteChange>& changes,
                         const EditOptions& options = {});

/// Writes the `after` of every change again, after checking that the file
/// holds its `before`. Throws as undoChanges.
ChangeResult redoChanges(const std::filesystem::path& path, const std::vector<ByteChange>& changes,
                         const EditOptions& options = {});

class EditHistory {
public:
    /// Adds a change just made; the changes undone before it can no longer be redone.
    void record(HistoryStep step);

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    /// The step the next undo (redo) takes back; only when canUndo (canRedo).
    const HistoryStep& nextUndo() const { return done_.back(); }
    const HistoryStep& nextRedo() const { return undone_.back(); }

    /// Takes back the newest change still done. When it fails the history
    /// stays as it was. Throws as undoChanges.
    ChangeResult undo(const std::filesystem::path& path, const EditOptions& options = {});
    /// Makes the change last undone again. Throws as redoChanges.
    ChangeResult redo(const std::filesystem::path& path, const EditOptions& options = {});

    void clear();

private:
    std::vector<HistoryStep> done_;
    std::vector<HistoryStep> undone_;
};

} // namespace relinkor
