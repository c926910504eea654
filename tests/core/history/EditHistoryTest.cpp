// Taking changes back: backups made by the edits, undo and redo through the
// history, restore, and every refusal writing nothing.

#include "core/history/EditHistory.h"

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsError.h"
#include "core/history/Restore.h"
#include "tests/support/ThrownKind.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::readAllBytes;
using testing::TempDir;
using testing::UpsFixture;

// Runs edits, undos, redos and restores on a temporary gig file and compares whole files byte for
// byte afterwards. The bytes built here go through the fixture's SetUp onto the disk and stay in
// `original_` as the reference. The helper `edit` applies a change and then records it in the
// shared history, which undo and redo work from. The shared store gathers the copies, so its
// listing also shows whether a refused call left something behind. The parameterized suites rerun
// one refusal over several replaced files or unfit backups.
std::vector<std::uint8_t> mixedBytes() {
    UpsFixture f(89469 + 100); // bytes past the last field too
    for (std::size_t r = 0; r < 192; r += 3) {
        // The remainders spread the old link codes over the records, 0 to 6 for styles and 1 to 5
        // for songs, so an undo that put one value back everywhere would fail the comparison.
        // Record 6 gets 6 % 7 = 6.
        f.externalStyle(r, "ST", static_cast<std::uint8_t>(r % 7));
        f.song(r + 1, "SONG", static_cast<std::uint8_t>(r % 5 + 1));
        f.equalizer(r, 1, 70, 0, 55);
    }
    return f.bytes();
}

void overwrite(const fs::path& path, std::size_t offset, std::uint8_t value) {
    // Opening for reading as well as writing keeps the rest of the file; output alone would
    // truncate it. The stream closes on return, so the next read of the path sees the new byte.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.put(static_cast<char>(value));
}

/// Options of a change that saves its backup into `store`.
EditOptions into(const BackupStore& store) {
    EditOptions options;
    options.backups = &store;
    return options;
}

UpsError::Kind kindOf(const std::function<void()>& call) {
    return testing::thrownKind(call);
}

class EditHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = mixedBytes();
        UpsFixture f;
        f.bytes() = original_;
        f.writeTo(path_);
    }
    // Applies first and records second, so an edit that throws leaves the history as it was. The
    // returned copy of the step lets a test look up the offsets the edit touched.
    HistoryStep edit(const GlobalEdit& e) {
        auto outcome = applyEdit(path_, e, into(store_));
        HistoryStep step = HistoryStep::of(e.name(), outcome.change);
        history_.record(step);
        return step;
    }

    // Declared first because path_ and store_ are initialized from it, and members are built in
    // declaration order.
    TempDir dir_;
    fs::path path_ = dir_ / "gig.ups";
    BackupStore store_{dir_ / "backups"};
    EditHistory history_;
    std::vector<std::uint8_t> original_;
};

const GlobalEdit kStyles = GlobalEdit::styleRelink(3);
const GlobalEdit kMidis = GlobalEdit::midiRelink(255);
const GlobalEdit kEqualizer = GlobalEdit::equalizer({0, 12, 1, 24});

TEST_F(EditHistoryTest, EachEditIsBackedUpAsItFoundTheFile) {
    const auto styles = applyEdit(path_, kStyles, into(store_));
    // Read between the two edits: the second copy must already contain the first edit's bytes, not
    // the original ones.
    const auto afterStyles = readAllBytes(path_);
    const auto midis = applyEdit(path_, kMidis, into(store_));

    ASSERT_TRUE(styles.change.backup && midis.change.backup);
    EXPECT_EQ(readAllBytes(*styles.change.backup), original_);
    EXPECT_EQ(readAllBytes(*midis.change.backup), afterStyles);
    EXPECT_EQ(store_.list(path_).front().path, *midis.change.backup);
    EXPECT_GT(styles.report.bytesChanged, 0u);
    // The change list holds one entry per changed byte, which is why its size can be compared with
    // the report's count.
    EXPECT_EQ(styles.change.changes.size(), styles.report.bytesChanged);
}

