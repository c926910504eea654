// Edits of one file at the same time, by separate relinkor-cli processes and
// by two opens in one process: each edit takes the file for itself from its
// check to its flush, so the file ends as some serial order of the edits
// left it, each one whole; an edit that waits too long says so and writes
// nothing.

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "core/edit/LockedUpsFile.h"
#include "core/format/UpsError.h"
#include "tests/faults/FaultSupport.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/UpsFixture.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

/// Seven edits, several of each kind, each giving the file other values than
/// the others of its kind, so that an edit cut into by another shows.
const std::vector<EditCase>& parallelEdits() {
    static const std::vector<EditCase> edits = {
        {"StylesToID1", GlobalEdit::styleRelink(1), {"relink-styles", "", "--to", "ID1"}},
        {"StylesToID2", GlobalEdit::styleRelink(2), {"relink-styles", "", "--to", "ID2"}},
        {"StylesToZip", GlobalEdit::styleRelink(5), {"relink-styles", "", "--to", "ZIP"}},
        {"MidisToID3", GlobalEdit::midiRelink(3), {"relink-midis", "", "--to", "ID3"}},
        {"MidisToFloppy", GlobalEdit::midiRelink(255), {"relink-midis", "", "--to", "Floppy"}},
        {"EqualizerA",
         GlobalEdit::equalizer({1, 3, 1, 21}),
         {"set-eq", "", "--low-freq", "400Hz", "--low-gain", "-9db", "--high-freq", "6kHz",
          "--high-gain", "9db"}},
        {"EqualizerB",
         GlobalEdit::equalizer({0, 20, 0, 5}),
         {"set-eq", "", "--low-freq", "200Hz", "--low-gain", "8db", "--high-freq", "3kHz",
          "--high-gain", "-7db"}},
    };
    return edits;
}

/// Styles and songs on many records and every Disk Link Style, so that each
/// edit writes hundreds of bytes.
UpsFixture busyFile() {
    UpsFixture file;
    for (std::size_t r = 0; r < 192; ++r) {
        if (r % 4 != 3) {
            file.externalStyle(r, "STY", static_cast<std::uint8_t>(r % 7));
        }
        if (r % 3 != 2) {
            file.song(r, "SONG", static_cast<std::uint8_t>(1 + r % 6));
        }
        file.equalizer(r, 1, 60, 0, 70);
    }
    return file;
}

/// Every file that running all of `edits` one after another, in any order,
/// leaves: the states reached by each subset of them, built up one edit at
/// a time.
std::set<std::vector<std::uint8_t>> serialOutcomes(const std::vector<std::uint8_t>& start,
                                                   const std::vector<EditCase>& edits) {
    const std::size_t subsets = std::size_t{1} << edits.size();
    std::vector<std::set<std::vector<std::uint8_t>>> reached(subsets);
    reached[0].insert(start);
    for (std::size_t done = 0; done < subsets; ++done) {
        for (const auto& state : reached[done]) {
            for (std::size_t e = 0; e < edits.size(); ++e) {
                if ((done & (std::size_t{1} << e)) == 0) {
                    reached[done | (std::size_t{1} << e)].insert(edited(state, edits[e].edit));
                }
            }
        }
    }
    return reached[subsets - 1];
}

struct Started {
    pid_t pid;
    fs::path errFile;
};

/// Starts relinkor-cli without waiting for it; its output goes to files.
Started startCli(const std::string& cli, std::vector<std::string> args, const fs::path& outFile,
                 const fs::path& errFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    args.insert(args.begin(), cli);
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        ADD_FAILURE() << "cannot start " << cli << ": " << std::strerror(error);
        pid = -1;
    }
    return {pid, errFile};
}

