// The one locked in-place write, seen through the recording file system: the
// writes reach the device before the file is closed, the lock is taken again
// on the file the path names when another was renamed over it meanwhile, and
// every fault of the system on the way is reported with what was written.

#include "core/edit/InPlaceChange.h"

#include "core/format/UpsError.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;
using Op = FileCall::Op;

// Two bytes well inside the file, the first and the second the change writes.
constexpr std::size_t kFirstOffset = 1000;
// Far enough from the first that the two are not joined into one write. The fault cases count on a
// first and a second write.
constexpr std::size_t kSecondOffset = 2000;

// XOR with 0xff changes a byte whatever its value, so both patches are real changes in any file.
std::vector<std::uint8_t> changed(std::vector<std::uint8_t> bytes) {
    bytes[kFirstOffset] ^= 0xff;
    bytes[kSecondOffset] ^= 0xff;
    return bytes;
}

// The plan is made from the bytes it is handed, not from original_, so it also fits a file that
// has replaced the first. The casts are needed because ^ gives an int, which braces do not narrow
// to a byte.
std::vector<BytePatch> twoBytes(const std::vector<std::uint8_t>& file) {
    return {{kFirstOffset, static_cast<std::uint8_t>(file[kFirstOffset] ^ 0xff)},
            {kSecondOffset, static_cast<std::uint8_t>(file[kSecondOffset] ^ 0xff)}};
}

class InPlaceChangeTest : public ::testing::Test {
protected:
    void SetUp() override { original_.writeTo(path_); }

    // Only a ReadWrite open of path_ counts, so an open for reading is not taken for the start of
    // the edit.
    bool isEditOpen(const FileCall& call) const {
        return call.op == Op::Open && call.path == path_ && call.mode == files::OpenMode::ReadWrite;
    }

    // Members are built in the order they are declared, and path_ is made from dir_, so dir_ must
    // stay above it.
    TempDir dir_;
    fs::path path_ = dir_ / "gig.ups";
    UpsFixture original_;
};

TEST_F(InPlaceChangeTest, TheWritesReachTheDeviceBeforeTheFileIsClosed) {
    RecordingFileSystem recorder;
    changeInPlace(path_, twoBytes);

    const auto calls = recorder.callsOn(path_);
    const std::size_t opened =
        findCall(calls, [&](const FileCall& call) { return isEditOpen(call); });
    ASSERT_LT(opened, calls.size()) << "the file is opened for the edit";
    // calls.size() stands for "not found", here as in the results of findCall, and the ASSERT_LT
    // below turns it into a failure.
    std::size_t lastWrite = calls.size();
    for (std::size_t i = opened; i < calls.size(); ++i) {
        if (calls[i].op == Op::Write) {
            lastWrite = i;
        }
    }
    ASSERT_LT(lastWrite, calls.size()) << "the edit writes";
    // Sync and close must belong to the same open file as the last write; calls on another opening
    // of the path do not count.
    const int edited = calls[lastWrite].file;
    // The search starts at the last write, because a sync made before it would not cover it.
    const std::size_t synced = findCall(
        calls, [&](const FileCall& call) { return call.op == Op::Sync && call.file == edited; },
        lastWrite);
    const std::size_t closed = findCall(
        calls, [&](const FileCall& call) { return call.op == Op::Close && call.file == edited; },
        lastWrite);
    // A missing sync gives calls.size(), which can't be below closed, so this check fails in that
    // case as well.
    EXPECT_LT(synced, closed) << "the written file is flushed to the device before its close";
    EXPECT_LT(closed, calls.size()) << "and closed";
    EXPECT_EQ(readAllBytes(path_), changed(original_.bytes()));
}

TEST_F(InPlaceChangeTest, AFileRenamedOverTheOpenOneIsOpenedAndLockedAgainAndWritten) {
    // Another program saves the file anew (a new file renamed over it) while
    // this change waits for the lock on the one it opened first.
    UpsFixture replacement;
    // The tempo tells the two files apart, so the checks below can see which one was written.
    replacement.tempo(0, 99);
    const fs::path kept = dir_ / "first-open.ups";
    RecordingFileSystem recorder;
    // Only the first lock is disturbed. The second attempt must find the path steady, or the
    // change would never get through.
    bool renamed = false;
    recorder.setHook([&](const FileCall& call) {
        if (call.op == Op::Lock && !renamed) {
            renamed = true;
            fs::create_hard_link(path_, kept); // to see the first file afterwards
            // Written under another name and then renamed, so that path_ names a new file while
            // the one already open lives on under its hard link. Writing to path_ directly would
            // alter the open file itself and not show the case.
            replacement.writeTo(dir_ / "new.ups");
            fs::rename(dir_ / "new.ups", path_);
        }
        // An empty error code lets the recorded call go ahead.
        return std::error_code();
    });

    const ChangeResult result = changeInPlace(path_, twoBytes);

    EXPECT_EQ(readAllBytes(path_), changed(replacement.bytes())) << "the file the path names";
    EXPECT_EQ(readAllBytes(kept), original_.bytes()) << "the file renamed away is left alone";
    // The plan has two patches; the attempt that was given up after its lock must add nothing to
    // the result.
    EXPECT_EQ(result.changes.size(), 2u);
    const auto calls = recorder.callsOn(path_);
    std::size_t opens = 0;
    for (const auto& call : calls) {
        opens += isEditOpen(call) ? 1 : 0;
    }
    EXPECT_EQ(opens, 2u) << "opened again once it found the path naming another file";
}