TEST_F(EditHistoryTest, TheBackupIsCompleteBeforeTheFirstWrite) {
    EditOptions options = into(store_);
    // Filled only inside the hook. If applyEdit did not call it, the vector would stay empty and
    // the comparison with `original_` below would fail.
    std::vector<std::uint8_t> savedBeforeWriting;
    options.beforeWriting = [&](const std::vector<std::uint8_t>&) {
        ASSERT_EQ(store_.list(path_).size(), 1u);
        savedBeforeWriting = readAllBytes(store_.list(path_).front().path);
        EXPECT_EQ(readAllBytes(path_), original_); // nothing written yet
    };
    applyEdit(path_, kStyles, options);
    EXPECT_EQ(savedBeforeWriting, original_); // the whole file, bytes past the fields too
    EXPECT_NE(readAllBytes(path_), original_);
}

TEST_F(EditHistoryTest, BackupThenEditThenRestoreGivesTheOriginalBytes) {
    const auto outcome = applyEdit(path_, kEqualizer, into(store_));
    ASSERT_NE(readAllBytes(path_), original_);

    const auto restored = restoreBackup(path_, *outcome.change.backup, into(store_));

    EXPECT_EQ(readAllBytes(path_), original_);
    ASSERT_TRUE(restored.backup); // the edited state, saved before the restore
    EXPECT_NE(readAllBytes(*restored.backup), original_);
    // Putting the original back changes the same bytes the edit changed, so both lists have the
    // same length.
    EXPECT_EQ(restored.changes.size(), outcome.change.changes.size());
}

TEST_F(EditHistoryTest, UndoingThreeEditsGivesTheOriginalAndRedoingThemTheEdited) {
    edit(kStyles);
    edit(kMidis);
    // Taken before the last edit so that the first undo can be checked on its own. Undo takes the
    // newest step first: equalizer, midis, styles. Redo runs them forward again and must land on
    // `afterThree`.
    const auto afterTwo = readAllBytes(path_);
    edit(kEqualizer);
    const auto afterThree = readAllBytes(path_);

    ASSERT_EQ(history_.nextUndo().name, "Equalizer");
    history_.undo(path_, into(store_));
    EXPECT_EQ(readAllBytes(path_), afterTwo);
    EXPECT_EQ(history_.nextUndo().name, "Midi's relink");
    EXPECT_EQ(history_.nextRedo().name, "Equalizer");
    history_.undo(path_, into(store_));
    history_.undo(path_, into(store_));
    EXPECT_EQ(readAllBytes(path_), original_);
    EXPECT_FALSE(history_.canUndo());

    history_.redo(path_, into(store_));
    history_.redo(path_, into(store_));
    history_.redo(path_, into(store_));
    EXPECT_EQ(readAllBytes(path_), afterThree);
    EXPECT_FALSE(history_.canRedo());
}

TEST_F(EditHistoryTest, AnUndoIsBackedUpLikeAnEdit) {
    edit(kStyles);
    const auto edited = readAllBytes(path_);
    const auto undone = history_.undo(path_, into(store_));
    ASSERT_TRUE(undone.backup);
    EXPECT_EQ(readAllBytes(*undone.backup), edited);
}

TEST_F(EditHistoryTest, ANewEditEndsTheRedos) {
    edit(kStyles);
    history_.undo(path_, into(store_));
    ASSERT_TRUE(history_.canRedo());
    // Recording a new step while another stands undone drops the undone one, which started from a
    // state the file has now left. Only the midi step remains to undo.
    edit(kMidis);
    EXPECT_FALSE(history_.canRedo());
    EXPECT_EQ(history_.nextUndo().name, "Midi's relink");
}

TEST_F(EditHistoryTest, UndoOfAByteChangedByAnotherProgramWritesNothing) {
    edit(kStyles);
    // Another program relinks the style of A17 (record 6, which the edit moved from 6 to 3).
    overwrite(path_, 5100, 4);
    // Read after the foreign byte is in place: the refusal has to leave that byte alone too, not
    // return the file to its edited state.
    const auto before = readAllBytes(path_);
    const auto backups = store_.list(path_).size();

    try {
        history_.undo(path_, into(store_));
        // FAIL records the failure and returns from the test, so the handler below does not
        // mistake it for the refusal.
        FAIL() << "undone";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.kind(), UpsError::Kind::ChangedElsewhere);
        const std::string message = error.what();
        EXPECT_NE(message.find("gig.ups was changed by another program: the style link of A17 no "
                               "longer holds what this program wrote there"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("Nothing was written."), std::string::npos);
    }
    EXPECT_EQ(readAllBytes(path_), before);
    EXPECT_EQ(store_.list(path_).size(), backups); // no backup either
    EXPECT_TRUE(history_.canUndo());               // still there, still refused
}

