/*
 * Takes recorded byte changes back or makes them again, and keeps the two stacks that decide which
 * change is next. The undo and redo functions end in writeSide, which builds its patches in a
 * callback of changeInPlace and throws from there when the file does not hold the expected side.
 * In EditHistory a step moves between done_ and undone_ only after its write has returned.
 */
#include "core/history/EditHistory.h"

#include "core/edit/EditPreview.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"

#include <algorithm>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

enum class Direction { Back, Again };

UpsError changedElsewhere(const fs::path& path, std::size_t offset, Direction direction) {
    return UpsError(direction == Direction::Back ? ErrorId::CannotUndo : ErrorId::CannotRedo,
                    {displayName(path), editedFieldName(offset), {}, {std::to_string(offset)}},
                    Written::Nothing);
}

/// Writes one side of `changes` after checking that the file holds the
/// other. An undo goes from the newest byte back, a redo from the oldest, on
/// a copy of the file, so that every check sees the value the step before
/// would have left.
ChangeResult writeSide(const fs::path& path, const std::vector<ByteChange>& changes,
                       Direction direction, const EditOptions& options,
                       const std::optional<Digest>& expected = std::nullopt) {
    const bool back = direction == Direction::Back;
    return changeInPlace(
        path,
        [&](const std::vector<std::uint8_t>& file) {
            // An offset may occur more than once. After 1 to 2 and then 2 to 3 at one offset, an
            // undo finds 3 and leaves 2, then finds 2 and leaves 1; checked against the unchanged
            // file, the second step would fail.
            std::vector<std::uint8_t> now = file;
            std::vector<BytePatch> patches;
            const auto step = [&](const ByteChange& change) {
                const std::uint8_t held = back ? change.after : change.before;
                // The bounds test comes first, since the file may now be shorter than when the
                // change was made.
                if (change.offset >= now.size() || now[change.offset] != held) {
                    throw changedElsewhere(path, change.offset, direction);
                }
                now[change.offset] = back ? change.before : change.after;
                patches.push_back({change.offset, now[change.offset]});
            };
            if (back) {
                std::for_each(changes.rbegin(), changes.rend(), step);
            } else {
                std::for_each(changes.begin(), changes.end(), step);
            }
            // Takes the digest of the file as read, not of the patched copy. It comes after the
            // byte checks, so a differing byte is reported with its field and offset, and this
            // error is left for differences elsewhere.
            if (expected && Digest::of(file) != *expected) {
                throw UpsError(ErrorId::NoLongerTheFile, {displayName(path), {}, {}});
            }
            return patches;
        },
        options);
}

EditOptions named(const EditOptions& options, const std::string& name) {
    EditOptions copy = options;
    copy.changeName = name;
    return copy;
}

} // namespace

// The error is built only for its text and is not thrown.
std::string noLongerTheFileText(const fs::path& path) {
    return UpsError(ErrorId::NoLongerTheFile, {displayName(path), {}, {}}).what();
}

// An undo starts from the state the change left, so it expects step.after; redoStep expects
// step.before. A step without that digest gets the byte checks alone.
ChangeResult undoStep(const fs::path& path, const HistoryStep& step, const EditOptions& options) {
    return writeSide(path, step.changes, Direction::Back, named(options, "Undo " + step.name),
                     step.after);
}

ChangeResult redoStep(const fs::path& path, const HistoryStep& step, const EditOptions& options) {
    return writeSide(path, step.changes, Direction::Again, named(options, "Redo " + step.name),
                     step.before);
}

// Passes no digest, so differences outside the changed offsets do not stop it, and keeps the
// change name given in the options.
ChangeResult undoChanges(const fs::path& path, const std::vector<ByteChange>& changes,
                         const EditOptions& options) {
    return writeSide(path, changes, Direction::Back, options);
}

ChangeResult redoChanges(const fs::path& path, const std::vector<ByteChange>& changes,
                         const EditOptions& options) {
    return writeSide(path, changes, Direction::Again, options);
}

void EditHistory::record(HistoryStep step) {
    done_.push_back(std::move(step));
    // With B undone after A, recording C leaves A and C. B's recorded bytes describe a file
    // without C, so it must not be redone.
    undone_.clear();
}

ChangeResult EditHistory::undo(const fs::path& path, const EditOptions& options) {
    // Call only when canUndo, as nextUndo takes the last element unchecked. An exception here
    // leaves both stacks untouched.
    ChangeResult result = undoStep(path, nextUndo(), options);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return result;
}

ChangeResult EditHistory::redo(const fs::path& path, const EditOptions& options) {
    ChangeResult result = redoStep(path, nextRedo(), options);
    // The step becomes the newest in done_ again, so the next undo takes back this same change.
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return result;
}

void EditHistory::clear() {
    done_.clear();
    undone_.clear();
}

} // namespace relinkor
