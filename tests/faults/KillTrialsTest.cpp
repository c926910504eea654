// relinkor-cli's edits killed (SIGKILL) at random moments: whatever the kill
// leaves, the file keeps its length, and a file that no longer holds what it
// held has a byte-exact copy of its old state in the store, from which
// `restore` (without --force: the file holds the change cut short) brings it
// back. After all the kills the store still serves the next edit. The
// moments come from a fixed seed, so a failure can be replayed. And an edit
// stopped at each of its file calls in turn, in the process: every one is
// brought back by a restore of the newest copy, never refused as another
// file's; so is one whose store writes its index anew, compacted, and the
// store serves the next edit.

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "core/history/Restore.h"
#include "tests/faults/FaultSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <thread>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kTrials = 60;

std::vector<std::uint8_t> upsBytes() {
    UpsFixture file;
    for (std::size_t r = 0; r < 192; r += 7) {
        file.externalStyle(r, "STYLE", 5).song(r, "SONG", 3);
    }
    return file.bytes();
}

TEST(KillTrials, EveryKilledEditLeavesTheFileRestorableByteForByte) {
    const auto cli = cliProgram();
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    ScopedDataHome home;
    const BackupStore store(home.backupsRoot());
    TempDir dir;
    const auto original = upsBytes();
    std::mt19937 moments(20261231);
    std::uniform_int_distribution<int> micros(0, 60000);
    int changed = 0;

    for (int trial = 0; trial < kTrials; ++trial) {
        const fs::path file = dir / ("gig" + std::to_string(trial) + ".ups");
        writeAllBytes(file, original);
        const auto wait = std::chrono::microseconds(micros(moments));
        ProgramOptions options;
        options.whileRunning = [&](pid_t pid) {
            std::this_thread::sleep_for(wait);
            kill(pid, SIGKILL);
        };
        runProgram(*cli, {"relink-styles", file.string(), "--to", "ID3"}, options);

        const auto after = readAllBytes(file);
        ASSERT_EQ(after.size(), original.size()) << "trial " << trial;
        if (after == original) {
            continue;
        }
        ++changed;
        bool copied = false;
        for (const BackupEntry& entry : store.list(file)) {
            copied = copied || readAllBytes(entry.path) == original;
        }
        ASSERT_TRUE(copied) << "trial " << trial << ", killed after " << wait.count() << " us";
        const ProcessRun restored = runProgram(*cli, {"restore", file.string()});
        EXPECT_EQ(restored.status, 0) << restored.err;
        EXPECT_EQ(readAllBytes(file), original) << "trial " << trial;
    }

    // What the kills left in the store does not stand in the next edit's way.
    const fs::path last = dir / "last.ups";
    writeAllBytes(last, original);
    const ProcessRun edit = runProgram(*cli, {"relink-styles", last.string(), "--to", "ID3"});
    EXPECT_EQ(edit.status, 0) << edit.err;
    RecordProperty("ChangedByAKilledEdit", changed);
}

