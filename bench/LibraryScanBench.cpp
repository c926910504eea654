// relinkor_library_scan_bench [COUNT] [RUNS]: the library's scan of a tree of
// COUNT UPS files (10,000; copies and near-copies among them, GigTree) against
// the floors measured in the same run, alternated, each figure the min,
// median and max of RUNS runs (5):
//   cold index           / reading every byte and its SHA-256        (goal <= 2)
//   unchanged rescan     / a stat of every file                      (goal <= 2)
//   rescan, 100 changed  / unchanged rescan + reading, hashing those (goal <= 2)
//   database bytes per distinct content                              (goal <= 20 KB)
//   peak memory of a cold index, in a child process (getrusage)      (goal <= 100 MB)
// The page cache is warm: every file is read once before the first run.
// Exits 1 when a median misses its goal.

#include "core/files/Digest.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/LibraryRoots.h"
#include "core/library/LibraryScan.h"
#include "tests/support/GigTree.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace relinkor;
using Clock = std::chrono::steady_clock;

// Upper limits that a median may reach but not pass: report() accepts a value equal to its goal.
constexpr double kRatioGoal = 2.0;
constexpr double kBytesPerContentGoal = 20.0 * 1024;
constexpr double kPeakMemoryGoalMb = 100.0;
constexpr std::size_t kChanged = 100;

// Only the work passed in is on the clock, so callers do their preparation, such as making a new
// database, outside the lambda.
double secondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Reads every byte of `files` and takes its SHA-256: the floor of a cold index.
void readAndHash(const std::vector<fs::path>& files) {
    // One buffer of 128 KiB serves every file, so allocation does not add to the floor.
    std::vector<std::uint8_t> buffer(1 << 17);
    for (const fs::path& file : files) {
        // O_NOFOLLOW makes the open fail on a symbolic link, which ends the bench with status 2.
        // That status is kept apart from 1, which means a missed goal.
        const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            std::perror(file.c_str());
            std::exit(2);
        }
        // A new sum for each file. It is finished although the digest is dropped, so the cost of
        // the last block is in the floor too.
        Sha256 sum;
        for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            sum.add(buffer.data(), static_cast<std::size_t>(got));
        }
        ::close(fd);
        (void)sum.finish();
    }
}

/// A stat of every file: the floor of an unchanged rescan.
void statEach(const std::vector<fs::path>& files) {
    // lstat looks at the entry itself and does not follow a link.
    struct stat info {};
    for (const fs::path& file : files) {
        if (::lstat(file.c_str(), &info) != 0) {
            std::perror(file.c_str());
            std::exit(2);
        }
    }
}

// Gives an empty library with `root` as its only gig root. No connection to `file` may still be
// open here, as the database is deleted first.
library::Database newLibrary(const fs::path& file, const fs::path& root) {
    std::error_code ignored;
    // The write-ahead log and its shared memory file go with the database: a log left behind does
    // not belong to the new file. A file that is not there is no error, so the first call works as
    // well.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(file.string() + suffix, ignored);
    }
    library::Database db = library::Database::open(file);
    library::Transaction add(db);
    library::addRoot(db, root, library::RootRole::Gigs, std::nullopt, 1);
    add.commit();
    return db;
}

// Insists on a complete scan, since a scan cut short would look fast and make the ratios
// worthless. Only the first root is checked, which is enough because newLibrary adds just one.
void scan(library::Database& db) {
    const library::ScanReport report = library::scanLibrary(db, {});
    if (report.roots.empty() || !report.roots.front().complete) {
        std::fprintf(stderr, "the scan did not complete\n");
        std::exit(2);
    }
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

// Takes its values by copy because it sorts them, and the caller's order of runs stays as it was.
// There must be at least one value, so RUNS must be 1 or more. Five runs give index 2, the true
// middle; four give index 1, the lower middle.
Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[(values.size() - 1) / 2], values.back()};
}

// Judges the median only: ratios of 1.6, 1.8 and 2.5 meet a goal of 2, though the largest is over
// it.
bool report(const char* what, const std::vector<double>& values, double goal, const char* unit) {
    const Spread spread = spreadOf(values);
    std::printf("%-44s min %9.2f  median %9.2f  max %9.2f %s  (goal <= %.0f)%s\n", what, spread.min,
                spread.median, spread.max, unit, goal, spread.median > goal ? "  MISSED" : "");
    return spread.median <= goal;
}