TEST_F(EditHistoryTest, RedoOfAByteChangedByAnotherProgramWritesNothing) {
    const HistoryStep step = edit(kMidis);
    history_.undo(path_, into(store_));
    // After the undo this byte holds its old code again. 77 is neither one of the song codes from
    // mixedBytes, 1 to 5, nor the 255 the edit writes, so it fits neither side of the step.
    overwrite(path_, step.changes.front().offset, 77);
    const auto before = readAllBytes(path_);

    EXPECT_EQ(kindOf([&] { history_.redo(path_, into(store_)); }),
              UpsError::Kind::ChangedElsewhere);
    EXPECT_EQ(readAllBytes(path_), before);
}

/// Another gig put at the path after an equalizer edit, whose equalizers
/// happen to hold what the edit wrote: only its names differ.
std::vector<std::uint8_t>
anotherGigWithTheEditedEqualizers(const std::vector<std::uint8_t>& edited) {
    UpsFixture other;
    other.bytes() = edited;
    for (std::size_t r = 0; r < 192; ++r) {
        other.performanceName(r, "OTHERGIG");
    }
    return other.bytes();
}

struct ReplacementCase {
    const char* name;
    bool sameInode; // copied over the file (cp), or renamed over it (mv)
};

// GoogleTest finds this overload by argument lookup and shows the row's name in failure output.
void PrintTo(const ReplacementCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoIntoAReplacedFileTest : public EditHistoryTest,
                                  public ::testing::WithParamInterface<ReplacementCase> {
protected:
    /// Puts `other` at the path as the case says: over the same inode, or renamed over.
    void putAtThePath(const std::vector<std::uint8_t>& other) {
        // Truncating and rewriting keeps the inode, while a rename puts a different one at the
        // path. Running both shows that the refusal does not hang on the file's identity alone.
        if (GetParam().sameInode) {
            std::ofstream(path_, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(other.data()),
                       static_cast<std::streamsize>(other.size()));
        } else {
            // Written beside the target because a rename works only within one file system.
            testing::writeAllBytes(dir_ / "other.ups", other);
            fs::rename(dir_ / "other.ups", path_);
        }
    }
};

TEST_P(UndoIntoAReplacedFileTest, RefusesAndWritesNothing) {
    const HistoryStep step = edit(kEqualizer);
    const auto other = anotherGigWithTheEditedEqualizers(readAllBytes(path_));
    putAtThePath(other);
    // Confirms that this is the hard case: at each offset of the step the other gig holds what the
    // edit wrote. A check of those bytes alone would let the undo through, so the refusal has to
    // come from the rest of the file.
    for (const auto& change : step.changes) {
        ASSERT_EQ(other[change.offset], change.after) << "the bytes the edit wrote are there";
    }
    try {
        history_.undo(path_, into(store_));
        FAIL() << "undone";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.kind(), UpsError::Kind::ChangedElsewhere);
        EXPECT_EQ(std::string(error.what()),
                  "gig.ups is no longer the file this change was made to (it was replaced or "
                  "changed elsewhere): nothing was written. File > Restore from backup... lists "
                  "its copies.");
    }
    EXPECT_EQ(readAllBytes(path_), other);
    EXPECT_TRUE(history_.canUndo());
}

TEST_P(UndoIntoAReplacedFileTest, RedoRefusesLikewise) {
    edit(kEqualizer);
    history_.undo(path_, into(store_));
    auto other = original_;
    // Offset 89476 lies among the 100 bytes after the last field, so the refusal shows that the
    // comparison reaches past the fields.
    other[89469 + 7] ^= 0xFF; // another file, the same where the edit writes
    putAtThePath(other);
    EXPECT_EQ(kindOf([&] { history_.redo(path_, into(store_)); }),
              UpsError::Kind::ChangedElsewhere);
    EXPECT_EQ(readAllBytes(path_), other);
}

