// Restore by digest: a file's own copies are those its changes lead back to,
// so that two disks mounted in turn under one path never get each other's
// memories without being asked; and the rescue of a damaged or missing file.

#include "core/history/Restore.h"

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsError.h"
#include "tests/support/CutShortChange.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/ThrownKind.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::leaveChangeCutShort;
using testing::readAllBytes;
using testing::TempDir;
using testing::thrownKind;
using testing::UpsFixture;
using testing::writeAllBytes;

// Checks which saved copies a restore accepts as the file's own, and how a rescue picks one when
// the file itself is gone or broken. Tests put a disk's bytes at the path, run edits so that the
// store gains copies and the digests its changes lead to, then alter or remove the file and ask
// for a listing, a restore or a rescue. The fixture's two disks share one path and one store and
// differ in tempo alone, so digests must tell them apart, not names. Tables of cases supply the
// cut-short, damaged and empty-folder states.
std::vector<std::uint8_t> diskBytes(std::uint8_t tempo, std::uint8_t styleCode = 5) {
    UpsFixture f;
    f.externalStyle(0, "POP", styleCode).externalStyle(1, "ROCK", styleCode).tempo(0, tempo);
    return f.bytes();
}

class RestoreTest : public ::testing::Test {
protected:
    EditOptions options() const {
        EditOptions o;
        o.backups = &store_;
        return o;
    }
    /// Disk A and disk B, both GIG.UPS, each relinked while mounted at
    /// mnt/; then disk A is mounted again.
    void editTwoDisksInTurn() {
        writeAllBytes(path_, diskA_);
        applyEdit(path_, GlobalEdit::styleRelink(3), options());
        diskAEdited_ = readAllBytes(path_);
        // A bare write the store knows nothing of, so no recorded change leads from disk A to disk
        // B. The store ends with two separate chains: A to its relink to 3, and B to its relink to
        // 4. The last write puts the end of the first chain back at the path.
        writeAllBytes(path_, diskB_);
        applyEdit(path_, GlobalEdit::styleRelink(4), options());
        writeAllBytes(path_, diskAEdited_);
    }
    // The entry is copied into copies_ so that the reference outlives the loop. A later call may
    // move the vector's elements, so callers take the path from the result at once. The listing is
    // newest first, so of several copies with one digest the newest is returned.
    const BackupEntry& copyHolding(const std::vector<std::uint8_t>& bytes) {
        static BackupEntry none;
        for (const auto& entry : store_.list(path_)) {
            if (entry.digest == Digest::of(bytes)) {
                copies_.push_back(entry);
                return copies_.back();
            }
        }
        ADD_FAILURE() << "no copy holds those bytes";
        return none;
    }

    TempDir dir_;
    fs::path path_ = dir_ / "mnt" / "GIG.UPS";
    BackupStore store_{dir_ / "backups"};
    std::vector<std::uint8_t> diskA_ = diskBytes(100);
    std::vector<std::uint8_t> diskB_ = diskBytes(140);
    std::vector<std::uint8_t> diskAEdited_;
    std::vector<BackupEntry> copies_;

    void SetUp() override {
        fs::create_directories(path_.parent_path());
        // Keeps the folder from being empty once the gig is deleted. A rescue can take an empty
        // folder as a sign that the disk is out, which EmptyFolderTest covers on its own.
        std::ofstream(path_.parent_path() / "STYLE.STY") << "the disk's other files";
    }
};

TEST_F(RestoreTest, ListingMarksTheCopiesOfTheDiskNowMountedAsItsOwn) {
    editTwoDisksInTurn();
    const auto listed = store_.list(path_);
    ASSERT_EQ(listed.size(), 2u);
    // Newest first, so disk B's copy leads. Its recorded change ends in B's relinked bytes, not in
    // what the path holds now, so it is not own. The older copy's change ends in exactly the
    // present bytes.
    EXPECT_EQ(listed[0].digest, Digest::of(diskB_));
    EXPECT_FALSE(listed[0].own) << "disk B's copy";
    EXPECT_EQ(listed[0].followingChange, "Styles relink");
    EXPECT_EQ(listed[1].digest, Digest::of(diskA_));
    EXPECT_TRUE(listed[1].own) << "disk A's copy";
    EXPECT_FALSE(listed[1].current);
}

