// The scan of the library: the state each file is found in, the faults a
// walk meets (each told apart, none taken for a missing file), disks
// unplugged and plugged in again, the incremental rule, and a cancelled
// scan that marks nothing complete.

#include "core/library/LibraryScan.h"

#include "core/library/LibraryDatabase.h"
#include "core/library/LibraryRoots.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"
#include "tests/support/WrittenMountTable.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace relinkor;
using namespace relinkor::library;
using relinkor::testing::FileCall;
using relinkor::testing::TempDir;
using relinkor::testing::UpsFixture;

namespace {

/// A UPS file that differs from others by its first performance name.
UpsFixture gig(std::string_view name) {
    UpsFixture fixture;
    fixture.performanceName(0, name);
    return fixture;
}

/// Puts a file's mtime an hour back, so that a scan takes its read as
/// settled (no recheck) and only a real change makes it read again.
void settle(const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Settling comes last because writing the file sets its mtime to now. The parent folders are made
// first, so a test may name a path such as "sub/b.ups" directly.
void writeGig(const fs::path& path, std::string_view name) {
    fs::create_directories(path.parent_path());
    gig(name).writeTo(path);
    settle(path);
}

/// A library in memory with one gig root in a folder of its own.
struct Library {
    TempDir dir;
    fs::path gigs = dir / "gigs";
    Database db = Database::inMemory();

    Library() { fs::create_directories(gigs); }

    void add(const fs::path& root) {
        Transaction add(db);
        addRoot(db, root, RootRole::Gigs, std::nullopt, 1);
        add.commit();
    }

    ScanReport scan(ScanOptions options = {}) { return scanLibrary(db, options); }

    /// Every file's "state" or "state: reason", by its path below its root.
    std::map<std::string, std::string> states() {
        std::map<std::string, std::string> states;
        auto rows = db.prepare("SELECT rel_path, state, error FROM ups_file");
        while (rows.step()) {
            // The path is read as raw bytes, so a name that is not UTF-8 comes back as the same
            // key. The key is the path below the root alone: two roots holding the same relative
            // path would overwrite each other here.
            states[rows.bytes(0)] = rows.text(1) + (rows.isNull(2) ? "" : ": " + rows.text(2));
        }
        return states;
    }

    // A path without a row gives an empty string and no exception, so a check against a state
    // fails and prints nothing as the state found.
    std::string state(const std::string& relPath) { return states()[relPath]; }

    int count(const std::string& where) {
        auto rows = db.prepare("SELECT count(*) FROM ups_file WHERE " + where);
        return rows.step() ? static_cast<int>(rows.integer(0)) : -1;
    }

    bool complete() {
        auto rows = db.prepare("SELECT scan_complete FROM root");
        return rows.step() && rows.integer(0) == 1;
    }
};

bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

} // namespace

// --- the state of each file -------------------------------------------------

struct StateCase {
    const char* name;
    std::function<void(const fs::path& gigs)> make; // the file "x.ups" and what else it needs
    std::function<std::error_code(const FileCall&, const fs::path& x)> answer;
    std::string expected; // its state, or the start of "state: reason"
};

// GoogleTest finds this by argument lookup and prints the case by its name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const StateCase& row, std::ostream* out) {
    *out << row.name;
}

class FileStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(FileStates, EachFileIsFoundInItsState) {
    const StateCase& row = GetParam();
    Library library;
    row.make(library.gigs);
    library.add(library.gigs);
    relinkor::testing::RecordingFileSystem recorder;
    const fs::path x = library.gigs / "x.ups";
    // An empty answer means that the case needs no fault. Calling an empty std::function would
    // throw, so the hook is set just for the cases that have one. An empty error code from the
    // hook lets the call go on.
    if (row.answer) {
        recorder.setHook([&](const FileCall& call) { return row.answer(call, x); });
    }
    library.scan();
    EXPECT_TRUE(startsWith(library.state("x.ups"), row.expected)) << library.state("x.ups");
    // Holds for the faulty files too: a file that is busy, unreadable or no UPS file is a finding
    // about that file and does not make the scan incomplete.
    EXPECT_TRUE(library.complete());
}

