#pragma once
// Undo and redo of the changes made to one file in this run, newest first.
// An undo writes back exactly the bytes a change replaced, and only when the
// file holds exactly what the change left (by the digest of its whole
// content, and at each of those offsets the byte the change wrote), so that
// it never writes into another file that has come to bear the name; a redo
// writes them again under the mirror check. Both are changes of their own:
// checked, backed up and written like an edit.

#include "core/edit/InPlaceChange.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// One change in the history: its name ("Styles relink") and its bytes.
struct HistoryStep {
    std::string name;
    std::vector<ByteChange> changes;
    std::optional<Digest> before; // the whole file as the change found it
    std::optional<Digest> after;  // and as the change left it

    /// The step of a change just made, as changeInPlace reported it.
    static HistoryStep of(std::string name, const ChangeResult& result) {
        return {std::move(name), result.changes, result.before, result.after};
    }
};

/// Why an undo or redo of a change is refused when the file does not hold
/// what it should, though the bytes the change wrote are as they were.
std::string noLongerTheFileText(const std::filesystem::path& path);

/// Writes back the `before` of every change, after checking that the file
/// holds its `after`. Throws UpsError (ChangedElsewhere), having written
/// nothing, when any byte differs; other kinds as changeInPlace.
ChangeResult undoChanges(const std::filesystem::path& path, const std::vector<ByteChange>& changes,
                         const EditOptions& options = {});

/// Writes the `after` of every change again, after checking that the file
/// holds its `before`. Throws as undoChanges.
ChangeResult redoChanges(const std::filesystem::path& path, const std::vector<ByteChange>& changes,
                         const EditOptions& options = {});

/// undoChanges of the step's changes, refused also (ChangedElsewhere, with
/// noLongerTheFileText) when the file as a whole does not hold the step's
/// `after`; recorded as "Undo NAME".
ChangeResult undoStep(const std::filesystem::path& path, const HistoryStep& step,
                      const EditOptions& options = {});
/// redoChanges of the step's changes under the mirror check of its `before`.
ChangeResult redoStep(const std::filesystem::path& path, const HistoryStep& step,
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