int exitStatusOf(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string textOf(const fs::path& file) {
    const auto bytes = readAllBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

/// A folder of its own holding perf.ups, the busy file, and relinkor-cli
/// when this build has it.
class ConcurrentEdits : public ::testing::Test {
protected:
    void SetUp() override { busyFile().writeTo(file); }

    const std::optional<std::string> cli = cliProgram();
    TempDir dir;
    const fs::path file = dir / "perf.ups";
};

TEST_F(ConcurrentEdits, SevenCliEditsAtOnceLeaveASerialOrderOfWholeEdits) {
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    const auto start = busyFile().bytes();
    const auto& edits = parallelEdits();
    const auto outcomes = serialOutcomes(start, edits);
    ASSERT_GT(outcomes.size(), 1u);

    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        busyFile().writeTo(file);
        std::vector<Started> started;
        for (std::size_t e = 0; e < edits.size(); ++e) {
            const auto args = edits[e].cliArgsFor(file);
            const std::string tag = std::to_string(e);
            started.push_back(startCli(*cli, args, dir / ("out" + tag), dir / ("err" + tag)));
        }
        for (const auto& run : started) {
            ASSERT_GT(run.pid, 0);
            EXPECT_EQ(exitStatusOf(run.pid), 0) << "round " << round << ": " << textOf(run.errFile);
        }
        const auto after = readAllBytes(file);
        ASSERT_EQ(after.size(), start.size());
        ASSERT_TRUE(outcomes.count(after) == 1)
            << "round " << round << ": the file is no serial order of the seven edits";
    }
}

/// Holds an exclusive lock on a file as another program editing it would.
class OtherProgramsLock {
public:
    explicit OtherProgramsLock(const fs::path& file) : fd_(open(file.c_str(), O_RDWR | O_CLOEXEC)) {
        struct flock request {};
        request.l_type = F_WRLCK;
        request.l_whence = SEEK_SET;
        locked_ = fd_ >= 0 && fcntl(fd_, F_OFD_SETLK, &request) == 0;
    }
    ~OtherProgramsLock() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OtherProgramsLock(const OtherProgramsLock&) = delete;
    OtherProgramsLock& operator=(const OtherProgramsLock&) = delete;
    bool locked() const { return locked_; }
    /// Writes one byte, as the other program's own edit.
    bool write(std::size_t offset, std::uint8_t value) const {
        return pwrite(fd_, &value, 1, static_cast<off_t>(offset)) == 1;
    }

private:
    int fd_;
    bool locked_ = false;
};

/// Waits until process `pid` holds `file` open for writing (as an edit that
/// has read the file and now waits for its lock does); false if it never does.
bool waitUntilOpenForWriting(pid_t pid, const fs::path& file) {
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    const fs::path target = fs::canonical(file);
    for (int look = 0; look < 10000; ++look) {
        std::error_code ec;
        for (fs::directory_iterator it(fds, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code linkError;
            if (fs::read_symlink(it->path(), linkError) != target) {
                continue;
            }
            std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" +
                               it->path().filename().string());
            std::string key;
            std::string flags;
            while (info >> key >> flags && key != "flags:") {
            }
            if (key == "flags:" && (std::stoi(flags, nullptr, 8) & O_ACCMODE) == O_RDWR) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

const std::string kBusy = "perf.ups is being changed by another program. Nothing was written.";

TEST_F(ConcurrentEdits, CoreEditOfAFileHeldByAnotherGivesUpAfterItsWait) {
    OtherProgramsLock other(file);
    ASSERT_TRUE(other.locked());
    for (const auto& edit : parallelEdits()) {
        EditOptions options;
        options.lockWait = std::chrono::milliseconds(20);
        EXPECT_EQ(outcomeOf([&] { applyEdit(file, edit.edit, options); }),
                  failure(UpsError::Kind::Busy, kBusy));
    }
    EXPECT_TRUE(readAllBytes(file) == busyFile().bytes());
}

TEST_F(ConcurrentEdits, CliEditOfAFileHeldByAnotherExitsWithOneAndWritesNothing) {
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    OtherProgramsLock other(file);
    ASSERT_TRUE(other.locked());
    const ProcessRun run = runProgram(*cli, {"relink-styles", file.string(), "--to", "ID4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, cliErrorLine(file, "The file is being changed by another program. Nothing "
                                          "was written.") +
                           "\n");
    EXPECT_TRUE(readAllBytes(file) == busyFile().bytes());
}

/// An equalizer edit that sets only some bands keeps the others as the file
/// holds them once the edit has it to itself, not as it read them before:
/// what another program's edit set there meanwhile stays, as when the two
/// edits had run one after the other.
TEST_F(ConcurrentEdits, EqualizerEditOfSomeBandsKeepsWhatAnotherEditSetWhileItWaited) {
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    // The file: every record 400Hz, -4db, 3kHz, 6db.
    std::optional<OtherProgramsLock> other(std::in_place, file);
    ASSERT_TRUE(other->locked());
    const Started run =
        startCli(*cli, {"set-eq", file.string(), "--low-gain", "3db"}, dir / "out", dir / "err");
    ASSERT_GT(run.pid, 0);
    ASSERT_TRUE(waitUntilOpenForWriting(run.pid, file)) << textOf(run.errFile);

    // The other program gives every record a high gain of 12db meanwhile.
    auto meanwhile = busyFile().bytes();
    for (std::size_t r = 0; r < 192; ++r) {
        meanwhile[2100 + 456 * r] = 76;
        ASSERT_TRUE(other->write(2100 + 456 * r, 76));
    }
    other.reset();

    ASSERT_EQ(exitStatusOf(run.pid), 0) << textOf(run.errFile);
    auto expected = meanwhile;
    for (std::size_t r = 0; r < 192; ++r) {
        expected[2098 + 456 * r] = 67;
    }
    EXPECT_EQ(byteDifferences(readAllBytes(file), expected), "");
    const std::string out = textOf(dir / "out");
    const auto backupAt = out.find("Backup: ");
    ASSERT_NE(backupAt, std::string::npos) << out;
    const fs::path backup = out.substr(backupAt + 8, out.find('\n', backupAt) - backupAt - 8);
    EXPECT_EQ(byteDifferences(readAllBytes(backup), meanwhile), "") << "the backup is the file "
                                                                       "as the edit found it";
}

/// A restore of the newest backup chooses it once it has the file to itself:
/// a backup saved meanwhile by another program's edit is the newest then,
/// as when the edit had run before the restore.
TEST_F(ConcurrentEdits, RestoreOfTheNewestBackupTakesTheOneSavedWhileItWaited) {
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    const auto start = busyFile().bytes();
    auto older = start;
    older[2364] = 1;
    const BackupStore store = BackupStore::forUser(); // the restore's store too
    store.recordChange(file, older, {"Styles relink", Digest::of(start), true, false});
    std::optional<OtherProgramsLock> other(std::in_place, file);
    ASSERT_TRUE(other->locked());
    const Started run = startCli(*cli, {"restore", file.string()}, dir / "out", dir / "err");
    ASSERT_GT(run.pid, 0);
    ASSERT_TRUE(waitUntilOpenForWriting(run.pid, file)) << textOf(run.errFile);

    // The other program's edit: it saves the file as it finds it, then changes a byte.
    auto changed = start;
    changed[2364] = 4;
    const fs::path newest =
        store.recordChange(file, start, {"Styles relink", Digest::of(changed), true, false})->path;
    ASSERT_TRUE(other->write(2364, 4));
    other.reset();

    ASSERT_EQ(exitStatusOf(run.pid), 0) << textOf(run.errFile);
    EXPECT_EQ(byteDifferences(readAllBytes(file), start), "");
    EXPECT_EQ(textOf(dir / "out").rfind("Restored perf.ups from " + newest.string() + ".\n", 0), 0u)
        << textOf(dir / "out");
}

/// Two windows of one program on one file: the lock belongs to each open of
/// the file, not to the process, so they exclude each other too.
TEST_F(ConcurrentEdits, EditInTheSameProcessWaitsForTheOneInProgress) {
    LockedUpsFile first(file, std::chrono::milliseconds(0));
    EXPECT_TRUE(first.holds({{2364, 0}, {609, 5}}));
    EXPECT_FALSE(first.holds({{2364, 1}}));
    EditOptions options;
    options.lockWait = std::chrono::milliseconds(20);
    EXPECT_EQ(outcomeOf([&] { applyEdit(file, GlobalEdit::styleRelink(4), options); }),
              failure(UpsError::Kind::Busy, kBusy));
    first.write({{2364, 6}});
    first.finish();
    EXPECT_EQ(outcomeOf([&] { applyEdit(file, GlobalEdit::midiRelink(4), options); }), "ok");
    auto expected = busyFile().bytes();
    expected[2364] = 6;
    EXPECT_TRUE(readAllBytes(file) == edited(expected, GlobalEdit::midiRelink(4)));
}

} // namespace
} // namespace relinkor::testing