const auto kStateCases = ::testing::Values(
    StateCase{
        "APresentUpsFile", [](const fs::path& g) { writeGig(g / "x.ups", "ONE"); }, {}, "present"},
    StateCase{"AnyLetterCaseOfTheExtension",
              [](const fs::path& g) {
                  writeGig(g / "X.UpS", "ONE");
                  fs::rename(g / "X.UpS", g / "x.ups");
              },
              {},
              "present"},
    StateCase{"ATextFileNamedUps",
              [](const fs::path& g) { std::ofstream(g / "x.ups") << "not the instrument's"; },
              {},
              "not_ups"},
    StateCase{"AFileCutShort",
              [](const fs::path& g) {
                  auto bytes = gig("ONE").bytes();
                  // Keeps the true beginning of a UPS file and drops the rest, which must be told
                  // apart from the text file above: incomplete, not not_ups.
                  bytes.resize(1000);
                  relinkor::testing::writeAllBytes(g / "x.ups", bytes);
              },
              {},
              "incomplete"},
    StateCase{"AFileAnEditHolds", [](const fs::path& g) { writeGig(g / "x.ups", "ONE"); },
              [](const FileCall& call, const fs::path& x) {
                  // The error a non-blocking lock gives while another holder has the file. It is
                  // answered for the lock on x.ups alone, so the file opens normally and the state
                  // comes from the lock.
                  return call.op == FileCall::Op::SharedLock && call.path == x
                             ? std::make_error_code(std::errc::resource_unavailable_try_again)
                             : std::error_code();
              },
              "busy: an edit held it"},
    StateCase{"AFileTheSystemRefuses", [](const fs::path& g) { writeGig(g / "x.ups", "ONE"); },
              [](const FileCall& call, const fs::path& x) {
                  return call.op == FileCall::Op::Open && call.path == x
                             ? std::make_error_code(std::errc::permission_denied)
                             : std::error_code();
              },
              "unreadable"});

INSTANTIATE_TEST_SUITE_P(Scan, FileStates, kStateCases,
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ScanStates, AChangedFileIsReadAgainAndAGoneOneIsMissing) {
    Library library;
    writeGig(library.gigs / "kept.ups", "KEPT");
    writeGig(library.gigs / "edited.ups", "BEFORE");
    writeGig(library.gigs / "gone.ups", "GONE");
    library.add(library.gigs);
    library.scan();
    // This file is settled again after the edit, so the second scan has to notice the change
    // itself and is not led to it by a recheck. kept.ups is unchanged and gone.ups is no longer
    // there to read, which leaves one file read.
    writeGig(library.gigs / "edited.ups", "AFTER");
    fs::remove(library.gigs / "gone.ups");
    const ScanReport report = library.scan();
    EXPECT_EQ(library.states(),
              (std::map<std::string, std::string>{
                  {"kept.ups", "present"}, {"edited.ups", "changed"}, {"gone.ups", "missing"}}));
    EXPECT_EQ(report.filesRead, 1u);
}

TEST(ScanStates, AFileMovedToANewPathIsToldAsMoved) {
    Library library;
    writeGig(library.gigs / "old/set.ups", "SET");
    library.add(library.gigs);
    library.scan();
    fs::create_directories(library.gigs / "new");
    fs::rename(library.gigs / "old/set.ups", library.gigs / "new/set.ups");
    const ScanReport report = library.scan();
    ASSERT_EQ(report.moved.size(), 1u);
    EXPECT_EQ(report.moved[0].from, library.gigs / "old/set.ups");
    EXPECT_EQ(report.moved[0].to, library.gigs / "new/set.ups");
    // One row alone carries moved_from. Paths in the report are full ones, while the rows hold
    // them relative to the root.
    EXPECT_EQ(library.count("moved_from IS NOT NULL"), 1);
}

