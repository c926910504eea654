// A scan killed with kill -9: at each of its commits and at moments of its
// walk chosen at random, in a child process. Afterwards the database passes
// integrity_check, no root whose walk had not ended is complete (and none of
// its files is missing), and the next scan leaves the library holding what a
// scan never interrupted holds.

#include "core/library/LibraryDatabase.h"
#include "core/library/LibraryRoots.h"
#include "core/library/LibraryScan.h"
#include "core/library/ScanSession.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GigTree.h"
#include "tests/support/UpsFixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace relinkor;
using namespace relinkor::library;
using relinkor::testing::TempDir;

namespace {

/// The library's contents that a scan makes, without ids and times: each
/// table's rows, a row as the text of its values (SQL quote()).
using Contents = std::map<std::string, std::multiset<std::string>>;

/// A file's state as the library holds it: "changed" says that the scan that
/// last saw the file read it again, which a scan that finishes the work of
/// a killed one need not have done; the file is present either way.
#define RELINKOR_SETTLED_STATE "CASE f.state WHEN 'changed' THEN 'present' ELSE f.state END"

const std::map<std::string, std::string> kContentQueries = {
    {"volume", "SELECT quote(identity) || quote(key) FROM volume"},
    {"root", "SELECT quote(path) || quote(role) || quote(target) || quote(scan_complete) "
             "FROM root"},
    {"content", "SELECT quote(sha256) || quote(length) || quote(names_fp) || quote(links_fp) || "
                "quote(equalizer) || quote(style_count) || quote(style_code) || "
                "quote(midi_count) || quote(midi_code) FROM content"},
    {"ups_file",
     "SELECT quote(r.path) || quote(f.rel_path) || quote(f.size) || quote(f.mtime_ns) || "
     "quote(f.inode) || quote(c.sha256) || quote(" RELINKOR_SETTLED_STATE
     ") || quote(f.error) || quote(f.recheck) "
     "|| quote((SELECT rel_path FROM ups_file m WHERE m.id = f.moved_from)) "
     "FROM ups_file f JOIN root r ON r.id = f.root_id LEFT JOIN content c ON c.id = f.content_id"},
    {"name", "SELECT quote(raw) || quote(text) || quote(key) FROM name"},
    {"memory", "SELECT quote(c.sha256) || quote(m.idx) || quote(p.raw) || quote(s.raw) || "
               "quote(g.raw) || quote(m.style_link) || quote(m.midi_link) || quote(m.tempo) "
               "FROM memory m JOIN content c ON c.id = m.content_id JOIN name p ON p.id = m.perf "
               "JOIN name s ON s.id = m.style JOIN name g ON g.id = m.song"},
    {"dls", "SELECT quote(c.sha256) || quote(d.idx) || quote(n.raw) || quote(d.link) FROM dls d "
            "JOIN content c ON c.id = d.content_id JOIN name n ON n.id = d.name"},
    {"drive_file",
     "SELECT quote(r.path) || quote(f.rel_path) || quote(f.name) || "
     "quote(f.name_key) || quote(f.ext) || quote(f.size) || quote(" RELINKOR_SETTLED_STATE ") "
     "FROM drive_file f JOIN root r ON r.id = f.root_id"},
};

Contents contentsOf(Database& db) {
    Contents contents;
    for (const auto& [table, query] : kContentQueries) {
        auto& rows = contents[table];
        auto statement = db.prepare(query);
        while (statement.step()) {
            rows.insert(statement.text(0));
        }
    }
    return contents;
}

/// The rows one of `a` and `b` holds and the other not, each with its
/// table; empty when they hold the same.
std::string differences(const Contents& a, const Contents& b) {
    std::string text;
    for (const auto& [table, rows] : a) {
        const auto& other = b.at(table);
        for (const auto& row : rows) {
            if (other.count(row) != rows.count(row)) {
                text += "only first: " + table + " " + row + "\n";
            }
        }
        for (const auto& row : other) {
            if (other.count(row) != rows.count(row)) {
                text += "only second: " + table + " " + row + "\n";
            }
        }
    }
    return text;
}

/// The rows of the files of the root `path` (its ups_file and drive_file rows).
std::multiset<std::string> filesOf(Database& db, const std::string& path) {
    std::multiset<std::string> rows;
    for (const char* table : {"ups_file", "drive_file"}) {
        auto statement = db.prepare(kContentQueries.at(table) + " WHERE r.path = ?1");
        statement.bindBlob(1, path);
        while (statement.step()) {
            rows.insert(statement.text(0));
        }
    }
    return rows;
}

/// The paths of the complete roots.
std::set<std::string> completeRoots(Database& db) {
    std::set<std::string> roots;
    auto rows = db.prepare("SELECT path FROM root WHERE scan_complete = 1");
    while (rows.step()) {
        roots.insert(rows.bytes(0));
    }
    return roots;
}

/// How many files of the root `path` are missing.
std::int64_t missingFilesOf(Database& db, const std::string& path) {
    std::int64_t missing = 0;
    for (const char* table : {"ups_file", "drive_file"}) {
        auto rows = db.prepare(std::string("SELECT count(*) FROM ") + table +
                               " f JOIN root r ON r.id = f.root_id "
                               "WHERE f.state = 'missing' AND r.path = ?1");
        rows.bindBlob(1, path);
        missing += rows.step() ? rows.integer(0) : 0;
    }
    return missing;
}

/// Two gig roots and a drive folder, scanned once, then changed: gigs edited
/// in place, removed and added, so that a scan reads, adds and marks missing.
struct KillTree {
    TempDir dir;
    fs::path sets = dir / "sets";
    fs::path stick = dir / "stick";
    fs::path zip = dir / "zip";
    DriveFolders drives{{5, zip}};
    relinkor::testing::GigTree first;
    relinkor::testing::GigTree second;