TEST(KillTrials, AKilledCollectLeavesOnlyWholeCopiesUnderTheirNames) {
    const auto cli = cliProgram();
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    TempDir dir;
    const fs::path zip = dir / "zip";
    fs::create_directories(zip);
    UpsFixture gig;
    for (std::size_t entry = 0; entry < 111; ++entry) {
        gig.diskLinkStyleName(entry, " ");
    }
    std::map<std::string, std::vector<std::uint8_t>> sources;
    for (std::size_t record = 0; record < 40; ++record) {
        const std::string name = "STY" + std::to_string(record);
        gig.externalStyle(record, name, 5);
        sources[name + ".STL"] = std::vector<std::uint8_t>(30000 + record, std::uint8_t(record));
        writeAllBytes(zip / (name + ".STL"), sources[name + ".STL"]);
    }
    gig.writeTo(dir / "gig.ups");
    std::mt19937 moments(20260101);
    std::uniform_int_distribution<int> micros(0, 40000);
    const auto collect = [&](const fs::path& into, const ProgramOptions& options) {
        return runProgram(*cli,
                          {"collect", (dir / "gig.ups").string(), "--for", "Floppy", "--into",
                           into.string(), "--drive", "ZIP=" + zip.string()},
                          options);
    };
    // What a folder holds besides the unfinished copies: each a whole copy.
    const auto wholeCopies = [&](const fs::path& into, const std::string& trial) {
        for (const auto& entry : fs::directory_iterator(into)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".relinkor-", 0) == 0) {
                continue;
            }
            const auto source = sources.find(name);
            ASSERT_NE(source, sources.end()) << trial << ": " << name;
            EXPECT_EQ(readAllBytes(entry.path()), source->second) << trial << ": " << name;
        }
    };

    fs::path into;
    for (int trial = 0; trial < 40; ++trial) {
        into = dir / ("floppy" + std::to_string(trial));
        fs::create_directories(into);
        const auto wait = std::chrono::microseconds(micros(moments));
        ProgramOptions options;
        options.whileRunning = [&](pid_t pid) {
            std::this_thread::sleep_for(wait);
            kill(pid, SIGKILL);
        };
        collect(into, options);
        wholeCopies(into, "trial " + std::to_string(trial) + ", killed after " +
                              std::to_string(wait.count()) + " us");
    }

    // The next collect into what a kill left finishes the job.
    const ProcessRun again = collect(into, ProgramOptions{});
    EXPECT_EQ(again.status, 0) << again.err;
    std::size_t names = 0;
    for (const auto& entry : fs::directory_iterator(into)) {
        EXPECT_EQ(entry.path().filename().string().rfind(".relinkor-", 0), std::string::npos)
            << entry.path();
        ++names;
    }
    EXPECT_EQ(names, sources.size());
    wholeCopies(into, "after the last collect");
}

/// Thrown from a file call: the process ends there, as a kill would end it.
struct Stopped {};

TEST(KillTrials, AnEditStoppedAtAnyFileCallIsRestoredWithoutForce) {
    TempDir dir;
    const auto original = upsBytes();
    std::size_t calls = 0;
    {
        // The calls of one whole edit, counted.
        const BackupStore store(dir / "counting");
        writeAllBytes(dir / "counted.ups", original);
        RecordingFileSystem recording;
        EditOptions options;
        options.backups = &store;
        applyEdit(dir / "counted.ups", GlobalEdit::styleRelink(3), options);
        calls = recording.calls().size();
    }
    int cutShort = 0;
    for (std::size_t stopAt = 1; stopAt <= calls; ++stopAt) {
        const std::string trial = std::to_string(stopAt);
        const BackupStore store(dir / ("store" + trial));
        const fs::path file = dir / ("gig" + trial + ".ups");
        writeAllBytes(file, original);
        EditOptions options;
        options.backups = &store;
        {
            RecordingFileSystem recording;
            std::size_t seen = 0;
            recording.setHook([&](const FileCall&) -> std::error_code {
                if (++seen == stopAt) {
                    throw Stopped{};
                }
                return {};
            });
            try {
                applyEdit(file, GlobalEdit::styleRelink(3), options);
            } catch (const Stopped&) {
            }
        }
        const auto after = readAllBytes(file);
        ASSERT_EQ(after.size(), original.size()) << "stopped at call " << stopAt;
        if (after == original) {
            continue;
        }
        const BackupList listed = store.listOfFile(file);
        cutShort += listed.interrupted ? 1 : 0;
        try {
            restoreNewestBackup(file, store, options);
        } catch (const Error& error) {
            ADD_FAILURE() << "stopped at call " << stopAt << ": " << error.what();
        }
        EXPECT_EQ(readAllBytes(file), original) << "stopped at call " << stopAt;
    }
    EXPECT_GT(cutShort, 0) << "no stop fell between the edit's writes";
}