TEST_F(RestoreTest, NewestRestoreTakesTheNewestOwnCopyNotTheOtherDisks) {
    editTwoDisksInTurn();
    const NewestRestore restored = restoreNewestBackup(path_, store_, options());
    EXPECT_EQ(restored.backup, copyHolding(diskA_).path);
    EXPECT_EQ(readAllBytes(path_), diskA_);
    // The restore is a change of its own: the listing marks the file as it is now.
    const auto listed = store_.list(path_);
    // The restore saved the edited state as a new first entry, so disk A's copy is still the last
    // one, and its digest now equals the file's.
    EXPECT_TRUE(listed.back().current);
}

TEST_F(RestoreTest, AnotherDisksCopyIsWrittenOnlyWhenForced) {
    editTwoDisksInTurn();
    const fs::path other = copyHolding(diskB_).path;
    try {
        restoreBackup(path_, other, options());
        FAIL() << "restored";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.kind(), UpsError::Kind::OtherMemories);
        EXPECT_EQ(std::string(error.what()),
                  "GIG.UPS now holds other memories than this backup was taken from (another "
                  "disk of the same name, or a change made elsewhere); restoring replaces all "
                  "of them. Nothing was written.");
    }
    EXPECT_EQ(readAllBytes(path_), diskAEdited_);
    restoreBackup(path_, other, options(), RestoreCheck{nullptr, true});
    EXPECT_EQ(readAllBytes(path_), diskB_);
}

TEST_F(RestoreTest, AFileChangedElsewhereHasNoOwnCopyUntilForced) {
    writeAllBytes(path_, diskA_);
    applyEdit(path_, GlobalEdit::styleRelink(3), options());
    auto elsewhere = readAllBytes(path_);
    // One foreign byte is enough to give a digest that no recorded change leads to, although the
    // rest is this program's own edit.
    elsewhere[89469 - 1] ^= 0x55; // a byte no edit writes, changed by another program
    writeAllBytes(path_, elsewhere);

    EXPECT_EQ(thrownKind([&] { restoreNewestBackup(path_, store_, options()); }),
              UpsError::Kind::OtherMemories);
    EXPECT_EQ(readAllBytes(path_), elsewhere);
    // The two arguments are evaluated in no fixed order. That does no harm here, because the
    // restore adds its new copy at the front and back() stays the copy of disk A.
    EXPECT_EQ(restoreNewestBackup(path_, store_, options(), true).backup,
              store_.list(path_).back().path);
    EXPECT_EQ(readAllBytes(path_), diskA_);
}

TEST_F(RestoreTest, ARestoreFollowedByAnEditContinuesFromTheRestoredState) {
    writeAllBytes(path_, diskA_);
    applyEdit(path_, GlobalEdit::styleRelink(3), options());
    restoreNewestBackup(path_, store_, options());
    // The states run A, relinked to 3, A again, relinked to 4. Coming back to an earlier digest
    // must not break the chain: the copies from before the restore stay own, and the newest
    // restore lands on A.
    applyEdit(path_, GlobalEdit::styleRelink(4), options());
    for (const auto& entry : store_.list(path_)) {
        EXPECT_TRUE(entry.own) << entry.path;
    }
    EXPECT_EQ(restoreNewestBackup(path_, store_, options()).backup, copyHolding(diskA_).path);
}