/// The peak resident memory (MB) of a cold index of `root` in a child process.
double peakMemoryOfColdIndex(const fs::path& file, const fs::path& root) {
    // A process of its own is needed because the peak is a high-water mark that never falls, and
    // this process has already done many scans. The child opens its own database, as an SQLite
    // connection must not be used across a fork.
    const pid_t pid = fork();
    if (pid == 0) {
        library::Database db = newLibrary(file, root);
        scan(db);
        // _exit skips the destructors and exit handlers of everything copied from the parent, and
        // does not write out the parent's buffered output a second time.
        _exit(0);
    }
    int status = 0;
    struct rusage usage {};
    // wait4 gives the usage of this one child, where getrusage would lump together all children
    // waited for.
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child's scan failed\n");
        std::exit(2);
    }
    // Linux gives ru_maxrss in kilobytes, so 51200 becomes 50 MB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::uintmax_t databaseBytes(library::Database& db, const fs::path& file) {
    // Moves the log's pages into the main file and cuts the log to nothing; without this, the main
    // file's size could leave out much of what was stored.
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    std::uintmax_t bytes = fs::file_size(file);
    std::error_code none;
    // A missing log sets the error code and returns a huge number, which is why the sum tests
    // `none` before adding it.
    const auto wal = fs::file_size(file.string() + "-wal", none);
    return bytes + (none ? 0 : wal);
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 10000;
    const int runs = argc > 2 ? std::stoi(argv[2]) : 5;
    testing::TempDir dir;
    const fs::path root = dir / "gigs";
    const fs::path file = dir / "library.sqlite";
    testing::GigTreeShape shape;
    shape.gigs = count;
    std::printf("writing %zu UPS files under %s ...\n", count, root.c_str());
    const testing::GigTree tree = testing::writeGigTree(root, shape);
    std::printf("%zu files, %zu distinct contents; %d runs each\n", tree.gigs.size(), tree.distinct,
                runs);
    // This first pass is not timed. Without it the first floor would pay for the disk while the
    // scan after it would not.
    readAndHash(tree.gigs); // the page cache warm

    std::vector<double> cold, coldFloor, coldRatio;
    for (int run = 0; run < runs; ++run) {
        double floor = 0;
        double indexed = 0;
        // Each run indexes into a new, empty database, made before the clock starts. The
        // connection closes as the lambda ends, so the next run can delete the files.
        const auto index = [&] {
            library::Database db = newLibrary(file, root);
            indexed = secondsOf([&] { scan(db); });
        };
        // Even runs take the floor first, odd runs the scan, so a drift in the machine's speed
        // does not favour one side.
        if (run % 2 == 0) {
            floor = secondsOf([&] { readAndHash(tree.gigs); });
            index();
        } else {
            index();
            floor = secondsOf([&] { readAndHash(tree.gigs); });
        }
        cold.push_back(indexed);
        coldFloor.push_back(floor);
        // Each ratio pairs two neighbouring measurements; the median is later taken of these
        // ratios, not worked out from the medians of the two times.
        coldRatio.push_back(indexed / floor);
    }

    // Opens what the last cold run left, with every file already indexed. That is what makes the
    // first rescan below an unchanged one.
    library::Database db = library::Database::open(file);
    // Measured before any gig is changed, as the edits below bring new contents that
    // `tree.distinct` does not count.
    const double bytesPerContent =
        static_cast<double>(databaseBytes(db, file)) / static_cast<double>(tree.distinct);

    std::vector<double> rescan, rescanFloor, rescanRatio;
    for (int run = 0; run < runs; ++run) {
        double floor = 0;
        double again = 0;
        if (run % 2 == 0) {
            floor = secondsOf([&] { statEach(tree.gigs); });
            again = secondsOf([&] { scan(db); });
        } else {
            again = secondsOf([&] { scan(db); });
            floor = secondsOf([&] { statEach(tree.gigs); });
        }
        rescan.push_back(again);
        rescanFloor.push_back(floor);
        rescanRatio.push_back(again / floor);
    }

    std::vector<double> changed, changedRatio;
    for (int run = 0; run < runs; ++run) {
        std::vector<fs::path> edited;
        for (std::size_t i = 0; i < kChanged && i < tree.gigs.size(); ++i) {
            // Spreads the edits evenly over the tree: with 10,000 gigs, the files 0, 100, 200 and
            // so on up to 9,900.
            edited.push_back(tree.gigs[(i * tree.gigs.size()) / kChanged]);
        }
        // The order matters: the unchanged scan runs before the edits, and the last scan takes the
        // edits in, so the next run again starts from a library that is up to date.
        const double unchanged = secondsOf([&] { scan(db); });
        for (std::size_t i = 0; i < edited.size(); ++i) {
            // The number differs for each edit as long as fewer than 1,000 files are changed a
            // run: run 2, file 7 gives 2007. The edits themselves are not timed.
            testing::changeGig(edited[i], static_cast<unsigned>(run * 1000 + i));
        }
        const double readThem = secondsOf([&] { readAndHash(edited); });
        const double after = secondsOf([&] { scan(db); });
        changed.push_back(after);
        // The floor is a sum: 0.10 s unchanged and 0.02 s of reading against 0.18 s afterwards
        // gives 1.5.
        changedRatio.push_back(after / (unchanged + readThem));
    }

    const double peak = peakMemoryOfColdIndex(dir / "peak.sqlite", root);

    std::printf("\n");
    const auto seconds = [](const std::vector<double>& values) {
        const Spread s = spreadOf(values);
        // The first six characters of the text, so 1.234567 shows as 1.2345.
        return std::to_string(s.median).substr(0, 6);
    };
    std::printf("cold index %s s, read+SHA-256 %s s; rescan %s s, stat %s s; 100 changed %s s\n",
                seconds(cold).c_str(), seconds(coldFloor).c_str(), seconds(rescan).c_str(),
                seconds(rescanFloor).c_str(), seconds(changed).c_str());
    bool met = true;
    // report() stands to the left of `&&` so that it always runs and prints; with `met` first, one
    // miss would silence the lines after it.
    met = report("cold index / read+SHA-256 of every file", coldRatio, kRatioGoal, "x ") && met;
    met = report("unchanged rescan / stat of every file", rescanRatio, kRatioGoal, "x ") && met;
    met = report("100 changed / (unchanged rescan + read 100)", changedRatio, kRatioGoal, "x ") &&
          met;
    // A single measurement, so its least, median and most are the same.
    met = report("database bytes per distinct content (KB)", {bytesPerContent / 1024},
                 kBytesPerContentGoal / 1024, "KB") &&
          met;
    met = report("peak memory of a cold index (MB)", {peak}, kPeakMemoryGoalMb, "MB") && met;
    return met ? 0 : 1;
}
