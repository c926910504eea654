// A backed-up edit and its undo against the file system work it cannot do
// without, and the listing of a file's backups, each after a short and a long
// history of the file. Every pair runs alternated in the same folder, in the
// same run, and reports the ratio of each pair (its least, median and most)
// and the folder's file system type: on tmpfs a flush costs nothing.
//
// The floor of one change: read the file; write a copy, flush and rename it;
// append one index line and flush it; write the changed runs and flush the
// file. An edit and its undo are two such changes.

#include "core/backups/BackupListing.h"
#include "core/backups/BackupStore.h"
#include "core/edit/ByteRuns.h"
#include "core/edit/GlobalEdits.h"
#include "core/history/EditHistory.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string fileSystemType(const fs::path& folder) {
    struct statfs info {};
    if (statfs(folder.c_str(), &info) != 0) {
        return "unknown";
    }
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53UL:
        return "ext2/ext3/ext4";
    case 0x01021994UL:
        return "tmpfs";
    case 0x9123683EUL:
        return "btrfs";
    case 0x58465342UL:
        return "xfs";
    case 0x794C7630UL:
        return "overlayfs";
    default:
        return "type 0x" + [&] {
            char text[32];
            std::snprintf(text, sizeof text, "%lx", static_cast<unsigned long>(info.f_type));
            return std::string(text);
        }();
    }
}

/// A file and its store after `changes` backed-up style relinks, the store
/// saved aside so that each measured change starts from the same history.
struct History {
    fs::path folder;
    fs::path file;
    fs::path store;
    fs::path saved;
    relinkor::LinkCode nextCode = 1; // a relink that changes the file as it is

    explicit History(int changes)
        : folder(fs::temp_directory_path() / ("relinkor-bench-history-" + std::to_string(changes))),
          file(folder / "gig.ups"), store(folder / "store"), saved(folder / "store-saved") {
        fs::remove_all(folder);
        fs::create_directories(folder);
        relinkor::testing::UpsFixture fixture;
        for (std::size_t r = 0; r < 192; r += 2) {
            fixture.externalStyle(r, "STYLE", 5).song(r, "SONG", 5);
        }
        fixture.writeTo(file);
        const relinkor::BackupStore backups(store);
        relinkor::EditOptions options;
        options.backups = &backups;
        for (int i = 0; i < changes; ++i) {
            relinkor::applyEdit(file, relinkor::GlobalEdit::styleRelink(1 + i % 2), options);
        }
        // The code the last change did not write (1 + (changes - 1) % 2 is the one it did).
        nextCode = changes > 0 && (changes - 1) % 2 == 0 ? 2 : 1;
        fs::copy(store, saved, fs::copy_options::recursive);
    }
    ~History() { fs::remove_all(folder); }

    void reset() const {
        fs::remove_all(store);
        fs::copy(saved, store, fs::copy_options::recursive);
    }
};

void require(bool ok) {
    if (!ok) {
        std::perror("relinkor bench");
        std::abort();
    }
}