TEST_F(RestoreTest, CopiesSavedBeforeDigestsWereRecordedAreNotOwn) {
    // A folder as the program wrote it before: the path alone in its index.
    writeAllBytes(path_, diskA_);
    const fs::path folder = store_.folderFor(path_);
    fs::create_directories(folder);
    std::ofstream(folder / "index.txt") << backupKeyOf(path_).string() << '\n';
    writeAllBytes(folder / "20261230-101010-000.ups", diskB_);

    const auto listed = store_.list(path_);
    ASSERT_EQ(listed.size(), 1u);
    // Without a digest nothing links the copy to the bytes now at the path, so it cannot count as
    // own and its restore needs force.
    EXPECT_FALSE(listed[0].digest);
    EXPECT_FALSE(listed[0].own);
    EXPECT_EQ(thrownKind([&] { restoreNewestBackup(path_, store_, options()); }),
              UpsError::Kind::OtherMemories);
    restoreNewestBackup(path_, store_, options(), true);
    EXPECT_EQ(readAllBytes(path_), diskB_);
    EXPECT_EQ(store_.list(path_).size(), 2u) << "the old copy is kept, with its digest now";
}

// --- A change cut short -------------------------------------------------------

/// What the file holds after its first edit (disk A relinked, its copy saved
/// and the change marked done), and what the listing and a restore of the
/// newest copy then make of it.
struct LaterStateCase {
    const char* name;
    /// Given the file as the first edit left it.
    std::function<void(const BackupStore&, const fs::path&, const std::vector<std::uint8_t>&)>
        leave;
    bool cutChangesCopyIsOwn; // the copy of the file just before the last recorded change
    bool interrupted;         // the listing names that change as cut short
    // Read only while the file is still whole; the damaged and missing rows leave the test before
    // it.
    bool restoresWithoutForce;
};

void PrintTo(const LaterStateCase& c, std::ostream* os) {
    *os << c.name;
}

/// What a second change would have made of `edited`: two of its bytes changed.
std::vector<std::uint8_t> changedAgain(std::vector<std::uint8_t> edited) {
    // Two bytes rather than one, so that a write stopped halfway has a state of its own, with one
    // byte new and one old, equal to neither end.
    edited[edited.size() - 1] ^= 1;
    edited[edited.size() - 2] ^= 1;
    return edited;
}

const LaterStateCase kLaterStates[] = {
    {"CutShortByAKill",
     [](const BackupStore& store, const fs::path& path, const std::vector<std::uint8_t>& edited) {
         // The one state in this table where the listing names an interrupted change: its copy
         // holds `edited`, and a restore takes the file back to that without force.
         leaveChangeCutShort(store, path, edited, changedAgain(edited));
     },
     true, true, true},
    {"CutShortWithoutACopy",
     [](const BackupStore& store, const fs::path& path, const std::vector<std::uint8_t>& edited) {
         // The half-written bytes match neither `edited` nor the digest recorded for the finished
         // change. With no copy of `edited` to go back to, the listing names no interrupted change
         // and a restore needs force.
         store.recordChange(path, edited,
                            ChangeRecord{"Styles relink", Digest::of(changedAgain(edited)), false});
         auto half = edited;
         half[half.size() - 1] ^= 1; // one of the two bytes written
         writeAllBytes(path, half);
     },
     false, false, false},
    {"ChangedElsewhere",
     [](const BackupStore&, const fs::path& path, const std::vector<std::uint8_t>& edited) {
         auto elsewhere = edited;
         elsewhere[89469 - 1] ^= 0x55;
         writeAllBytes(path, elsewhere);
     },
     false, false, false},
    {"EditedWithoutABackup",
     [](const BackupStore&, const fs::path& path, const std::vector<std::uint8_t>&) {
         // Default options carry no store, so this edit leaves no copy and no record. Its result
         // is treated like a foreign change, even though the program itself made it.
         applyEdit(path, GlobalEdit::styleRelink(4), EditOptions{});
     },
     false, false, false},
    {"Damaged",
     [](const BackupStore&, const fs::path& path, const std::vector<std::uint8_t>&) {
         // Cut to 4000 bytes, the file no longer matches the digest the first edit led to, yet
         // that edit's copy must stay own: a broken file, like a missing one, is not taken for
         // another disk's memories.
         fs::resize_file(path, 4000);
     },
     true, false, false},
    {"Missing",
     [](const BackupStore&, const fs::path& path, const std::vector<std::uint8_t>&) {
         fs::remove(path);
     },
     true, false, false},
};