// --- the faults a walk meets ---------------------------------------------------

struct FaultCase {
    const char* name;
    /// Changes the scanned tree (gigs holds a.ups and sub/b.ups, both read once).
    std::function<void(const fs::path& gigs)> change;
    /// Answers the calls of the second scan.
    std::function<std::error_code(const FileCall&, const fs::path& gigs)> answer;
    /// What the second scan tells of it.
    std::function<void(Library&, const ScanReport&)> check;
};

void PrintTo(const FaultCase& row, std::ostream* out) {
    *out << row.name;
}

class WalkFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WalkFaults, EachIsToldApartAndNoneMarksAnythingMissing) {
    const FaultCase& row = GetParam();
    Library library;
    writeGig(library.gigs / "a.ups", "A");
    writeGig(library.gigs / "sub/b.ups", "B");
    library.add(library.gigs);
    library.scan();
    ASSERT_EQ(library.count("state = 'present'"), 2);
    if (row.change) {
        row.change(library.gigs);
    }
    // Made after the first scan and after the change to the tree, so the hook answers calls of the
    // second scan alone. The scan is not handed the recorder; it has to be alive while the scan
    // runs.
    relinkor::testing::RecordingFileSystem recorder;
    if (row.answer) {
        recorder.setHook([&](const FileCall& call) { return row.answer(call, library.gigs); });
    }
    const ScanReport report = library.scan();
    // Checked for every case: a fault says that a file could not be seen, which is no proof that
    // it is gone. The states are printed because the count alone would not tell which file was
    // lost.
    EXPECT_EQ(library.count("state = 'missing'"), 0) << ::testing::PrintToString(library.states());
    ASSERT_EQ(report.roots.size(), 1u);
    row.check(library, report);
}

std::error_code refuseOpenFolder(const FileCall& call, const fs::path& folder) {
    return call.op == FileCall::Op::OpenFolder && call.path == folder
               ? std::make_error_code(std::errc::permission_denied)
               : std::error_code();
}

/// Once, on the first read of `file`: `act` on the file, then the read goes on.
std::function<std::error_code(const FileCall&, const fs::path&)>
onFirstRead(const std::string& file, std::function<void(const fs::path&)> act) {
    // The flag is shared because std::function is copied along with the case, and all copies must
    // agree on whether the act is done. The lambda also could not change a plain bool captured by
    // value. Without the flag, a file that grows would grow again at each further read.
    auto done = std::make_shared<bool>(false);
    return [=](const FileCall& call, const fs::path& gigs) {
        if (call.op == FileCall::Op::Read && call.path == gigs / file && !*done) {
            *done = true;
            act(gigs / file);
        }
        return std::error_code();
    };
}

void editLinks(const fs::path& gigs) {
    // Keeps the performance name and changes one link. The file is not settled, so its new mtime
    // makes the second scan read it again; the cases that act during a read depend on that read
    // taking place.
    UpsFixture changed = gig("A");
    changed.styleLink(5, 3);
    changed.writeTo(gigs / "a.ups");
}