/// The floor of one change of `file` whose store folder is `folder`: the
/// runs of the change written with the values the file holds.
void floorChange(const fs::path& file, const fs::path& folder,
                 const std::vector<relinkor::ByteRun>& runs, const std::string& line) {
    std::vector<unsigned char> bytes(89469);
    const int in = ::open(file.c_str(), O_RDWR);
    require(in >= 0);
    require(::pread(in, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
    const fs::path copy = folder / "floor-copy";
    const fs::path aside = folder / ".floor-copy.tmp";
    const int out = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    require(out >= 0);
    require(::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    require(::fsync(out) == 0 && ::close(out) == 0);
    require(::rename(aside.c_str(), copy.c_str()) == 0);
    const int index = ::open((folder / "floor-index").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    require(index >= 0);
    require(::write(index, line.data(), line.size()) == static_cast<ssize_t>(line.size()));
    require(::fsync(index) == 0 && ::close(index) == 0);
    for (const relinkor::ByteRun& run : runs) {
        // The bytes the file holds there: the floor leaves the file as it was.
        require(::pwrite(in, bytes.data() + run.offset, run.bytes.size(),
                         static_cast<off_t>(run.offset)) == static_cast<ssize_t>(run.bytes.size()));
    }
    require(::fsync(in) == 0 && ::close(in) == 0);
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void reportRatios(benchmark::State& state, std::vector<double> ratios, const fs::path& folder) {
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty()) {
        state.counters["ratio_min"] = ratios.front();
        state.counters["ratio_median"] = ratios[ratios.size() / 2];
        state.counters["ratio_max"] = ratios.back();
    }
    state.SetLabel(fileSystemType(folder));
}

// A backed-up style relink and its undo as the window makes them, against
// the floor of two changes, after `range(0)` earlier changes of the file.
void BM_BackedUpEditAndUndoAgainstFloor(benchmark::State& state) {
    const History history(static_cast<int>(state.range(0)));
    const relinkor::BackupStore store(history.store);
    relinkor::EditOptions options;
    options.backups = &store;
    const auto edit = relinkor::GlobalEdit::styleRelink(history.nextCode);
    std::vector<unsigned char> bytes(89469);
    {
        const auto whole = relinkor::testing::readAllBytes(history.file);
        bytes.assign(whole.begin(), whole.end());
    }
    const auto runs = relinkor::byteRunsOf(edit.plan(bytes));
    const std::string line = "change\t" + std::string(64, 'a') + '\t' + std::string(64, 'b') +
                             "\t20261231-092121-123.ups\tStyles relink\n";
    const fs::path floorFolder = store.folderFor(history.file);
    std::vector<double> ratios;
    bool floorFirst = true;
    for (auto _ : state) {
        Clock::duration floorTime{};
        Clock::duration editTime{};
        const auto runFloor = [&] {
            const auto start = Clock::now();
            floorChange(history.file, floorFolder, runs, line);
            floorChange(history.file, floorFolder, runs, line);
            floorTime = Clock::now() - start;
        };
        const auto runEdit = [&] {
            const auto start = Clock::now();
            const auto outcome = relinkor::applyEdit(history.file, edit, options);
            require(
                outcome.change.backup.has_value()); // a change, not one that finds nothing to do
            relinkor::undoChanges(history.file, outcome.change.changes, options);
            editTime = Clock::now() - start;
        };
        if (floorFirst) {
            runFloor();
            runEdit();
        } else {
            runEdit();
            runFloor();
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(seconds(editTime));
        ratios.push_back(seconds(editTime) / seconds(floorTime));
        state.PauseTiming();
        history.reset(); // the store as the history left it: it does not grow between iterations
        state.ResumeTiming();
    }
    reportRatios(state, ratios, history.folder);
}
BENCHMARK(BM_BackedUpEditAndUndoAgainstFloor)->Arg(10)->Arg(3000)->UseManualTime()->Iterations(60);

// What `relinkor-cli backups FILE` does after 3,000 changes of the file
// against the same after 10, alternated.
void BM_BackupsListingLongAgainstShortHistory(benchmark::State& state) {
    const History shortHistory(10);
    const History longHistory(3000);
    const auto listing = [](const History& history) {
        const relinkor::BackupStore store(history.store);
        const auto start = Clock::now();
        // As the command does: the store listed once, each copy described.
        const relinkor::BackupList listed = store.listOfFile(history.file);
        benchmark::DoNotOptimize(relinkor::describeBackups(listed.entries));
        return Clock::now() - start;
    };
    std::vector<double> ratios;
    bool shortFirst = true;
    for (auto _ : state) {
        Clock::duration shortTime{};
        Clock::duration longTime{};
        if (shortFirst) {
            shortTime = listing(shortHistory);
            longTime = listing(longHistory);
        } else {
            longTime = listing(longHistory);
            shortTime = listing(shortHistory);
        }
        shortFirst = !shortFirst;
        state.SetIterationTime(seconds(longTime));
        ratios.push_back(seconds(longTime) / seconds(shortTime));
    }
    reportRatios(state, ratios, longHistory.folder);
}
BENCHMARK(BM_BackupsListingLongAgainstShortHistory)->UseManualTime()->Iterations(200);

} // namespace
