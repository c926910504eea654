// relinkor-cli's restore by digest: two disks of one name mounted in turn
// keep their copies apart, another disk's copy needs --force, `backups`
// marks the file's own copies (and --json gives them whole), and a damaged
// or missing file is rescued from its copies.

#include "core/backups/BackupStore.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/CutShortChange.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

// Builds one disk's bytes in memory: record 0 gets an external style with link 5 and a song with
// link 3. Only the style name differs between two calls, so images of two disks have the same
// links and differ in content alone.
std::vector<std::uint8_t> diskBytes(const char* style) {
    UpsFixture f;
    f.externalStyle(0, style, 5).song(0, "SONG", 3);
    return f.bytes();
}

// Members are initialised in the order they are declared, and two depend on an earlier one: store_
// reads home_ for its root, and file_ is built under dir_. Keep home_ before store_ and dir_
// before file_.
class RestoreTrustTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the folder only. Each test puts the bytes of GIG.UPS there itself before it runs a
        // command.
        fs::create_directories(file_.parent_path());
        // With this file beside it, the folder still has content after the Deleted row removes
        // GIG.UPS.
        std::ofstream(file_.parent_path() / "POP.STY") << "a style file of the disk";
    }
    // Swaps an argument that is exactly "FILE" for the real path and passes the others on as they
    // are, so a backup's path can stand in the same list. The vector is a copy, so the caller's
    // arguments stay unchanged.
    CliRun run(std::vector<std::string> args) {
        for (auto& arg : args) {
            arg = arg == "FILE" ? file_.string() : arg;
        }
        return runCli(args);
    }
    /// Disk A relinked, then disk B relinked at the same mount point, then
    /// disk A mounted again.
    void editTwoDisksInTurn() {
        // Leaves two copies in the store, newest first: disk B's, then disk A's, each as it was
        // before its relink. The file ends up with disk A's edited bytes, which neither copy
        // holds. ASSERT_EQ returns from the function it stands in, so this helper has to return
        // void.
        writeAllBytes(file_, diskA_);
        ASSERT_EQ(run({"relink-styles", "FILE", "--to", "ID2"}).status, 0);
        // Kept so that the last step can put back exactly what the first relink left, and so that
        // tests can compare with it.
        diskAEdited_ = readAllBytes(file_);
        writeAllBytes(file_, diskB_);
        ASSERT_EQ(run({"relink-styles", "FILE", "--to", "ID4"}).status, 0);
        // A plain write makes no copy, so the newest copy is still disk B's while the file is disk
        // A's. The tests that tell the two disks apart need this mismatch.
        writeAllBytes(file_, diskAEdited_);
    }
    // Finds a copy by its content, not by its place in the list, so it still works after a restore
    // has added a newer copy. ASSERT macros need a void function, so a miss is recorded as a
    // failure and an empty path is returned.
    fs::path copyHolding(const std::vector<std::uint8_t>& bytes) const {
        for (const auto& entry : store_.list(file_)) {
            if (readAllBytes(entry.path) == bytes) {
                return entry.path;
            }
        }
        ADD_FAILURE() << "no copy holds those bytes";
        return {};
    }

    ScopedDataHome home_;
    BackupStore store_{home_.backupsRoot()};
    TempDir dir_;
    // Both disks are written to this one path, so the path cannot tell their copies apart.
    fs::path file_ = dir_ / "mnt" / "GIG.UPS";
    std::vector<std::uint8_t> diskA_ = diskBytes("POP");
    std::vector<std::uint8_t> diskB_ = diskBytes("ROCK");
    // Empty until editTwoDisksInTurn fills it.
    std::vector<std::uint8_t> diskAEdited_;
};

