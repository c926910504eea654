// Edits on a full device. Overwriting bytes in place needs no new blocks, so
// on a full device an edit of an ordinary file succeeds. A write can only
// fail there when it needs a block the file does not have yet: a hole in a
// sparse file (or, on copy-on-write file systems, any block). The test makes
// such a hole and shows what the user is told, and that no byte outside the
// edit changes and the length stays.

#include "tests/faults/FullDevice.h"

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsError.h"
#include "tests/faults/FaultSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/UpsFixture.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPage = 4096;
// One page of the records, left as a hole: its bytes read as 0 (style links
// to ID0, songs with midi link 0, a gain byte no entry encodes).
constexpr std::size_t kHoleStart = 10 * kPage;
constexpr std::size_t kHoleEnd = kHoleStart + kPage;

/// Whether `edit` writes a byte inside the hole of upsBytesWithZeroPage():
/// every edit but the midi relink, whose songs lie outside it.
bool writesIntoTheHole(const GlobalEdit& edit) {
    return edit.kind() != GlobalEdit::Kind::MidiRelink;
}

std::vector<std::uint8_t> upsBytesWithZeroPage() {
    UpsFixture file;
    file.externalStyle(0, "POP1", 3).externalStyle(191, "LAST", 3).song(0, "SONG1", 5);
    file.song(191, "TUNE", 255);
    auto bytes = file.bytes();
    std::fill(bytes.begin() + kHoleStart, bytes.begin() + kHoleEnd, 0);
    return bytes;
}

/// Writes `bytes` to `path`, leaving the zero page as a hole when `sparse`.
/// Returns false when the file system did not keep the hole.
bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, bool sparse) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + path.string());
    }
    auto put = [&](std::size_t from, std::size_t to) {
        if (pwrite(fd, bytes.data() + from, to - from, static_cast<off_t>(from)) !=
            static_cast<ssize_t>(to - from)) {
            throw std::runtime_error("cannot write " + path.string());
        }
    };
    if (sparse) {
        put(0, kHoleStart);
        put(kHoleEnd, bytes.size());
    } else {
        put(0, bytes.size());
    }
    const bool holeKept = lseek(fd, 0, SEEK_HOLE) == static_cast<off_t>(kHoleStart);
    close(fd);
    return !sparse || holeKept;
}

class FullDeviceEdit : public ::testing::TestWithParam<EditCase> {
protected:
    void SetUp() override {
        fs::create_directory(mountPoint_);
        std::string whyNot;
        device_ = FullDevice::mount(mountPoint_, 512 * 1024, whyNot);
        if (!device_) {
            GTEST_SKIP() << whyNot;
        }
    }
    std::vector<std::string> cliArgs() const { return GetParam().cliArgsFor(file_); }

    TempDir dir_;
    fs::path mountPoint_ = dir_ / "full";
    std::unique_ptr<FullDevice> device_;
    fs::path file_ = mountPoint_ / "perf.ups";
    std::vector<std::uint8_t> original_ = upsBytesWithZeroPage();
};

TEST_P(FullDeviceEdit, InPlaceEditOfAnOrdinaryFileSucceeds) {
    const auto& c = GetParam();
    ASSERT_TRUE(writeFile(file_, original_, false));
    device_->fill();
    EXPECT_EQ(outcomeOf([&] { applyEdit(file_, c.edit); }), "ok");
    EXPECT_TRUE(stateOf(file_) == fileWith(edited(original_, c.edit)));

    if (const auto cli = cliProgram()) {
        ASSERT_TRUE(writeFile(file_, original_, false));
        const ProcessRun run = runProgram(*cli, cliArgs());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(stateOf(file_) == fileWith(edited(original_, c.edit)));
    }
}

TEST_P(FullDeviceEdit, WriteIntoAHoleFailsAndSaysTheFileMayBePartlyChanged) {
    const auto& c = GetParam();
    if (!writeFile(file_, original_, true)) {
        GTEST_SKIP() << "this file system does not keep holes in files";
    }
    device_->fill();
    const std::string message = "Cannot write perf.ups: No space left on device. The file may "
                                "be partly changed; check it against your copy.";
    const std::string outcome = outcomeOf([&] { applyEdit(file_, c.edit); });
    const auto after = stateOf(file_);
    ASSERT_EQ(after.bytes.size(), original_.size());
    const auto changes = compareWithEdit(original_, after.bytes, c.edit);
    EXPECT_EQ(changes.changedOutsideEdit, 0u);
    if (writesIntoTheHole(c.edit)) {
        EXPECT_EQ(outcome, failure(UpsError::Kind::PartlyWritten, message));
        EXPECT_GT(changes.changed, 0u) << "the bytes before the hole were written";
        EXPECT_FALSE(after == fileWith(edited(original_, c.edit)));
    } else {
        EXPECT_EQ(outcome, "ok") << "the midi relink writes nothing into the hole";
        EXPECT_TRUE(after == fileWith(edited(original_, c.edit)));
    }

    if (const auto cli = cliProgram()) {
        ASSERT_TRUE(writeFile(file_, original_, true));
        const ProcessRun run = runProgram(*cli, cliArgs());
        const auto afterCli = stateOf(file_);
        ASSERT_EQ(afterCli.bytes.size(), original_.size());
        EXPECT_EQ(compareWithEdit(original_, afterCli.bytes, c.edit).changedOutsideEdit, 0u);
        if (writesIntoTheHole(c.edit)) {
            // The message names the copy of the file as it was, and how to bring it back.
            const auto copies = BackupStore::forUser().list(file_);
            ASSERT_FALSE(copies.empty());
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, cliErrorLine(file_, "Cannot write the file: No space left on "
                                                   "device. The file may be partly changed. A "
                                                   "copy of it as it was is saved at " +
                                                       copies.front().path.string() +
                                                       "; 'relinkor-cli restore perf.ups' (or "
                                                       "File > Restore from backup...) brings it "
                                                       "back.") +
                                   "\n");
            EXPECT_EQ(readAllBytes(copies.front().path), original_);
            EXPECT_TRUE(copies.front().own) << "the file as the failed write left it is known";
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, FullDeviceEdit, ::testing::ValuesIn(oneEditOfEachKind()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