    KillTree() {
        first = relinkor::testing::writeGigTree(sets, {60, 20, 10, 7, 1});
        second = relinkor::testing::writeGigTree(stick, {25, 25, 5, 4, 2});
        relinkor::testing::writeDriveFolder(zip, {});
    }

    /// A library in `file` that has scanned the tree before its changes.
    void makeLibrary(const fs::path& file) const {
        {
            Database db = Database::open(file);
            Transaction add(db);
            addRoot(db, sets, RootRole::Gigs, std::nullopt, 1);
            addRoot(db, stick, RootRole::Gigs, std::nullopt, 1);
            add.commit();
        }
        runScanSession(file, drives, {}, {});
    }

    void change() {
        for (std::size_t i = 3; i < first.gigs.size(); i += 9) {
            relinkor::testing::changeGig(first.gigs[i], static_cast<unsigned>(i));
        }
        fs::remove(first.gigs[5]);
        fs::remove(second.gigs[7]);
        relinkor::testing::writeGigTree(dir / "sets" / "added", {12, 6, 4, 0, 3});
    }
};

ScanOptions smallBatches() {
    ScanOptions options;
    options.batchFiles = 4; // many commits, each a stop point
    return options;
}

/// Where the child is killed.
struct StopPoint {
    const char* name;
    int commit = 0;          // after this commit (1, 2 ...); 0: not at a commit
    int entry = 0;           // before this entry of the walk; 0: not at an entry
    unsigned randomSeed = 0; // at a moment drawn from this seed; 0: none
};

void PrintTo(const StopPoint& point, std::ostream* out) {
    *out << point.name;
}

/// kill -9 of the scan's own process, at once.
[[noreturn]] void killNow() {
    std::raise(SIGKILL);
    std::abort();
}

/// Calls `then` with the number of each commit of the whole scan (1, 2 ...):
/// ScanOptions::afterCommit counts the commits of each root anew.
std::function<void(int)> countingCommits(std::function<void(int)> then) {
    auto commits = std::make_shared<int>(0);
    return [commits, then](int) { then(++*commits); };
}

ScanOptions killingAt(const StopPoint& point) {
    ScanOptions options = smallBatches();
    options.afterCommit = countingCommits([point](int commit) {
        if (commit == point.commit) {
            killNow();
        }
    });
    auto entries = std::make_shared<int>(0);
    options.cancelled = [point, entries] {
        if (++*entries == point.entry) {
            killNow();
        }
        return false;
    };
    return options;
}

/// The killed library, the one never interrupted, and what the latter's
/// scan committed at each commit.
class ScanKillLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (tree_ != nullptr) {
            return;
        }
        tree_ = new KillTree;
        tree_->makeLibrary(tree_->dir / "before.sqlite");
        tree_->change();
        // The scan never interrupted: what was complete after each commit.
        fs::copy_file(tree_->dir / "before.sqlite", tree_->dir / "whole.sqlite");
        ScanOptions options = smallBatches();
        Database* db = nullptr;
        options.afterCommit =
            countingCommits([&](int commit) { completeAfter_[commit] = completeRoots(*db); });
        std::optional<Database> whole(Database::open(tree_->dir / "whole.sqlite"));
        db = &*whole;
        const auto started = std::chrono::steady_clock::now();
        scanLibrary(*whole, options);
        scanTime_ = std::chrono::steady_clock::now() - started;
        whole_ = new Contents(contentsOf(*whole));
        wholeDb_ = new Database(std::move(*whole));
        beforeDb_ = new Database(Database::open(tree_->dir / "before.sqlite"));
    }
    static void TearDownTestSuite() {
        delete whole_;
        delete wholeDb_;
        delete beforeDb_;
        delete tree_;
        whole_ = nullptr;
        wholeDb_ = nullptr;
        beforeDb_ = nullptr;
        tree_ = nullptr;
        completeAfter_.clear();
    }

    static int commits() { return static_cast<int>(completeAfter_.size()); }

    /// Kills a scan of a copy of the library before the changes at `point`,
    /// checks what it left, scans again and compares with the whole scan.
    static void killAndResume(const StopPoint& point);

    static KillTree* tree_;
    static Contents* whole_;
    static Database* wholeDb_;
    static Database* beforeDb_; // the library before the changes and the scan
    static std::map<int, std::set<std::string>> completeAfter_;
    static std::chrono::steady_clock::duration scanTime_;
};