TEST_F(RestoreTrustTest, AChangeCutShortIsNamedByBackupsAndRestoredWithoutForce) {
    auto twoBytes = diskA_;
    // Flipping the lowest bit changes a byte whatever its value, so the two images have the same
    // length and surely differ in their last two bytes.
    twoBytes[twoBytes.size() - 1] ^= 1;
    twoBytes[twoBytes.size() - 2] ^= 1;
    leaveChangeCutShort(store_, file_, diskA_, twoBytes);
    // Taken before any command runs, because a restore can put a newer copy at the front of the
    // list.
    const fs::path copy = store_.list(file_).front().path;

    const CliRun listed = run({"backups", "FILE"});
    // The interrupted change is told on the error stream, yet the listing itself succeeds with
    // status 0.
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.err.find("holds a change that was interrupted at "), std::string::npos)
        << listed.err;
    EXPECT_NE(listed.err.find("its copy from before is " + copy.string()), std::string::npos)
        << listed.err;

    const CliRun restored = run({"restore", "FILE"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(readAllBytes(file_), diskA_);
}

// The newest copy of all is disk B's here. Getting disk A's bytes back without --force shows that
// the choice follows the file's content and not the time alone.
TEST_F(RestoreTrustTest, RestoreOfTheNewestTakesTheMountedDisksOwnCopy) {
    editTwoDisksInTurn();
    const CliRun restored = run({"restore", "FILE"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(readAllBytes(file_), diskA_);
    // rfind with position 0 can match only at the start, so this checks how the output begins and
    // leaves the rest of it open.
    EXPECT_EQ(
        restored.out.rfind("Restored GIG.UPS from " + copyHolding(diskA_).string() + ".\n", 0), 0u)
        << restored.out;
}

TEST_F(RestoreTrustTest, AnotherDisksCopyNeedsForce) {
    editTwoDisksInTurn();
    // Looked up by content: this is the newest copy in the store, but it belongs to the disk that
    // is not mounted.
    const fs::path other = copyHolding(diskB_);
    const CliRun refused = run({"restore", "FILE", "--from", other.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "relinkor-cli: " + file_.string() +
                  ": The file now holds other memories than this backup was taken from (another "
                  "disk of the same name, or a change made elsewhere); restoring replaces all of "
                  "them. Nothing was written. Run again with --force to restore it all the "
                  "same.\n");
    // The refused restore must leave disk A's edited bytes, not merely some readable file.
    EXPECT_EQ(readAllBytes(file_), diskAEdited_);

    const CliRun forced = run({"restore", "FILE", "--from", other.string(), "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(readAllBytes(file_), diskB_);
}

// The store holds one copy, disk A's from before the relink, while the file holds bytes that the
// relink did not leave. Even the newest copy then needs --force, with no --from in play.
TEST_F(RestoreTrustTest, AFileChangedElsewhereNeedsForceForTheNewest) {
    writeAllBytes(file_, diskA_);
    ASSERT_EQ(run({"relink-styles", "FILE", "--to", "ID2"}).status, 0);
    writeAllBytes(file_, diskB_); // changed by another program
    EXPECT_EQ(run({"restore", "FILE"}).status, 1);
    EXPECT_EQ(readAllBytes(file_), diskB_);
    EXPECT_EQ(run({"restore", "FILE", "--force"}).status, 0);
    EXPECT_EQ(readAllBytes(file_), diskA_);
}

TEST_F(RestoreTrustTest, BackupsMarksOwnCopiesAndTheFileAsItIsNow) {
    editTwoDisksInTurn();
    ASSERT_EQ(run({"restore", "FILE"}).status, 0); // disk A as it was: its copy is "now"
    const CliRun listed = run({"backups", "FILE"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto entries = store_.list(file_);
    // Two copies come from the relinks and the third from the restore, which saves the edited disk
    // A before it writes over it.
    ASSERT_EQ(entries.size(), 3u);
    std::vector<std::string> marks;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        const auto last = line.rfind('\t');
        // The search starts one place before the last tab, or it would find that same tab again. A
        // line that ends in "<digest>\town" gives back both columns, "<digest>\town".
        const auto digest = line.rfind('\t', last - 1);
        marks.push_back(line.substr(digest + 1));
    }
    // The listing shows the first 12 characters of the hex digest, while --json gives all of it.
    const auto shortDigest = [](const std::vector<std::uint8_t>& bytes) {
        return Digest::of(bytes).hex().substr(0, 12);
    };
    // Comparing whole vectors also checks the order, newest first, and that there are no further
    // lines. Disk A's copy equals the restored file, so it gets the mark for the present state in
    // place of "own".
    EXPECT_EQ(marks, (std::vector<std::string>{shortDigest(diskAEdited_) + "\town",
                                               shortDigest(diskB_) + "\tother",
                                               shortDigest(diskA_) + "\tthe file as it is now"}));
}

TEST_F(RestoreTrustTest, BackupsJsonGivesEachCopyWhole) {
    editTwoDisksInTurn();
    const CliRun listed = run({"backups", "FILE", "--json"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto entries = store_.list(file_);
    // Must hold before entries[0] and entries[1] are read below.
    ASSERT_EQ(entries.size(), 2u);
    // Both disks link their one style to ZIP and their one song to ID3.
    const std::string summaries =
        "\"summaries\": {\"styles\": {\"count\": 1, \"code\": 5, \"text\": \"1 links to ZIP "
        "(ID5)\", \"by_code\": [{\"byte\": 5, \"text\": \"ZIP (ID5)\", \"count\": 1}]}, "
        "\"midis\": {\"count\": 1, \"code\": 3, \"text\": \"1 links to ID3\", \"by_code\": "
        "[{\"byte\": 3, \"text\": \"ID3\", \"count\": 1}]}}";
    // Disk B's copy comes first, being the newer, and is not the file's own; disk A's is. Neither
    // is current, because the file holds disk A's edited bytes.
    const std::string expected =
        "[\n  {\"path\": \"" + entries[0].path.string() + "\", \"time\": \"" +
        isoTimeText(entries[0].time) + "\", \"digest\": \"" + Digest::of(diskB_).hex() +
        "\", \"following_change\": \"Styles relink\", \"own\": false, \"current\": false, "
        "\"damaged\": false, " +
        summaries + "},\n  {\"path\": \"" + entries[1].path.string() + "\", \"time\": \"" +
        isoTimeText(entries[1].time) + "\", \"digest\": \"" + Digest::of(diskA_).hex() +
        "\", \"following_change\": \"Styles relink\", \"own\": true, \"current\": false, "
        "\"damaged\": false, " +
        summaries + "}\n]\n";
    EXPECT_EQ(listed.out, expected);
    // ISO 8601 with the offset: 2026-12-31T10:21:21.123+01:00
    const std::string time = isoTimeText(entries[0].time);
    // The length is 10 for the date, 1 for T, 8 for the time, 1 for the point, 3 for the
    // milliseconds and 6 for the offset, 29 in all. It is asserted first so that the indexes below
    // stay in range.
    ASSERT_EQ(time.size(), 29u) << time;
    EXPECT_EQ(time[10], 'T');
    EXPECT_EQ(time[19], '.');
    EXPECT_TRUE(time[23] == '+' || time[23] == '-') << time;
    EXPECT_EQ(time[26], ':');
}

struct CliDamage {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CliDamage. A failing row is then printed by its name.
void PrintTo(const CliDamage& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter through WithParamInterface, since the fixture already derives from
// ::testing::Test and TestWithParam would bring in a second such base.
class RescueCommandTest : public RestoreTrustTest,
                          public ::testing::WithParamInterface<CliDamage> {};

TEST_P(RescueCommandTest, RestoreBringsBackTheNewestWholeCopyWithoutForce) {
    writeAllBytes(file_, diskA_);
    ASSERT_EQ(run({"relink-styles", "FILE", "--to", "ID2"}).status, 0);
    // Read between the two edits: this is the state that the second edit saves, and so the newest
    // whole copy.
    const auto relinked = readAllBytes(file_);
    ASSERT_EQ(run({"relink-midis", "FILE", "--to", "ID6"}).status, 0);
    GetParam().damage(file_);

    const CliRun restored = run({"restore", "FILE"});

    ASSERT_EQ(restored.status, 0) << restored.err;
    // The file comes back as it was before the midi relink, so that last edit is undone along with
    // the damage.
    EXPECT_EQ(readAllBytes(file_), relinked);
    EXPECT_EQ(
        restored.out.rfind("Restored GIG.UPS from " + copyHolding(relinked).string() + ".\n", 0),
        0u)
        << restored.out;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, RescueCommandTest,
    ::testing::Values(CliDamage{"Truncated", [](const fs::path& p) { fs::resize_file(p, 30000); }},
                      CliDamage{"BadSignature",
                                [](const fs::path& p) {
                                    // Opening for both in and out keeps the existing content. With
                                    // out alone the file would be emptied first.
                                    std::fstream f(p,
                                                   std::ios::in | std::ios::out | std::ios::binary);
                                    // Overwrites 12 bytes at offset 0 and leaves the length and
                                    // all later bytes alone, so only the start of the file is
                                    // wrong.
                                    f.write("NOTAUPSFILE!", 12);
                                }},
                      CliDamage{"Empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
                      CliDamage{"Deleted", [](const fs::path& p) { fs::remove(p); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RestoreTrustTest, RescueWithTwoDisksCopiesListsThemAndNeedsFrom) {
    editTwoDisksInTurn();
    // What is left of the file no longer shows which of the two disks it was, and the store has
    // copies of both.
    fs::resize_file(file_, 100);
    const CliRun refused = run({"restore", "FILE"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("belong to more than one file"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find(copyHolding(diskB_).string()), std::string::npos) << refused.err;
    EXPECT_EQ(fs::file_size(file_), 100u);
    // Naming the copy is enough for a damaged file. With a readable file of another disk the same
    // --from needs --force as well.
    const CliRun chosen = run({"restore", "FILE", "--from", copyHolding(diskB_).string()});
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(readAllBytes(file_), diskB_);
}

TEST_F(RestoreTrustTest, RescueIntoAMissingFolderWritesNothing) {
    writeAllBytes(file_, diskA_);
    ASSERT_EQ(run({"relink-styles", "FILE", "--to", "ID2"}).status, 0);
    // Here the folder goes too, unlike the Deleted row above, where only the file is gone and
    // restore brings it back.
    fs::remove_all(file_.parent_path());
    const CliRun refused = run({"restore", "FILE"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("does not exist: is the disk inserted?"), std::string::npos)
        << refused.err;
    // The refusal must not create the folder either, or a later run would take it for an inserted
    // disk.
    EXPECT_FALSE(fs::exists(file_.parent_path()));
}

} // namespace
} // namespace relinkor::testing

namespace relinkor::testing {
namespace {

struct SpecialFrom {
    const char* name;
    const char* path;
};

class SpecialFromTest : public ::testing::TestWithParam<SpecialFrom> {};

// Stands apart from the fixture above, so it sets up its own data home and folder before the
// command runs.
TEST_P(SpecialFromTest, IsNotARegularFileAndNothingIsWritten) {
    ScopedDataHome home;
    TempDir dir;
    const fs::path file = dir / "gig.ups";
    writeAllBytes(file, diskBytes("POP"));
    const fs::path from = GetParam().path;

    const CliRun run = runCli({"restore", file.string(), "--from", from.string()});

    EXPECT_EQ(run.status, 1);
    // The target is named by its full path but the source by its last part only, so /proc/self/mem
    // appears as "mem".
    EXPECT_EQ(run.err, "relinkor-cli: " + file.string() + ": " + from.filename().string() +
                           " is not a regular file (a device or other special file).\n");
    EXPECT_EQ(readAllBytes(file), diskBytes("POP"));
}

const SpecialFrom kSpecialFroms[] = {
    {"ProcessMemory", "/proc/self/mem"}, // says it is a regular file of no length
    {"ProcInfo", "/proc/cpuinfo"},       // the same, and reads as text
    {"NullDevice", "/dev/null"},
};

INSTANTIATE_TEST_SUITE_P(Files, SpecialFromTest, ::testing::ValuesIn(kSpecialFroms),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
