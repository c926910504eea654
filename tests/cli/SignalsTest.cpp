// relinkor-cli's edits and the signals that meet them: a pipe on standard
// output that is closed early, SIGINT and SIGTERM in the middle of a batch or
// while an edit waits for another program's lock, and a file-size limit.
// Each edit finishes the file in hand and never dies half-way through its
// files; the read-only commands still die of a closed pipe as Unix tools do.

#include "core/backups/BackupStore.h"
#include "core/files/FileLock.h"
#include "core/files/FileSystem.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::uint8_t> upsBytes() {
    UpsFixture f;
    f.externalStyle(0, "POP", 5).song(0, "SONG", 3);
    return f.bytes();
}

/// Whether process `pid` has `file` open.
bool holdsOpen(pid_t pid, const fs::path& file) {
    std::error_code ec;
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (fs::directory_iterator it(fds, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        if (fs::read_symlink(it->path(), linkError) == file) {
            return true;
        }
    }
    return false;
}

/// Whether process `pid` runs relinkor-cli (no longer the test's fork before its exec).
bool runsTheCli(pid_t pid) {
    std::error_code ec;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec) ==
           fs::canonical(RELINKOR_CLI_PATH);
}

/// Waits (at most 10 s) until relinkor-cli, as `pid`, has `file` open.
void waitUntilOpen(pid_t pid, const fs::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!(runsTheCli(pid) && holdsOpen(pid, file)) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
}

class SignalsTest : public ::testing::Test {
protected:
    /// `count` copies of the same UPS file, gig0.ups, gig1.ups, ...
    std::vector<std::string> makeFiles(std::size_t count) {
        std::vector<std::string> files;
        for (std::size_t i = 0; i < count; ++i) {
            files.push_back((dir_ / ("gig" + std::to_string(i) + ".ups")).string());
            writeAllBytes(files.back(), original_);
        }
        return files;
    }
    static std::vector<std::string> relink(const std::vector<std::string>& files) {
        std::vector<std::string> args = {"relink-styles"};
        args.insert(args.end(), files.begin(), files.end());
        args.insert(args.end(), {"--to", "ID3"});
        return args;
    }
    bool changed(const std::string& file) const { return readAllBytes(file) != original_; }

    ScopedDataHome home_;
    TempDir dir_;
    std::vector<std::uint8_t> original_ = upsBytes();
};

TEST_F(SignalsTest, AClosedPipeDoesNotStopABatchAndIsReportedAtItsEnd) {
    const auto files = makeFiles(40);
    ProgramOptions options;
    options.closedOutput = true;

    const CliRun run = runProgram(RELINKOR_CLI_PATH, relink(files), options);

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "relinkor-cli: cannot write to standard output\n");
    for (const auto& file : files) {
        EXPECT_TRUE(changed(file)) << file;
    }
}

TEST_F(SignalsTest, AReadOnlyCommandStillDiesQuietlyOfAClosedPipe) {
    const auto files = makeFiles(1);
    ProgramOptions options;
    options.closedOutput = true;

    const CliRun run = runProgram(RELINKOR_CLI_PATH, {"show", files[0]}, options);

    EXPECT_EQ(run.status, -1) << "ended by SIGPIPE";
    EXPECT_EQ(run.err, "");
}

struct StopSignal {
    const char* name;
    int signal;
    int status;
};

class StopSignalTest : public SignalsTest, public ::testing::WithParamInterface<StopSignal> {
protected:
    /// Holds `file` locked as another program's edit would, for as long as it lives.
    std::unique_ptr<files::File> lockAsAnotherProgram(const std::string& file) {
        std::error_code error;
        auto held = files::fileSystem().open(file, files::OpenMode::ReadWrite, error);
        EXPECT_TRUE(held) << error.message();
        EXPECT_EQ(files::lockExclusively(*held, 0ms, error), files::LockOutcome::Locked);
        return held;
    }
};

TEST_P(StopSignalTest, InABatchTheFilesDoneStayDoneAndTheRestUntouched) {
    const auto files = makeFiles(4);
    const auto held = lockAsAnotherProgram(files[2]);
    ProgramOptions options;
    options.whileRunning = [&](pid_t pid) {
        // The edit waits for gig2.ups's lock: the signal comes then.
        waitUntilOpen(pid, files[2]);
        kill(pid, GetParam().signal);
    };
    const auto start = std::chrono::steady_clock::now();

    const CliRun run = runProgram(RELINKOR_CLI_PATH, relink(files), options);

    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s) << "the lock's wait was abandoned";
    EXPECT_TRUE(changed(files[0]));
    EXPECT_TRUE(changed(files[1]));
    EXPECT_FALSE(changed(files[2]));
    EXPECT_FALSE(changed(files[3]));
    EXPECT_NE(run.out.find(files[1] + ": Style ID's changed in UPS file!"), std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("relinkor-cli: " + files[2] +
                           ": The change of the file was interrupted before it wrote: the "
                           "program was asked to stop. Nothing was written.\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("relinkor-cli: Interrupted: 2 of 4 files were done; the other 2 were "
                           "left as they were.\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(BackupStore(home_.backupsRoot()).list(files[2]).empty());
}

TEST_P(StopSignalTest, WhileWaitingForALockOneFileIsLeftAsItWas) {
    const auto files = makeFiles(1);
    const auto held = lockAsAnotherProgram(files[0]);
    ProgramOptions options;
    options.whileRunning = [&](pid_t pid) {
        waitUntilOpen(pid, files[0]);
        kill(pid, GetParam().signal);
    };

    const CliRun run = runProgram(RELINKOR_CLI_PATH, relink(files), options);

    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "relinkor-cli: " + files[0] +
                           ": The change of the file was interrupted before it wrote: the "
                           "program was asked to stop. Nothing was written.\n");
    EXPECT_FALSE(changed(files[0]));
}

const StopSignal kStopSignals[] = {{"Interrupt", SIGINT, 130}, {"Terminate", SIGTERM, 143}};

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::ValuesIn(kStopSignals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SignalsTest, AFileSizeLimitIsAClearFailureWithNothingLeftBehind) {
    const auto files = makeFiles(1);
    ProgramOptions options;
    options.writeLimit = 4096; // less than the backup's copy of the file
    options.fileSizeSignal = true;

    const CliRun run = runProgram(RELINKOR_CLI_PATH, relink(files), options);

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Nothing was written."), std::string::npos) << run.err;
    EXPECT_FALSE(changed(files[0]));
    EXPECT_TRUE(BackupStore(home_.backupsRoot()).list(files[0]).empty());
    std::error_code ec;
    for (fs::recursive_directory_iterator it(home_.backupsRoot(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        EXPECT_TRUE(it->is_directory() || name == ".lock" || name == "index.txt")
            << "left behind: " << it->path();
    }
}

} // namespace
} // namespace relinkor::testing