TEST_F(InPlaceChangeTest, APathRenamedOverAtEveryLockIsBusyAndNothingIsWritten) {
    RecordingFileSystem recorder;
    int renames = 0;
    recorder.setHook([&](const FileCall& call) {
        // Each lock meets a fresh rename. The new file holds the same bytes as the old, so only
        // its identity shows that path_ names another one; a comparison of contents would miss it.
        if (call.op == Op::Lock) {
            ++renames;
            original_.writeTo(dir_ / "new.ups");
            fs::rename(dir_ / "new.ups", path_);
        }
        return std::error_code();
    });
    try {
        changeInPlace(path_, twoBytes);
        FAIL() << "changed a file renamed over at every attempt";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.kind(), UpsError::Kind::Busy);
        EXPECT_STREQ(error.what(),
                     "gig.ups is being changed by another program. Nothing was written.");
    }
    EXPECT_EQ(renames, 5) << "the number of attempts";
    EXPECT_EQ(readAllBytes(path_), original_.bytes());
}

/// A system call made to fail, and what the change then says.
/// A plan of patches at offsets (with values given as XOR masks of what the
/// file holds), and the writes it must reach the file in: one a run of
/// adjacent planned bytes, never spanning a byte that is not planned.
struct RunCase {
    const char* name;
    // A mask applies to the byte as the file holds it before any patch, so two masks on one offset
    // do not add up.
    std::vector<std::pair<std::size_t, std::uint8_t>> plan;  // offset, mask
    std::vector<std::pair<std::size_t, std::size_t>> writes; // offset, count
};

// The backwards row needs the patches put in offset order before runs are formed. In the row with
// a gap, 1002 must stay out, so two writes of 2 bytes are expected and not one of 5. In the last
// row offset 1000 is planned with mask 1 and then 2: it ends as the old byte ^ 2, not ^ 3, and
// 1000 and 1001 still go out as one write.
const RunCase kRunCases[] = {
    {"BytesApart", {{1000, 0xff}, {2000, 0xff}}, {{1000, 1}, {2000, 1}}},
    {"ARunAndAByteApart",
     {{1000, 1}, {1001, 2}, {1002, 3}, {1003, 4}, {2000, 5}},
     {{1000, 4}, {2000, 1}}},
    {"AdjacentButPlannedBackwards", {{1003, 1}, {1002, 2}, {1001, 3}, {1000, 4}}, {{1000, 4}}},
    {"OneUnplannedByteBetween",
     {{1000, 1}, {1001, 1}, {1003, 1}, {1004, 1}},
     {{1000, 2}, {1003, 2}}},
    {"PlannedTwiceTheLaterValueWins", {{1000, 1}, {1001, 1}, {1000, 2}}, {{1000, 2}}},
};

// WithParamInterface and not TestWithParam, because the fixture already derives from Test and a
// second Test base would be ambiguous.
class CoalescedWrites : public InPlaceChangeTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(CoalescedWrites, EachRunOfPlannedBytesIsOneWrite) {
    const RunCase& run = GetParam();
    std::vector<std::uint8_t> expected = original_.bytes();
    const auto plan = [&](const std::vector<std::uint8_t>& file) {
        std::vector<BytePatch> patches;
        for (const auto& [offset, mask] : run.plan) {
            patches.push_back({offset, static_cast<std::uint8_t>(file[offset] ^ mask)});
        }
        return patches;
    };
    // The range is evaluated once, before the loop changes expected, so each patch comes from
    // unpatched bytes, just as in the real change.
    for (const BytePatch& patch : plan(expected)) {
        expected[patch.offset] = patch.value; // in plan order, as one write a byte would
    }
    RecordingFileSystem recorder;
    changeInPlace(path_, plan);