class LaterStateTest : public RestoreTest, public ::testing::WithParamInterface<LaterStateCase> {};

TEST_P(LaterStateTest, ListingAndRestoreTellACutShortChangeFromAnotherFile) {
    writeAllBytes(path_, diskA_);
    applyEdit(path_, GlobalEdit::styleRelink(3), options());
    const auto edited = readAllBytes(path_);
    GetParam().leave(store_, path_, edited);

    const BackupList listed = store_.listOfFile(path_);
    const bool cutCopyListed = GetParam().interrupted;
    for (const BackupEntry& entry : listed.entries) {
        // Picks the copy to check by digest. Where a second change was cut short it is the copy of
        // `edited`; in the other rows it is the copy of disk A, saved before the first edit.
        const bool cutChangesCopy = entry.digest == Digest::of(cutCopyListed ? edited : diskA_);
        if (cutChangesCopy) {
            EXPECT_EQ(entry.own, GetParam().cutChangesCopyIsOwn) << entry.path;
        }
    }
    ASSERT_EQ(listed.interrupted.has_value(), GetParam().interrupted);
    if (listed.interrupted) {
        EXPECT_EQ(readAllBytes(listed.interrupted->copy), edited);
        EXPECT_EQ(listed.interrupted->name, "Styles relink");
    }
    if (conditionOf(path_) != FileCondition::Whole) {
        return; // rescued, not restored in place
    }
    // Read after `leave` has run, so a refusal is measured against the altered file and not
    // against `edited`.
    const auto held = readAllBytes(path_);
    if (GetParam().restoresWithoutForce) {
        restoreNewestBackup(path_, store_, options());
        EXPECT_EQ(readAllBytes(path_), edited) << "the state the cut change started from";
    } else {
        EXPECT_EQ(thrownKind([&] { restoreNewestBackup(path_, store_, options()); }),
                  UpsError::Kind::OtherMemories);
        EXPECT_EQ(readAllBytes(path_), held);
    }
}

INSTANTIATE_TEST_SUITE_P(States, LaterStateTest, ::testing::ValuesIn(kLaterStates),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RestoreTest, TheFirstChangeCutShortIsWrittenBackFromItsCopyWithoutForce) {
    const auto half = leaveChangeCutShort(store_, path_, diskA_, diskBytes(100, 4));
    // Fetched before the restore, whose own backup of the half-changed bytes then takes the front
    // of the list.
    const fs::path copy = store_.list(path_).front().path;
    EXPECT_TRUE(store_.list(path_).front().own);
    restoreBackup(path_, copy, options());
    EXPECT_EQ(readAllBytes(path_), diskA_);
    // The half-changed bytes were saved first, as before any restore.
    EXPECT_EQ(readAllBytes(store_.list(path_).front().path), half);
}

// --- Rescue ------------------------------------------------------------------

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
    bool damagedCopy; // the damaged bytes are saved
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

void truncateTo(const fs::path& path, std::uintmax_t size) {
    fs::resize_file(path, size);
}

// Three rows leave a file behind, even if one of 0 bytes, so there is something to save before the
// rescue; the deleted file has nothing. The signature row overwrites 12 bytes in place and keeps
// the length, so size alone would not reveal the damage.
const DamageCase kDamages[] = {
    {"Truncated", [](const fs::path& p) { truncateTo(p, 40000); }, true},
    {"BadSignature",
     [](const fs::path& p) {
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.write("GARBAGEGARBA", 12);
     },
     true},
    {"Empty", [](const fs::path& p) { truncateTo(p, 0); }, true},
    {"Deleted", [](const fs::path& p) { fs::remove(p); }, false},
};