// The name function turns each row into a test name, which GoogleTest limits to letters, digits
// and underscores and requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Replacements, UndoIntoAReplacedFileTest,
                         ::testing::Values(ReplacementCase{"CopiedOverTheSameInode", true},
                                           ReplacementCase{"RenamedOver", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditHistoryTest, ABackupThatCannotBeSavedWritesNothing) {
    // A regular file cannot contain a folder, so creating `blocked/backups` fails even for a user
    // whom file permissions would not stop.
    std::ofstream(dir_ / "blocked") << "a file where the store's folder should be";
    const BackupStore blocked(dir_ / "blocked" / "backups");
    // Saved through the working store, so that there is a step to undo and a copy to restore
    // below.
    edit(kStyles);
    const auto before = readAllBytes(path_);

    for (const auto& call : std::vector<std::function<void()>>{
             [&] { applyEdit(path_, kMidis, into(blocked)); },
             [&] { history_.undo(path_, into(blocked)); },
             [&] { restoreBackup(path_, store_.list(path_).front().path, into(blocked)); }}) {
        EXPECT_EQ(kindOf(call), UpsError::Kind::NoBackup);
        EXPECT_EQ(readAllBytes(path_), before);
    }
    try {
        applyEdit(path_, kMidis, into(blocked));
    } catch (const UpsError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 matches at the start or not at all, so this tests
        // the prefix. No FAIL follows the call because the loop above has already required the
        // same call to throw.
        EXPECT_EQ(message.rfind("Cannot save a backup of gig.ups in ", 0), 0u) << message;
        EXPECT_NE(message.find("Nothing was written."), std::string::npos) << message;
    }
}

TEST_F(EditHistoryTest, WithoutAStoreNoBackupIsMade) {
    const auto outcome = applyEdit(path_, kStyles);
    EXPECT_FALSE(outcome.change.backup);
    EXPECT_FALSE(fs::exists(store_.root()));
}

struct RefusedBackupCase {
    const char* name;
    std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)> make;
    UpsError::Kind kind;
};

void PrintTo(const RefusedBackupCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoreRefusalTest : public EditHistoryTest,
                           public ::testing::WithParamInterface<RefusedBackupCase> {};

TEST_P(RestoreRefusalTest, RefusedBackupsWriteNothing) {
    const auto& c = GetParam();
    applyEdit(path_, kStyles, into(store_));
    const auto before = readAllBytes(path_);
    UpsFixture backup;
    backup.bytes() = c.make(original_);
    backup.writeTo(dir_ / "candidate.ups");

    EXPECT_EQ(kindOf([&] { restoreBackup(path_, dir_ / "candidate.ups", into(store_)); }), c.kind);
    EXPECT_EQ(readAllBytes(path_), before);
}

// The sizes sit around two limits: 89469 bytes, the least a complete file has, and the 89569 bytes
// of the file being restored. So 89468 is incomplete, 89469 is complete but 100 bytes short of the
// file, and the last row has 89570, one byte too many.
INSTANTIATE_TEST_SUITE_P(Refusals, RestoreRefusalTest,
                         ::testing::Values(RefusedBackupCase{"NotAUpsFile",
                                                             [](std::vector<std::uint8_t> b) {
                                                                 b[0] = 'X';
                                                                 return b;
                                                             },
                                                             UpsError::Kind::NotUpsFile},
                                           RefusedBackupCase{"ShorterThanAComplete",
                                                             [](std::vector<std::uint8_t> b) {
                                                                 b.resize(89468);
                                                                 return b;
                                                             },
                                                             UpsError::Kind::Incomplete},
                                           RefusedBackupCase{"CompleteButShorterThanTheFile",
                                                             [](std::vector<std::uint8_t> b) {
                                                                 b.resize(89469);
                                                                 return b;
                                                             },
                                                             UpsError::Kind::NotRestorable},
                                           RefusedBackupCase{"LongerThanTheFile",
                                                             [](std::vector<std::uint8_t> b) {
                                                                 b.push_back(0);
                                                                 return b;
                                                             },
                                                             UpsError::Kind::NotRestorable}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditHistoryTest, RestoreOfAMissingBackupSaysWhich) {
    try {
        // Nothing was edited before this call, so the file must still equal `original_`. The
        // message has to name the missing copy.
        restoreBackup(path_, dir_ / "gone.ups", into(store_));
        FAIL() << "restored";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.kind(), UpsError::Kind::Io);
        EXPECT_NE(std::string(error.what()).find("gone.ups"), std::string::npos);
    }
    EXPECT_EQ(readAllBytes(path_), original_);
}

} // namespace
} // namespace relinkor