const auto kFaultCases = ::testing::Values(
    FaultCase{
        "AnUnreadableFolder",
        {},
        [](const FileCall& call, const fs::path& g) { return refuseOpenFolder(call, g / "sub"); },
        [](Library& library, const ScanReport& report) {
            ASSERT_EQ(report.roots[0].failures.size(), 1u);
            EXPECT_EQ(report.roots[0].failures[0].first, fs::path("sub"));
            // The row keeps the state of the first scan: a folder that could not be opened tells
            // nothing about the files in it.
            EXPECT_EQ(library.state("sub/b.ups"), "present");
        }},
    FaultCase{"AFolderThatVanishesMidWalk",
              {},
              [](const FileCall& call, const fs::path& g) {
                  // The folder has been opened by now and goes away just before it is listed. The
                  // hook reports no error of its own, so the failure comes from the real call.
                  // b.ups is truly gone, yet it stays present until a walk can look into its
                  // folder.
                  if (call.op == FileCall::Op::List && call.path == g / "sub") {
                      fs::remove_all(g / "sub");
                  }
                  return std::error_code();
              },
              [](Library& library, const ScanReport& report) {
                  ASSERT_EQ(report.roots[0].failures.size(), 1u);
                  EXPECT_EQ(report.roots[0].failures[0].first, fs::path("sub"));
                  EXPECT_EQ(library.state("sub/b.ups"), "present");
              }},
    FaultCase{"ASymbolicLinkLoop",
              [](const fs::path& g) {
                  // One link leads from sub back to the root, so a walk that followed it would
                  // meet the same files again and again. The other is named like a UPS file and
                  // points to itself, so it can never be resolved.
                  fs::create_directory_symlink(g, g / "sub/loop");
                  fs::create_symlink(g / "self.ups", g / "self.ups");
              },
              {},
              [](Library& library, const ScanReport& report) {
                  // The link with the UPS extension is told; the one to a folder is passed over
                  // without a word. The count over all rows is still 2, a.ups and sub/b.ups, so
                  // neither link was taken for a file.
                  EXPECT_EQ(report.roots[0].links, std::vector<fs::path>{"self.ups"});
                  EXPECT_TRUE(report.roots[0].complete);
                  EXPECT_EQ(library.count("1"), 2);
              }},
    FaultCase{"AFifoNamedUps",
              [](const fs::path& g) { ::mkfifo((g / "pipe.ups").c_str(), 0600); },
              {},
              [](Library& library, const ScanReport&) {
                  // The kind of file has to be known before it is read: a plain open of a FIFO for
                  // reading waits until someone opens it for writing, and here nobody does.
                  EXPECT_TRUE(startsWith(library.state("pipe.ups"), "not_ups: not a regular file"))
                      << library.state("pipe.ups");
              }},
    FaultCase{
        "AFileThatGrowsWhileRead", editLinks,
        onFirstRead("a.ups",
                    [](const fs::path& file) { std::ofstream(file, std::ios::app) << "more"; }),
        [](Library& library, const ScanReport&) {
            // What was read is a mix of two moments, so it is not taken as the file's content. The
            // recheck mark checked below makes the next scan read the file again.
            EXPECT_EQ(library.state("a.ups"), "busy: it changed while it was read");
            EXPECT_EQ(library.count("recheck = 1"), 1);
        }},
    FaultCase{"AFileThatShrinksWhileRead", editLinks,
              onFirstRead("a.ups", [](const fs::path& file) { fs::resize_file(file, 100); }),
              [](Library& library, const ScanReport&) {
                  // Cut to 100 bytes in the middle of the read, the file must be told as busy and
                  // not as incomplete, since it was still being changed.
                  EXPECT_EQ(library.state("a.ups"), "busy: it changed while it was read");
              }},
    FaultCase{"ANameThatIsNotUtf8",
              [](const fs::path& g) { writeGig(g / "caf\xe9.ups", "CAFE"); },
              {},
              [](Library& library, const ScanReport&) {
                  // The byte 0xe9 opens a sequence of three bytes in UTF-8, and the dot after it
                  // cannot continue one. The file is found under its exact bytes, with nothing
                  // replaced.
                  EXPECT_EQ(library.state("caf\xe9.ups"), "present");
              }},
    FaultCase{"AFileOverTheSizeLimit",
              [](const fs::path& g) {
                  std::ofstream(g / "huge.ups").close();
                  // 17 shifted by 20 bits is 17825792 bytes, just over the limit of 16 MiB,
                  // 16777216. Resizing an empty file sets its length without writing that much
                  // data.
                  fs::resize_file(g / "huge.ups", std::uintmax_t(17) << 20);
              },
              {},
              [](Library& library, const ScanReport&) {
                  EXPECT_TRUE(startsWith(library.state("huge.ups"), "not_ups: larger than 16 MiB"))
                      << library.state("huge.ups");
              }},
    FaultCase{"AFileRenamedInPlaceWithItsNamesUnchanged",
              [](const fs::path& g) {
                  UpsFixture relinked = gig("A");
                  relinked.styleLink(0, 3);
                  relinked.writeTo(g / "a.ups.new");
                  // Settled before it takes the place of a.ups, so no fresh mtime points to it.
                  // The same path then holds another file with the same names, which must be told
                  // as a change and not as a move.
                  settle(g / "a.ups.new");
                  fs::rename(g / "a.ups.new", g / "a.ups");
              },
              {},
              [](Library& library, const ScanReport& report) {
                  EXPECT_EQ(library.state("a.ups"), "changed");
                  EXPECT_EQ(report.filesRead, 1u);
                  EXPECT_TRUE(report.moved.empty());
              }});