class RescueTest : public RestoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RescueTest, BringsBackTheNewestWholeCopyAndKeepsTheDamagedBytes) {
    writeAllBytes(path_, diskA_);
    applyEdit(path_, GlobalEdit::styleRelink(3), options());
    const auto edited = readAllBytes(path_);
    // The store now holds disk A and `edited`. The result of this second edit has no copy, so once
    // the file is damaged the rescue can bring back `edited` at best.
    applyEdit(path_, GlobalEdit::styleRelink(4), options()); // newest copy: `edited`
    GetParam().damage(path_);
    const bool existed = fs::exists(path_);
    const auto damaged = existed ? readAllBytes(path_) : std::vector<std::uint8_t>{};
    ASSERT_EQ(conditionOf(path_), existed ? FileCondition::Damaged : FileCondition::Missing);

    const Rescue rescue = rescueFromBackup(path_, store_, std::nullopt);

    EXPECT_EQ(readAllBytes(path_), edited);
    EXPECT_EQ(readAllBytes(rescue.backup), edited);
    ASSERT_EQ(rescue.damaged.has_value(), GetParam().damagedCopy);
    if (rescue.damaged) {
        EXPECT_EQ(readAllBytes(*rescue.damaged), damaged);
        const auto listed = store_.list(path_);
        // Saved last, so it comes first in the listing. The restore at the end has to pass over it
        // and return the whole copy that the rescue used.
        EXPECT_TRUE(listed.front().damaged);
        EXPECT_EQ(listed.front().path, *rescue.damaged);
    }
    // Restored in place from here on, as the rescued file's own.
    EXPECT_EQ(restoreNewestBackup(path_, store_, options()).backup, rescue.backup);
}

INSTANTIATE_TEST_SUITE_P(Damages, RescueTest, ::testing::ValuesIn(kDamages),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RestoreTest, RescueOfAPathWithTwoDisksCopiesNeedsAChoice) {
    editTwoDisksInTurn();
    // With the file gone, no present digest can decide between the two chains, so the rescue
    // refuses to pick. Naming a copy settles it.
    fs::remove(path_);
    try {
        rescueFromBackup(path_, store_, std::nullopt);
        FAIL() << "rescued";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.kind(), UpsError::Kind::NotRestorable);
        const std::string message = error.what();
        EXPECT_NE(message.find("belong to more than one file"), std::string::npos) << message;
        for (const auto& entry : store_.list(path_)) {
            EXPECT_NE(message.find(entry.path.string()), std::string::npos) << message;
        }
    }
    EXPECT_FALSE(fs::exists(path_));
    rescueFromBackup(path_, store_, copyHolding(diskB_).path);
    EXPECT_EQ(readAllBytes(path_), diskB_);
}

TEST_F(RestoreTest, RescueAfterALongRunOfChangesNeedsNoChoice) {
    // Every copy is a state of the one file, linked to the next by a change.
    writeAllBytes(path_, diskA_);
    // Starting from style code 5, the file goes through 3, 4, 5, 6 and 3, so it comes back twice
    // to a code it had before. The newest copy has code 6, saved before the last edit. The repeats
    // must not make the copies look like those of several files.
    const LinkCode targets[] = {3, 4, 5, 6, 3};
    for (const LinkCode target : targets) {
        applyEdit(path_, GlobalEdit::styleRelink(target), options());
    }
    const auto beforeLast = store_.list(path_).front();
    fs::remove(path_);
    const Rescue rescue = rescueFromBackup(path_, store_, std::nullopt);
    EXPECT_EQ(rescue.backup, beforeLast.path);
    EXPECT_EQ(Digest::of(readAllBytes(path_)), beforeLast.digest);
}

TEST_F(RestoreTest, RescueIntoAMissingFolderWritesNothingUntilForced) {
    writeAllBytes(path_, diskA_);
    applyEdit(path_, GlobalEdit::styleRelink(3), options());
    fs::remove_all(path_.parent_path());
    EXPECT_EQ(thrownKind([&] { rescueFromBackup(path_, store_, std::nullopt); }),
              UpsError::Kind::NotRestorable);
    EXPECT_FALSE(fs::exists(path_.parent_path()));
    // The test makes this folder again itself; the refused rescue must not have created it.
    fs::create_directory(path_.parent_path());
    rescueFromBackup(path_, store_, std::nullopt, /*force=*/true);
    EXPECT_EQ(readAllBytes(path_), diskA_);
}