/// A store whose next backed-up edit of `file` writes its index anew,
/// compacted; its copies are linked into each trial's store, never written again.
struct StoreAtCompaction {
    fs::path store;
    fs::path file;
    std::vector<std::uint8_t> bytes; // what the file holds before the next edit
};

StoreAtCompaction storeAtCompaction(const fs::path& dir) {
    StoreAtCompaction made{dir / "store", dir / "gig.ups", upsBytes()};
    fs::create_directories(dir);
    writeAllBytes(made.file, made.bytes);
    const BackupStore store(made.store);
    EditOptions options;
    options.backups = &store;
    for (std::size_t i = 0; i < 2 * BackupStore::kKeptPerFile; ++i) {
        applyEdit(made.file, GlobalEdit::styleRelink(static_cast<LinkCode>(1 + i % 2)), options);
    }
    made.bytes = readAllBytes(made.file);
    return made;
}

/// A copy of the store folder `from` at `to`: its index and lock copied,
/// its copies linked (the store replaces or removes a copy, never writes it).
void copyStore(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.path().filename() == "index.txt" || entry.path().filename() == ".lock") {
            fs::copy_file(entry.path(), target);
        } else {
            fs::create_hard_link(entry.path(), target);
        }
    }
}

TEST(KillTrials, AnEditThatCompactsTheIndexStoppedAtAnyFileCallLeavesAStoreThatServes) {
    TempDir dir;
    const StoreAtCompaction made = storeAtCompaction(dir / "made");
    copyStore(made.store, dir / "snapshot");
    const auto again = [&] {
        fs::remove_all(made.store);
        copyStore(dir / "snapshot", made.store);
        writeAllBytes(made.file, made.bytes);
    };
    const BackupStore store(made.store);
    EditOptions options;
    options.backups = &store;
    std::size_t calls = 0;
    {
        RecordingFileSystem recording;
        applyEdit(made.file, GlobalEdit::styleRelink(4), options);
        calls = recording.calls().size();
        const fs::path index = store.folderFor(made.file) / "index.txt";
        const auto after = readAllBytes(index);
        const auto before =
            readAllBytes(dir / "snapshot" / index.parent_path().filename() / "index.txt");
        ASSERT_LT(after.size(), before.size()) << "the counted edit did not compact the index";
    }
    for (std::size_t stopAt = 1; stopAt <= calls; ++stopAt) {
        again();
        {
            RecordingFileSystem recording;
            std::size_t seen = 0;
            recording.setHook([&](const FileCall&) -> std::error_code {
                if (++seen == stopAt) {
                    throw Stopped{};
                }
                return {};
            });
            try {
                applyEdit(made.file, GlobalEdit::styleRelink(4), options);
            } catch (const Stopped&) {
            }
        }
        const auto after = readAllBytes(made.file);
        ASSERT_EQ(after.size(), made.bytes.size()) << "stopped at call " << stopAt;
        const BackupList listed = store.listOfFile(made.file);
        EXPECT_GE(listed.entries.size(), BackupStore::kKeptPerFile - 1)
            << "stopped at call " << stopAt;
        if (after != made.bytes) {
            try {
                restoreNewestBackup(made.file, store, options);
            } catch (const Error& error) {
                ADD_FAILURE() << "stopped at call " << stopAt << ": " << error.what();
            }
            EXPECT_EQ(readAllBytes(made.file), made.bytes) << "stopped at call " << stopAt;
        }
        // The store serves the next edit, whose copy is the file's own.
        const auto next = applyEdit(made.file, GlobalEdit::styleRelink(6), options).change;
        ASSERT_TRUE(next.backup) << "stopped at call " << stopAt;
        const auto entries = store.listOfFile(made.file).entries;
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.front().path, *next.backup) << "stopped at call " << stopAt;
        EXPECT_TRUE(entries.front().own) << "stopped at call " << stopAt;
    }
}

} // namespace
} // namespace relinkor::testing