INSTANTIATE_TEST_SUITE_P(Scan, WalkFaults, kFaultCases,
                         [](const auto& row) { return std::string(row.param.name); });

// --- disks unplugged and plugged in again ---------------------------------------

TEST(ScanVolumes, AnUnpluggedDiskIsOfflineAndItsFilesComeBackWhenItIsReplugged) {
    Library library;
    const fs::path disk = library.dir / "usb";
    writeGig(disk / "gigs/set.ups", "SET");
    relinkor::testing::WrittenMountTable table;
    const std::string system = relinkor::testing::mountTableLine("/");
    // The written table stands in for the system's mounts and lists the disk before the root is
    // added, so that the root is recorded while its disk is plugged in.
    table.table = system + relinkor::testing::mountTableLine(disk.string());
    library.add(disk / "gigs");
    library.scan();
    ASSERT_EQ(library.state("set.ups"), "present");

    // unplugged, its empty mount point left on the disk below
    fs::rename(disk, library.dir / "usb-away");
    // The mount point is there but the root below it is not, which looks just like a folder whose
    // files were deleted. The mount table alone tells that the disk is away, so the files become
    // offline and not missing.
    fs::create_directories(disk);
    table.table = system;
    const ScanReport unplugged = library.scan();
    EXPECT_EQ(library.state("set.ups"), "offline");
    ASSERT_EQ(unplugged.roots.size(), 1u);
    EXPECT_FALSE(unplugged.roots[0].online);
    EXPECT_EQ(library.count("state = 'missing'"), 0);

    // Removes an empty folder alone and throws otherwise, so it also shows that nothing was left
    // in the mount point. The disk then returns with its files untouched, and they are present
    // again, not changed.
    fs::remove(disk);
    fs::rename(library.dir / "usb-away", disk);
    table.table = system + relinkor::testing::mountTableLine(disk.string());
    library.scan();
    EXPECT_EQ(library.state("set.ups"), "present");
}

TEST(ScanVolumes, AnotherDiskMountedInsideARootIsToldAndNotEntered) {
    Library library;
    writeGig(library.gigs / "a.ups", "A");
    writeGig(library.gigs / "stick/b.ups", "B");
    relinkor::testing::WrittenMountTable table;
    // stick is a plain folder that the table declares a mount point, so b.ups could be read if the
    // walk went in. That it has no row shows that the table is obeyed.
    table.table = relinkor::testing::mountTableLine("/") +
                  relinkor::testing::mountTableLine((library.gigs / "stick").string());
    library.add(library.gigs);
    const ScanReport report = library.scan();
    EXPECT_EQ(report.roots[0].mountPoints, std::vector<fs::path>{library.gigs / "stick"});
    EXPECT_EQ(library.states(), (std::map<std::string, std::string>{{"a.ups", "present"}}));
}