/// The only file of a folder gone: whether its folder was a mount point when
/// the copy was saved, and is one now, tells a disk that is out from a file
/// that was deleted.
struct EmptyFolderCase {
    const char* name;
    std::optional<bool> mountedAtBackup; // nothing: the copy was saved before that was recorded
    bool mountedNow;
    bool rescued; // without force
};

void PrintTo(const EmptyFolderCase& c, std::ostream* os) {
    *os << c.name;
}

// A folder that was a mount point at backup time and is none now means the disk is out. Mounted
// both times, or ordinary both times, means the file was deleted. With nothing recorded the two
// cannot be told apart, so the rescue is refused.
const EmptyFolderCase kEmptyFolders[] = {
    {"OrdinaryFolderFileDeleted", false, false, true},
    {"DiskNotInserted", true, false, false},
    {"DiskInsertedFileDeleted", true, true, true},
    {"CopySavedBeforeFoldersWereRecorded", std::nullopt, false, false},
};

class EmptyFolderTest : public RestoreTest,
                        public ::testing::WithParamInterface<EmptyFolderCase> {};

TEST_P(EmptyFolderTest, AMissingFileIsRescuedUnlessItsDiskIsOut) {
    testing::RecordingFileSystem files;
    const fs::path folder = path_.parent_path();
    // The neighbour with a `2` appended is a mount point throughout, so a comparison by text
    // prefix could take the folder itself for mounted.
    const std::string table = testing::mountLine("/") + testing::mountLine(folder.string() + "2");
    // An empty optional compares unequal to `true`, so the unrecorded row is saved as an ordinary
    // folder first and loses its marks below.
    files.setMountTable(table +
                        (GetParam().mountedAtBackup == true ? testing::mountLine(folder) : ""));
    writeAllBytes(path_, diskA_);
    applyEdit(path_, GlobalEdit::styleRelink(3), options());
    // Asks whether the optional is empty, not what it holds: a row with `false` has a value and
    // skips this block.
    if (!GetParam().mountedAtBackup) {
        // The index as it was written before the folder was recorded.
        const fs::path index = store_.folderFor(path_) / "index.txt";
        const auto bytes = readAllBytes(index);
        std::string text(bytes.begin(), bytes.end());
        for (const char* mark : {"\tfolder=plain", "\tfolder=mount"}) {
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
                text.erase(at, std::string(mark).size());
            }
        }
        writeAllBytes(index, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    fs::remove(path_);
    // Leaves the folder empty, the situation in which the mount state decides about the rescue.
    fs::remove(folder / "STYLE.STY");
    files.setMountTable(table + (GetParam().mountedNow ? testing::mountLine(folder) : ""));

    if (GetParam().rescued) {
        rescueFromBackup(path_, store_, std::nullopt);
        EXPECT_EQ(readAllBytes(path_), diskA_);
    } else {
        try {
            rescueFromBackup(path_, store_, std::nullopt);
            FAIL() << "rescued";
        } catch (const UpsError& error) {
            // Checks the id, which singles out the empty folder; the kind NotRestorable is shared
            // by several refusals above.
            EXPECT_EQ(error.id(), ErrorId::RescueFolderEmpty) << error.what();
        }
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, EmptyFolderTest, ::testing::ValuesIn(kEmptyFolders),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RestoreTest, AWholeFileIsNotRescued) {
    writeAllBytes(path_, diskA_);
    applyEdit(path_, GlobalEdit::styleRelink(3), options());
    // The edited file is complete, so the rescue refuses instead of replacing it; going back to a
    // copy is left to a restore.
    EXPECT_EQ(thrownKind([&] { rescueFromBackup(path_, store_, std::nullopt); }),
              UpsError::Kind::NotAFile);
}

} // namespace
} // namespace relinkor