    std::vector<std::pair<std::size_t, std::size_t>> writes;
    for (const FileCall& call : recorder.callsOn(path_)) {
        if (call.op == Op::Write) {
            writes.emplace_back(call.offset, call.count);
        }
    }
    // The order is compared too: runs go out by rising offset.
    EXPECT_EQ(writes, run.writes);
    EXPECT_EQ(readAllBytes(path_), expected);
}

INSTANTIATE_TEST_SUITE_P(Plans, CoalescedWrites, ::testing::ValuesIn(kRunCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct InjectedFault {
    const char* name;
    Op op;
    // 0 fails every such call. The lock case needs this, since the lock has to stay refused for as
    // long as the change waits.
    int nth; // 1: the first such call on the edited file
    std::errc error;
    UpsError::Kind kind;
    const char* message;
    // The lower offset is written first, so 1 means that only the byte at kFirstOffset is new.
    int bytesWritten; // of the two, before the failure
};

void PrintTo(const InjectedFault& fault, std::ostream* os) {
    *os << fault.name;
}

// The kind depends on whether a byte has gone into the file. Up to and including a failed first
// write it is Io or Busy; after one good write it is PartlyWritten. Flush and close come after
// both writes, so the file reads back with both new bytes, but their failure is still reported
// because the system no longer vouches that the bytes will last.
const InjectedFault kFaults[] = {
    {"OpenRefused", Op::Open, 1, std::errc::permission_denied, UpsError::Kind::Io,
     "Cannot open gig.ups for writing: Permission denied. Nothing was written.", 0},
    {"LockFails", Op::Lock, 1, std::errc::io_error, UpsError::Kind::Io,
     "Cannot lock gig.ups against other programs: Input/output error. Nothing was written.", 0},
    {"LockHeldThroughTheWait", Op::Lock, 0, std::errc::resource_unavailable_try_again,
     UpsError::Kind::Busy, "gig.ups is being changed by another program. Nothing was written.", 0},
    {"ReadFails", Op::Read, 1, std::errc::io_error, UpsError::Kind::Io,
     "Cannot read gig.ups: Input/output error.", 0},
    {"FirstWriteFails", Op::Write, 1, std::errc::no_space_on_device, UpsError::Kind::Io,
     "Cannot write gig.ups: No space left on device. Nothing was written.", 0},
    {"SecondWriteFails", Op::Write, 2, std::errc::no_space_on_device, UpsError::Kind::PartlyWritten,
     "Cannot write gig.ups: No space left on device. The file may be partly changed; check it "
     "against your copy.",
     1},
    {"FlushFails", Op::Sync, 1, std::errc::io_error, UpsError::Kind::PartlyWritten,
     "Cannot write gig.ups: Input/output error. The file may be partly changed; check it "
     "against your copy.",
     2},
    {"CloseFails", Op::Close, 1, std::errc::io_error, UpsError::Kind::PartlyWritten,
     "Cannot write gig.ups: Input/output error. The file may be partly changed; check it "
     "against your copy.",
     2},
};

class InjectedFaults : public InPlaceChangeTest,
                       public ::testing::WithParamInterface<InjectedFault> {};

TEST_P(InjectedFaults, TheChangeSaysWhatFailedAndWhatWasWritten) {
    const InjectedFault& fault = GetParam();
    RecordingFileSystem recorder;
    int seen = 0;
    recorder.setHook([&](const FileCall& call) {
        // For an open the mode has to match as well, so an open for reading does not use up the
        // nth call.
        const bool onTheEdit = call.path == path_ && (call.op != Op::Open || isEditOpen(call));
        if (!onTheEdit || call.op != fault.op) {
            return std::error_code();
        }
        // Counted after the filter, so nth counts calls of the one operation: the second Write is
        // the one at offset 2000, however many other calls lie between.
        ++seen;
        return fault.nth == 0 || seen == fault.nth ? std::make_error_code(fault.error)
                                                   : std::error_code();
    });
    EditOptions options;
    // With the lock refused each time, the change gives up with Busy after this wait; 20 ms keeps
    // the test short.
    options.lockWait = std::chrono::milliseconds(20);
    try {
        changeInPlace(path_, twoBytes, options);
        FAIL() << "the change did not fail";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.kind(), fault.kind);
        EXPECT_STREQ(error.what(), fault.message);
    }
    auto expected = original_.bytes();
    // The two conditions build on each other: 0 leaves the file as it was, 1 changes offset 1000
    // only, and 2 changes both.
    if (fault.bytesWritten >= 1) {
        expected[kFirstOffset] ^= 0xff;
    }
    if (fault.bytesWritten >= 2) {
        expected[kSecondOffset] ^= 0xff;
    }
    EXPECT_EQ(readAllBytes(path_), expected) << "nothing after a failed write, nothing else";
}

INSTANTIATE_TEST_SUITE_P(Faults, InjectedFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