TEST(ScanWalk, TrashFoldersAreLeftOut) {
    Library library;
    // The name the freedesktop trash uses on a mounted disk, ending in the user id. The file
    // inside has the UPS extension, so it is the folder that keeps it out.
    writeGig(library.gigs / ".Trash-1000/files/old.ups", "OLD");
    writeGig(library.gigs / "a.ups", "A");
    library.add(library.gigs);
    library.scan();
    EXPECT_EQ(library.states(), (std::map<std::string, std::string>{{"a.ups", "present"}}));
}

// --- the incremental rule -------------------------------------------------------

TEST(ScanIncremental, AnUnchangedFileIsNotReadAgain) {
    Library library;
    writeGig(library.gigs / "a.ups", "A");
    library.add(library.gigs);
    library.scan();
    relinkor::testing::RecordingFileSystem recorder;
    const ScanReport again = library.scan();
    EXPECT_EQ(again.filesRead, 0u);
    EXPECT_TRUE(recorder.callsOn(library.gigs / "a.ups").size() == 1u); // its look-up alone
}

TEST(ScanIncremental, AnEditInPlaceWithItsMtimeKeptIsFound) {
    // A music library once skipped folders whose names had not changed and
    // missed edits in place: the ctime tells the edit even when the mtime
    // is put back.
    Library library;
    const fs::path file = library.gigs / "a.ups";
    // The file must be settled here: marked for a recheck, it would be read by the second scan in
    // any case, and the test would prove nothing about the edit.
    writeGig(file, "A");
    const auto mtime = fs::last_write_time(file);
    library.add(library.gigs);
    library.scan();
    editLinks(library.gigs);
    // Putting the mtime back sets the ctime to now, and no ordinary call can set that one back.
    fs::last_write_time(file, mtime);
    const ScanReport again = library.scan();
    EXPECT_EQ(again.filesRead, 1u);
    EXPECT_EQ(library.state("a.ups"), "changed");
}

TEST(ScanIncremental, AFileReadTooSoonAfterItsChangeIsReadAgainNextTime) {
    Library library;
    // A second edit could fall within the same clock step and leave the times as they are, so a
    // read this close to the change is not relied on. The next scan reads the file once more
    // although nothing has changed.
    gig("A").writeTo(library.gigs / "fresh.ups"); // its mtime is now
    library.add(library.gigs);
    library.scan();
    EXPECT_EQ(library.count("recheck = 1"), 1);
    EXPECT_EQ(library.scan().filesRead, 1u);
}

TEST(ScanIncremental, VerifyReadsEveryFile) {
    Library library;
    writeGig(library.gigs / "a.ups", "A");
    writeGig(library.gigs / "b.ups", "B");
    library.add(library.gigs);
    library.scan();
    ScanOptions verify;
    verify.verify = true;
    // Both files are settled and unchanged, so without the verify option this count would be 0.
    EXPECT_EQ(library.scan(verify).filesRead, 2u);
}

// --- cancelled scans ------------------------------------------------------------

TEST(ScanCancel, ACancelledScanMarksNothingCompleteAndNothingMissing) {
    Library library;
    for (const char* name : {"a.ups", "b.ups", "c.ups"}) {
        writeGig(library.gigs / name, name);
    }
    library.add(library.gigs);
    library.scan();
    ASSERT_TRUE(library.complete());
    int asked = 0;
    ScanOptions options;
    // The first question is answered with no and those after it with yes, so the scan is stopped
    // after it has begun and not before.
    options.cancelled = [&] { return ++asked > 1; };
    const ScanReport cancelled = library.scan(options);
    EXPECT_TRUE(cancelled.cancelled);
    // The root was complete before, so the cancelled scan has to take the mark away and not just
    // leave it unset. The full scan below brings it back.
    EXPECT_FALSE(library.complete());
    EXPECT_EQ(library.count("state = 'missing'"), 0);
    library.scan();
    EXPECT_TRUE(library.complete());
}