KillTree* ScanKillLibrary::tree_ = nullptr;
Contents* ScanKillLibrary::whole_ = nullptr;
Database* ScanKillLibrary::wholeDb_ = nullptr;
Database* ScanKillLibrary::beforeDb_ = nullptr;
std::map<int, std::set<std::string>> ScanKillLibrary::completeAfter_;
std::chrono::steady_clock::duration ScanKillLibrary::scanTime_{};

void ScanKillLibrary::killAndResume(const StopPoint& point) {
    static int runs = 0;
    const fs::path file = tree_->dir / ("killed" + std::to_string(++runs) + ".sqlite");
    fs::copy_file(tree_->dir / "before.sqlite", file);

    const relinkor::testing::ChildEnd end = relinkor::testing::runUntilKilled([&] {
        ScanOptions options = killingAt(point);
        if (point.randomSeed != 0) {
            std::mt19937 random(point.randomSeed);
            const auto at = std::chrono::nanoseconds(std::uniform_int_distribution<long long>(
                0, std::chrono::nanoseconds(scanTime_).count())(random));
            std::thread([at] {
                std::this_thread::sleep_for(at); // the moment of the kill, not a wait
                killNow();
            }).detach();
        }
        runScanSession(file, tree_->drives, options, {});
    });
    if (point.randomSeed == 0) {
        ASSERT_TRUE(end.killed) << "exit status " << end.status;
    } else {
        ASSERT_TRUE(end.killed || end.status == 0) << "exit status " << end.status;
    }

    {
        Database killed = Database::open(file);
        EXPECT_EQ(killed.check(true), std::vector<std::string>{});
        const auto complete = completeRoots(killed);
        if (point.commit != 0) {
            // What the commit had made complete, and nothing more.
            EXPECT_EQ(complete, completeAfter_[point.commit]);
        } else if (!end.killed) {
            EXPECT_EQ(differences(contentsOf(killed), *whole_), "");
        }
        // A complete root holds what the earlier scan or this one left of it
        // whole; the files of one whose walk was cut short are none missing.
        auto roots = killed.prepare("SELECT path, scan_complete FROM root");
        while (roots.step()) {
            const std::string root = roots.bytes(0);
            const auto files = filesOf(killed, root);
            if (roots.integer(1) == 1) {
                EXPECT_TRUE(files == filesOf(*wholeDb_, root) || files == filesOf(*beforeDb_, root))
                    << root << " is complete with files of neither scan";
            } else {
                EXPECT_EQ(missingFilesOf(killed, root), 0) << root;
            }
        }
    }

    runScanSession(file, tree_->drives, smallBatches(), {});
    Database resumed = Database::open(file);
    EXPECT_EQ(differences(contentsOf(resumed), *whole_), "");
}

class ScanKill : public ScanKillLibrary, public ::testing::WithParamInterface<StopPoint> {};

} // namespace

TEST_F(ScanKillLibrary, KilledAtEachCommitTheNextScanFinishesTheWork) {
    ASSERT_GT(commits(), 5) << "too few commits to stop at";
    for (int commit = 1; commit <= commits(); ++commit) {
        SCOPED_TRACE("after commit " + std::to_string(commit));
        StopPoint point{"AfterCommit", commit};
        killAndResume(point);
    }
}

TEST_P(ScanKill, KilledInTheWalkTheNextScanFinishesTheWork) {
    killAndResume(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    StopPoints, ScanKill,
    ::testing::Values(StopPoint{"AtEntry1", 0, 1}, StopPoint{"AtEntry37", 0, 37},
                      StopPoint{"AtEntry90", 0, 90}, StopPoint{"AtRandom1", 0, 0, 1},
                      StopPoint{"AtRandom2", 0, 0, 2}, StopPoint{"AtRandom3", 0, 0, 3},
                      StopPoint{"AtRandom4", 0, 0, 4}, StopPoint{"AtRandom5", 0, 0, 5}),
    [](const ::testing::TestParamInfo<StopPoint>& row) { return std::string(row.param.name); });
