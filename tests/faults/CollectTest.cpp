// Making a drive ready on real folders: what fits is copied whole, what does
// not fit is planned on disks and nothing copied, and conflicts and missing
// files are named and never overwritten. The small disks are tmpfs mounts.
#include "core/drives/Collect.h"

#include "core/drives/DriveError.h"
#include "core/files/AbandonedCopies.h"
#include "core/files/FileLock.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsParser.h"
#include "core/words/CollectText.h"
#include "core/words/SpaceText.h"
#include "tests/faults/FullDevice.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sys/stat.h>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::FullDevice;
using testing::TempDir;
using testing::UpsFixture;

constexpr LinkCode kFloppy = 255;
constexpr LinkCode kZip = 5;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Maps each name in a folder to the file's whole content. Comparing the complete map also catches
// leftovers such as an unfinished copy, and its sorted keys make the order of the directory
// listing irrelevant.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = readText(entry.path());
    }
    return contents;
}

// Follows a link to its target. The mask 07777 keeps the set-user-id, set-group-id and sticky bits
// beside the nine permission bits, so a copy that kept set-user-id would show as 04755 and not as
// 0755.
unsigned permissionsOf(const fs::path& path) {
    return static_cast<unsigned>(fs::status(path).permissions()) & 07777u;
}

/// Sets the file-creation mask while it lives.
class UseUmask {
public:
    // umask sets the new mask and returns the old one in a single call. The mask belongs to the
    // whole process, so it also governs files the test itself creates while this object lives.
    // Copying is barred so that the old mask is restored once.
    explicit UseUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~UseUmask() { ::umask(previous_); }
    UseUmask(const UseUmask&) = delete;
    UseUmask& operator=(const UseUmask&) = delete;

private:
    mode_t previous_;
};

/// An unfinished copy of a save: named as its new files are, and locked by
/// the open it returns while a writer is meant to live.
std::unique_ptr<files::File> unfinishedCopy(const fs::path& path, bool writerLives) {
    writeText(path, "half a sty");
    // No lock and no open remain: writeText has closed its stream, so the file looks like one
    // whose writer has died.
    if (!writerLives) {
        return nullptr;
    }
    std::error_code error;
    auto file = files::fileSystem().open(path, files::OpenMode::ReadWrite, error);
    if (!file || files::lockExclusively(*file, std::chrono::milliseconds(0), error) !=
                     files::LockOutcome::Locked) {
        throw std::runtime_error("cannot lock " + path.string());
    }
    return file;
}

// Each test links records of a performance table to drive folders, fills those folders, and then
// goes from plan() to runCollect(). The plan describes the files as they are when it is made, so
// whatever a test or a hook changes between or during the two steps is news to the plan.
class Collect : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(zip_);
        fs::create_directories(into_);
        // Every Disk Link Style blank, so that only the memories' styles count.
        for (std::size_t entry = 0; entry < 111; ++entry) {
            fixture_.diskLinkStyleName(entry, " ");
        }
    }

    PerformanceTable table() const {
        return parseUpsData(fixture_.bytes().data(), fixture_.bytes().size(), "gig.ups").table;
    }
    CollectPlan plan(const DriveFiles& files = systemDriveFiles()) const {
        return planCollect(table(), folders_, CollectRequest{kFloppy, into_}, files);
    }
    // Looks for the name as the plan writes it, such as "ROCK.STL" even where the source is
    // "rock.stl". The reference points into the given plan, so the plan must be a named object
    // that outlives it.
    const CollectFile& fileNamed(const CollectPlan& plan, const std::string& name) const {
        for (const CollectFile& file : plan.files) {
            if (file.name == name) {
                return file;
            }
        }
        throw std::runtime_error("no " + name + " in the plan");
    }

    // The order of these members matters: zip_ and into_ are built from dir_, and folders_ from
    // both, in the order of declaration.
    TempDir dir_;
    fs::path zip_ = dir_ / "zip";
    fs::path into_ = dir_ / "floppy";
    DriveFolders folders_{{kZip, zip_}, {kFloppy, into_}};
    UpsFixture fixture_;
};

TEST_F(Collect, CopiesWhatTheFolderLacksAndKeepsWhatItHas) {
    // Records 0 and 2 name the same style, so the plan holds one POP1.STL needed by A11 and A13.
    // The source of ROCK is called rock.stl and the file in the target ROCK.STL, so it counts as
    // already there only if names are matched without regard to case.
    fixture_.externalStyle(0, "POP1", kZip)
        .externalStyle(1, "ROCK", kZip)
        .externalStyle(2, "POP1", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(zip_ / "rock.stl", "rock");
    writeText(into_ / "ROCK.STL", "rock");

    const CollectPlan planned = plan();
    EXPECT_EQ(fileNamed(planned, "POP1.STL").status, CollectStatus::ToCopy);
    EXPECT_EQ(fileNamed(planned, "POP1.STL").neededBy, (std::vector<std::string>{"A11", "A13"}));
    EXPECT_EQ(fileNamed(planned, "ROCK.STL").status, CollectStatus::AlreadyThere);
    const CollectOutcome outcome = runCollect(planned);

    EXPECT_EQ(outcome.copied, std::vector<std::string>{"POP1.STL"});
    EXPECT_TRUE(outcome.failures.empty());
    // This judges the plan, in which POP1.STL still has the status ToCopy: a file that can be
    // copied does not make the plan incomplete.
    EXPECT_TRUE(collectComplete(planned));
    EXPECT_EQ(contentsOf(into_),
              (std::map<std::string, std::string>{{"POP1.STL", "pop one"}, {"ROCK.STL", "rock"}}));
    EXPECT_EQ(readText(zip_ / "POP1.STL"), "pop one") << "a source was changed";
}

TEST_F(Collect, KeepsAFileOfOtherContentInTheFolder) {
    fixture_.externalStyle(0, "POP1", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    // On a case-sensitive file system pop1.STL and POP1.STL could stand side by side, and a check
    // by exact name would add a second file. The plan has to find the existing file under its
    // other spelling and compare the contents.
    writeText(into_ / "pop1.STL", "an older pop one");

    const CollectPlan planned = plan();
    const CollectOutcome outcome = runCollect(planned);

    EXPECT_EQ(fileNamed(planned, "POP1.STL").status, CollectStatus::ConflictInTarget);
    EXPECT_NE(collectFileLine(fileNamed(planned, "POP1.STL"))
                  .find("pop1.STL is there with other content"),
              std::string::npos);
    EXPECT_TRUE(outcome.copied.empty());
    EXPECT_FALSE(collectComplete(planned));
    EXPECT_EQ(contentsOf(into_),
              (std::map<std::string, std::string>{{"pop1.STL", "an older pop one"}}));
}

TEST_F(Collect, TwoSourcesThatDifferAreBothNamedAndNeitherCopied) {
    const fs::path other = dir_ / "id3";
    fs::create_directories(other);
    // Now two drive folders offer a POP1.STL, with different contents. The record links to kZip,
    // yet that folder gets no preference: both sources are listed, in the order of folders_, and
    // neither is copied.
    folders_.push_back(DriveFolder{3, other});
    fixture_.externalStyle(0, "POP1", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(other / "POP1.STL", "another pop one");

    const CollectPlan planned = plan();
    runCollect(planned);

    const CollectFile& file = fileNamed(planned, "POP1.STL");
    EXPECT_EQ(file.status, CollectStatus::ConflictingSources);
    EXPECT_EQ(file.sources, (std::vector<fs::path>{zip_ / "POP1.STL", other / "POP1.STL"}));
    EXPECT_TRUE(contentsOf(into_).empty());
}

TEST_F(Collect, AFileFoundNowhereIsNamedAndTheRestIsCopied) {
    // Record 0 is shown as A11 and record 7 as A18, the place that the line about the missing
    // GONE.STL gives.
    fixture_.externalStyle(0, "POP1", kZip).externalStyle(7, "GONE", kZip).song(8, "INTRO", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(zip_ / "INTRO.MID", "intro");

    CollectRequest request{kFloppy, into_};
    request.songs = true;
    const CollectPlan planned = planCollect(table(), folders_, request);
    const CollectOutcome outcome = runCollect(planned);

    EXPECT_EQ(collectFileLine(fileNamed(planned, "GONE.STL")),
              "GONE.STL: missing: in none of the drive folders (needed by A18)");
    EXPECT_EQ(outcome.copied, (std::vector<std::string>{"INTRO.MID", "POP1.STL"}));
    EXPECT_FALSE(collectComplete(planned));
}

TEST_F(Collect, WhatDoesNotFitIsPlannedOnDisksAndNothingCopied) {
    std::string whyNot;
    const auto device = FullDevice::mount(into_, 64 * 1024, whyNot);
    if (!device) {
        GTEST_SKIP() << whyNot;
    }
    const char* names[] = {"ONE", "TWO", "THREE", "FOUR"};
    for (std::size_t record = 0; record < 4; ++record) {
        fixture_.externalStyle(record * 2, names[record], kZip);
        // 30000 bytes need eight pages of 4096, since seven hold only 28672. Each file thus counts
        // as 32768 bytes, two fill the 64 KiB disk exactly, and four make two disks. Records 0, 2,
        // 4 and 6 are A11, A13, A15 and A17, the ends of the two ranges expected below.
        writeText(zip_ / (std::string(names[record]) + ".STL"), std::string(30000, 'x'));
    }

    // Two plans are made of the same state so that their space lines can be compared: the split
    // onto disks must not vary from one call to the next.
    const CollectPlan first = plan();
    const CollectPlan second = plan();

    EXPECT_FALSE(first.fits);
    EXPECT_EQ(first.bytesNeeded, 4u * 32768); // each file rounded up to 4 KiB pages
    try {
        // A plan that does not fit is refused as a whole by an exception, not by an entry in the
        // outcome's failures.
        runCollect(first);
        FAIL() << "copied what does not fit";
    } catch (const DriveError& error) {
        EXPECT_EQ(error.id(), ErrorId::FilesDoNotFit);
        // The core's refusal names the folder; the space is said by a renderer.
        EXPECT_TRUE(error.args().values.empty()) << error.what();
    }
    // What the command line says of it: the space, then the plan of disks.
    const std::string message = filesDoNotFitError(first).what();
    EXPECT_NE(message.find("so nothing was copied"), std::string::npos) << message;
    EXPECT_NE(message.find("need 128 KB"), std::string::npos) << message;
    EXPECT_NE(message.find("disk 1: A11\u2013A13, 2 files, 64 KB"), std::string::npos) << message;
    EXPECT_NE(message.find("disk 2: A15\u2013A17, 2 files, 64 KB"), std::string::npos) << message;
    EXPECT_EQ(spaceLines(first), spaceLines(second));
    EXPECT_TRUE(contentsOf(into_).empty());
}

/// The system's drive files, with a disk of the space a test gives.
class SpacedDriveFiles : public DriveFiles {
public:
    explicit SpacedDriveFiles(DiskSpace space) : space_(space) {}
    FolderRead readFolder(const fs::path& f) const override { return system().readFolder(f); }
    std::uint64_t fileSize(const fs::path& p) const override { return system().fileSize(p); }
    bool sameContent(const fs::path& a, const fs::path& b) const override {
        return system().sameContent(a, b);
    }
    // Only the space is invented; reading, comparing and copying go to the real files. A test can
    // thus plan for a disk of any size and still look at what is truly written, while the real
    // folder is not bound by the invented limits.
    DiskSpace spaceOf(const fs::path&) const override { return space_; }
    bool staysInside(const fs::path& f, const std::string& n) const override {
        return system().staysInside(f, n);
    }
    std::vector<std::optional<DriveError>> copyFiles(const std::vector<CopyOrder>& orders,
                                                     std::size_t aside) const override {
        return system().copyFiles(orders, aside);
    }

private:
    static const DriveFiles& system() { return systemDriveFiles(); }
    DiskSpace space_;
};

/// The system's drive files, with a disk that claims room for everything.
class RoomyDriveFiles : public DriveFiles {
public:
    FolderRead readFolder(const fs::path& f) const override { return system().readFolder(f); }
    std::uint64_t fileSize(const fs::path& p) const override { return system().fileSize(p); }
    bool sameContent(const fs::path& a, const fs::path& b) const override {
        return system().sameContent(a, b);
    }
    DiskSpace spaceOf(const fs::path&) const override {
        // 2^40 bytes free in blocks of 512 and no limit on root entries, so size does not keep a
        // plan of these tests from fitting.
        return DiskSpace{512, std::uint64_t{1} << 40, std::uint64_t{1} << 40, std::nullopt, 0};
    }
    bool staysInside(const fs::path& f, const std::string& n) const override {
        return system().staysInside(f, n);
    }
    std::vector<std::optional<DriveError>> copyFiles(const std::vector<CopyOrder>& orders,
                                                     std::size_t aside) const override {
        return system().copyFiles(orders, aside);
    }

private:
    static const DriveFiles& system() { return systemDriveFiles(); }
};

TEST_F(Collect, ACopyCutShortLeavesNoPartOfTheFile) {
    std::string whyNot;
    const auto device = FullDevice::mount(into_, 256 * 1024, whyNot);
    if (!device) {
        GTEST_SKIP() << whyNot;
    }
    fixture_.externalStyle(0, "BIG", kZip);
    writeText(zip_ / "BIG.STL", std::string(100000, 'b'));
    // The disk is filled before the snapshot, so whatever fill leaves in the folder is in both
    // maps and only a remnant of the copy could make them differ.
    device->fill();
    const auto before = contentsOf(into_);
    const RoomyDriveFiles roomy;

    // With the true space the plan would not fit, and runCollect would refuse before writing a
    // byte. The invented room lets the copy start, so that the error comes from the device itself.
    const CollectOutcome outcome = runCollect(plan(roomy), roomy);

    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_NE(outcome.failures[0].find("No space left on device"), std::string::npos)
        << outcome.failures[0];
    EXPECT_EQ(contentsOf(into_), before) << "a partial copy was left behind";
}

TEST_F(Collect, FlushesEveryCopyBeforeTheFirstRenameAndTheFolderOnceAfterTheLast) {
    struct Case {
        const char* name;
        std::vector<std::string> inTarget; // of the three styles, those DIR holds already
        std::size_t renames;
        std::size_t folderFlushes;
    };
    // With POP1.STL and ROCK.STL already in place only SOLO.STL is renamed, and the folder is
    // flushed once, just as for three renames. Where nothing is renamed, the folder is not flushed
    // at all.
    const Case cases[] = {
        {"three to copy", {}, 3, 1},
        {"one to copy", {"POP1.STL", "ROCK.STL"}, 1, 1},
        {"nothing to copy", {"POP1.STL", "ROCK.STL", "SOLO.STL"}, 0, 0},
    };
    fixture_.externalStyle(0, "POP1", kZip)
        .externalStyle(1, "ROCK", kZip)
        .externalStyle(2, "SOLO", kZip);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one folder: copies left by the row before would be found as already there
        // and change the counts.
        for (const auto& entry : fs::directory_iterator(into_)) {
            fs::remove(entry.path());
        }
        for (const char* name : {"POP1.STL", "ROCK.STL", "SOLO.STL"}) {
            // Each file holds its own name as content, so a copy put under the wrong name would
            // show. The same text in the target is what makes a file count as already there.
            writeText(zip_ / name, name);
        }
        for (const std::string& name : row.inTarget) {
            writeText(into_ / name, name);
        }
        const CollectPlan planned = plan();
        // Made after the plan, so that the calls looked at come from runCollect alone.
        testing::RecordingFileSystem recording;

        const CollectOutcome outcome = runCollect(planned);

        EXPECT_TRUE(outcome.failures.empty());
        const auto calls = recording.calls();
        std::vector<std::size_t> renames;
        std::vector<std::size_t> folderFlushes;
        for (std::size_t at = 0; at < calls.size(); ++at) {
            if (calls[at].op == testing::FileCall::Op::Rename &&
                calls[at].to.parent_path() == into_) {
                renames.push_back(at);
                // Looks for the flush by the path the file had before its rename. findCall gives
                // calls.size() when nothing matches, which is more than at, so a copy that was
                // never flushed fails here too.
                const std::size_t synced = testing::findCall(calls, [&](const auto& call) {
                    return call.op == testing::FileCall::Op::Sync && call.path == calls[at].path;
                });
                EXPECT_LT(synced, at) << calls[at].to << " was renamed before it was flushed";
            }
            if (calls[at].op == testing::FileCall::Op::SyncFolder && calls[at].path == into_) {
                folderFlushes.push_back(at);
            }
        }
        EXPECT_EQ(renames.size(), row.renames);
        if (!renames.empty()) {
            // Searches from the first rename onward, so finding nothing means that the copies were
            // all flushed earlier. The check in the loop alone would still accept flush, rename,
            // flush, rename.
            const std::size_t laterFlush = testing::findCall(
                calls,
                [&](const auto& call) {
                    return call.op == testing::FileCall::Op::Sync &&
                           call.path.parent_path() == into_;
                },
                renames.front());
            EXPECT_EQ(laterFlush, calls.size()) << "a copy was flushed after the first rename";
        }
        // Ends the test on a mismatch, because front() below needs an element. A row with renames
        // expects exactly one folder flush, so the first is also the last.
        ASSERT_EQ(folderFlushes.size(), row.folderFlushes);
        if (!renames.empty()) {
            EXPECT_GT(folderFlushes.front(), renames.back()) << "flushed before the last rename";
        }
        EXPECT_EQ(contentsOf(into_),
                  (std::map<std::string, std::string>{{"POP1.STL", "POP1.STL"},
                                                      {"ROCK.STL", "ROCK.STL"},
                                                      {"SOLO.STL", "SOLO.STL"}}));
    }
}

/// The names in `folder` that an unfinished copy has.
std::vector<fs::path> unfinishedIn(const fs::path& folder) {
    // Goes by the prefix alone: rfind with position 0 can match only at the start. A user's file
    // such as ".relinkor-notes.txt" would count too, so the tests that call this keep such names
    // out of the folder.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(".relinkor-", 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST_F(Collect, EveryCopyWaitingForItsRenameIsHeldByItsWriter) {
    fixture_.externalStyle(0, "POP1", kZip)
        .externalStyle(1, "ROCK", kZip)
        .externalStyle(2, "SOLO", kZip);
    for (const char* name : {"POP1.STL", "ROCK.STL", "SOLO.STL"}) {
        writeText(zip_ / name, name);
    }
    const CollectPlan planned = plan();
    std::vector<fs::path> waiting;
    std::vector<std::string> unheld;
    testing::RecordingFileSystem recording;
    // Looks at the folder when the first rename is asked for and no copy has its final name yet;
    // later renames find waiting filled and are passed over. abandonedCopies lists the unfinished
    // copies that nobody has locked, so an empty answer, together with three waiting files, means
    // that all three are held. The empty error code lets the rename go on.
    recording.setHook([&](const testing::FileCall& call) {
        if (call.op == testing::FileCall::Op::Rename && waiting.empty()) {
            waiting = unfinishedIn(into_);
            std::error_code error;
            unheld = files::abandonedCopies(into_, error);
        }
        return std::error_code();
    });

    const CollectOutcome outcome = runCollect(planned);

    EXPECT_EQ(outcome.copied.size(), 3u);
    EXPECT_EQ(waiting.size(), 3u) << "the copies were not all written before the first rename";
    EXPECT_TRUE(unheld.empty()) << unheld.front() << " waits for its rename unlocked";
    EXPECT_TRUE(unfinishedIn(into_).empty());
}

TEST_F(Collect, KeepsNoMoreCopiesAsideThanAFixedRootFolderHasEntriesFor) {
    struct Case {
        const char* name;
        std::optional<std::size_t> rootEntries;
        std::size_t spareEntries; // beyond those the five copies' names take
        std::size_t mostAside;
    };
    // A name of an unfinished copy takes three entries of a FAT root folder.
    const Case cases[] = {
        {"no fixed root folder", std::nullopt, 0, 5},
        {"room for two unfinished copies", 224, 7, 2},
        {"room for all five", 224, 15, 5},
        {"no spare entry", 224, 0, 1},
    };
    const char* names[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE"};
    for (std::size_t record = 0; record < 5; ++record) {
        fixture_.externalStyle(record, names[record], kZip);
        writeText(zip_ / (std::string(names[record]) + ".STL"), names[record]);
    }
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        for (const auto& entry : fs::directory_iterator(into_)) {
            fs::remove(entry.path());
        }
        // Leaves free the five entries of the final names and the spare ones. With 224 entries and
        // 7 spare, 212 are taken and 12 free: five stay reserved for the final names, and the
        // other seven hold two unfinished names of three entries each. With 15 spare all five fit,
        // and with none one copy at a time is still set aside.
        const std::size_t taken = row.rootEntries ? *row.rootEntries - 5 - row.spareEntries : 0;
        const SpacedDriveFiles disk(
            DiskSpace{512, 1 << 20, 1474560, row.rootEntries, taken, FatKind::NotFat});
        const CollectPlan planned = plan(disk);
        ASSERT_TRUE(planned.fits);
        testing::RecordingFileSystem recording;

        const CollectOutcome outcome = runCollect(planned, disk);

        EXPECT_EQ(outcome.copied.size(), 5u);
        std::size_t aside = 0;
        std::size_t mostAside = 0;
        // Replays the recorded calls to find how many unfinished copies existed at once: a new
        // temporary adds one, its rename or removal takes one away. A creation is recorded with
        // the folder as its path, a rename or removal with the unfinished file itself.
        for (const testing::FileCall& call : recording.calls()) {
            const bool unfinished = call.path.filename().string().rfind(".relinkor-", 0) == 0 &&
                                    call.path.parent_path() == into_;
            if (call.op == testing::FileCall::Op::CreateTemporary && call.path == into_) {
                mostAside = std::max(mostAside, ++aside);
            } else if ((call.op == testing::FileCall::Op::Rename ||
                        call.op == testing::FileCall::Op::Remove) &&
                       unfinished) {
                --aside;
            }
        }
        EXPECT_EQ(mostAside, row.mostAside);
    }
}

TEST_F(Collect, ANameTakenWhileTheCopiesAreWrittenIsKept) {
    struct Case {
        const char* name;
        // Puts something at the name of a planned copy after the plan has found that name free.
        // The link to a UPS file and the user's plain file must both survive, each with its own
        // reason in the failure.
        std::function<void(const fs::path& at)> take;
        const char* why;
    };
    const fs::path ups = dir_ / "other.ups";
    UpsFixture().writeTo(ups);
    const Case cases[] = {
        {"by a link to a UPS file", [&](const fs::path& at) { fs::create_symlink(ups, at); },
         "is a UPS file; nothing is copied over it"},
        {"by a file of the user's", [](const fs::path& at) { writeText(at, "the user's own"); },
         "a file of that name appeared meanwhile; it is kept"},
    };
    fixture_.externalStyle(0, "POP1", kZip).externalStyle(1, "ROCK", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(zip_ / "ROCK.STL", "rock");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        for (const auto& entry : fs::directory_iterator(into_)) {
            fs::remove(entry.path());
        }
        const CollectPlan planned = plan();
        // Counts only flushes of files in into_, because the counter is raised after the other
        // conditions of the hook hold.
        std::size_t flushes = 0;
        testing::RecordingFileSystem recording;
        recording.setHook([&](const testing::FileCall& call) {
            // the last copy is written: its flush is the last step before the renames
            if (call.op == testing::FileCall::Op::Sync && call.path.parent_path() == into_ &&
                ++flushes == 2) {
                row.take(into_ / "ROCK.STL");
            }
            return std::error_code();
        });

        const CollectOutcome outcome = runCollect(planned);

        EXPECT_EQ(outcome.copied, std::vector<std::string>{"POP1.STL"});
        ASSERT_EQ(outcome.failures.size(), 1u);
        EXPECT_NE(outcome.failures[0].find(row.why), std::string::npos) << outcome.failures[0];
        // Reading follows the link of the first row, so a copy written through the link into the
        // UPS file would be noticed as well.
        EXPECT_NE(readText(into_ / "ROCK.STL"), "rock") << "the copy was put over it";
        EXPECT_TRUE(unfinishedIn(into_).empty());
    }
}

TEST_F(Collect, ACopyThatCannotBeFlushedIsRemovedAndTheRestPlaced) {
    fixture_.externalStyle(0, "POP1", kZip).externalStyle(1, "ROCK", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(zip_ / "ROCK.STL", "rock");
    const CollectPlan planned = plan();
    std::size_t flushes = 0;
    testing::RecordingFileSystem recording;
    // Only the first flush in into_ fails, which is that of POP1.STL. The counter stands last in
    // the condition, so flushes elsewhere do not use up the failure, and the second copy is
    // flushed normally.
    recording.setHook([&](const testing::FileCall& call) {
        return call.op == testing::FileCall::Op::Sync && call.path.parent_path() == into_ &&
                       ++flushes == 1
                   ? std::make_error_code(std::errc::io_error)
                   : std::error_code();
    });

    const CollectOutcome outcome = runCollect(planned);

    EXPECT_EQ(outcome.copied, std::vector<std::string>{"ROCK.STL"});
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_NE(outcome.failures[0].find("POP1.STL: Cannot copy"), std::string::npos)
        << outcome.failures[0];
    EXPECT_NE(outcome.failures[0].find("Input/output error"), std::string::npos)
        << outcome.failures[0];
    // The exact map shows that the unfinished copy of POP1.STL is gone, and not merely that it
    // never got its final name.
    EXPECT_EQ(contentsOf(into_), (std::map<std::string, std::string>{{"ROCK.STL", "rock"}}));
}

TEST_F(Collect, AFolderThatCannotBeFlushedLeavesTheCopiesInPlaceButNotSafe) {
    fixture_.externalStyle(0, "POP1", kZip).externalStyle(1, "ROCK", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(zip_ / "ROCK.STL", "rock");
    const CollectPlan planned = plan();
    testing::RecordingFileSystem recording;
    // The folder is flushed after the renames, so this failure comes when the copies already have
    // their names. They stay and are listed as copied, and a single failure for the whole folder
    // says that they may not have reached the device.
    recording.setHook([&](const testing::FileCall& call) {
        return call.op == testing::FileCall::Op::SyncFolder && call.path == into_
                   ? std::make_error_code(std::errc::io_error)
                   : std::error_code();
    });

    const CollectOutcome outcome = runCollect(planned);

    EXPECT_EQ(outcome.copied, (std::vector<std::string>{"POP1.STL", "ROCK.STL"}));
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0],
              "The copies in " + into_.u8string() +
                  " are not safe yet: they are in place, but the folder could not be flushed to "
                  "the device: Input/output error. Eject the disk before taking it out.");
    EXPECT_EQ(contentsOf(into_),
              (std::map<std::string, std::string>{{"POP1.STL", "pop one"}, {"ROCK.STL", "rock"}}));
}

TEST_F(Collect, OpensEachSourceOnce) {
    fixture_.externalStyle(0, "POP1", kZip)
        .externalStyle(1, "ROCK", kZip)
        .externalStyle(2, "POP1", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(zip_ / "ROCK.STL", "rock");
    // Made before the plan, so that opens made while planning count as well. POP1.STL is needed by
    // two records and must still be opened only once.
    testing::RecordingFileSystem recording;

    const CollectOutcome outcome = runCollect(plan());

    EXPECT_EQ(outcome.copied, (std::vector<std::string>{"POP1.STL", "ROCK.STL"}));
    for (const char* name : {"POP1.STL", "ROCK.STL"}) {
        // The temporary folder may itself lie behind a link, while an open may be recorded under
        // the resolved path; canonical gives the path to compare with.
        const fs::path source = fs::canonical(zip_ / name);
        std::size_t opens = 0;
        for (const testing::FileCall& call : recording.calls()) {
            opens += call.op == testing::FileCall::Op::Open && call.path == source;
        }
        EXPECT_EQ(opens, 1u) << name;
    }
}

TEST_F(Collect, RemovesTheUnfinishedCopiesNoWriterHoldsAndNamesThem) {
    fixture_.externalStyle(0, "POP1", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    // Three files share the prefix: an unfinished copy without a lock, one with a lock, and a
    // user's file whose name has another form. Only the first may go. The variable live is not
    // read again but must stay in scope, because its open holds the lock.
    const auto abandoned = unfinishedCopy(into_ / ".relinkor-Ab12Cd", false);
    const auto live = unfinishedCopy(into_ / ".relinkor-Zz99Yy", true);
    writeText(into_ / ".relinkor-notes.txt", "the user's own");

    const CollectPlan planned = plan();
    const CollectOutcome outcome = runCollect(planned);

    // The plan only names the abandoned copy; it is runCollect that removes it and reports it in
    // the outcome.
    EXPECT_EQ(planned.abandonedCopies, std::vector<std::string>{".relinkor-Ab12Cd"});
    EXPECT_EQ(outcome.removed, std::vector<std::string>{".relinkor-Ab12Cd"});
    EXPECT_EQ(abandonedCopyLine(outcome.removed[0], into_, true),
              "Removed .relinkor-Ab12Cd, an unfinished copy an interrupted save left in " +
                  into_.u8string());
    EXPECT_EQ(contentsOf(into_),
              (std::map<std::string, std::string>{{".relinkor-Zz99Yy", "half a sty"},
                                                  {".relinkor-notes.txt", "the user's own"},
                                                  {"POP1.STL", "pop one"}}));
}

TEST_F(Collect, CountsTheSpaceOfUnfinishedCopiesAsFree) {
    fixture_.externalStyle(0, "POP1", kZip);
    writeText(zip_ / "POP1.STL", std::string(1000, 'p'));
    writeText(into_ / ".relinkor-Ab12Cd", std::string(1000, 'h'));
    // The disk reports no free byte and all 224 root entries taken. The abandoned copy of 1000
    // bytes occupies two blocks of 512; counted as free, these 1024 bytes are exactly what
    // POP1.STL needs, and the three entries of the abandoned name cover the one that the new name
    // takes.
    const SpacedDriveFiles small(DiskSpace{512, 0, 1474560, 224, 224, FatKind::Fat});

    const CollectPlan planned = plan(small);

    EXPECT_TRUE(planned.fits) << spaceLines(planned)[0];
    EXPECT_EQ(planned.space.freeBytes, 1024u);
}

TEST(ReplaceSave, HoldsItsUnfinishedCopyWhileItWrites) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& target, const std::function<void()>& look)> save;
    };
    const Case cases[] = {
        {"through its open",
         [](const fs::path& target, const std::function<void()>& look) {
             replaceFileWriting(target, [&](files::File& file) {
                 const std::uint8_t byte = 'x';
                 ASSERT_FALSE(file.writeAt(0, &byte, 1));
                 look();
             });
         }},
        {"by its name, closed by the writer",
         [](const fs::path& target, const std::function<void()>& look) {
             replaceFile(target, [&](const fs::path& temporary) {
                 // Opens and closes the file a second time while the save goes on. A POSIX record
                 // lock would be lost at that point, since it is dropped when the process closes
                 // any descriptor of the file; the copy must still count as held when look runs.
                 writeText(temporary, "x");
                 look();
             });
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        std::vector<std::string> seenWhileWriting;
        std::error_code error;
        // Asks in the middle of the save which unfinished copies have no holder. A temporary file
        // without a lock would be listed here, and another run could then remove it.
        row.save(dir / "OUT.STL",
                 [&] { seenWhileWriting = files::abandonedCopies(dir.path(), error); });
        EXPECT_TRUE(seenWhileWriting.empty()) << seenWhileWriting.front();
        EXPECT_EQ(contentsOf(dir.path()), (std::map<std::string, std::string>{{"OUT.STL", "x"}}));
    }
}

TEST_F(Collect, FollowsALinkOnlyWhereItStaysInItsDriveFolder) {
    const fs::path outside = dir_ / "private";
    fs::create_directories(outside);
    fs::create_directories(zip_ / "sub");
    writeText(outside / "secret.stl", "root's own");
    writeText(zip_ / "sub" / "rock.stl", "rock");
    // The first link leaves the drive folder. The second is relative, so it is resolved from zip_
    // and ends in zip_/sub. What counts is where a link ends: the first is skipped and named, the
    // second is copied as the file it leads to.
    fs::create_symlink(outside / "secret.stl", zip_ / "POP1.STL");
    fs::create_symlink("sub/rock.stl", zip_ / "ROCK.STL");
    fixture_.externalStyle(0, "POP1", kZip).externalStyle(1, "ROCK", kZip);

    const CollectPlan planned = plan();
    const CollectOutcome outcome = runCollect(planned);

    const CollectFile& pop = fileNamed(planned, "POP1.STL");
    EXPECT_EQ(pop.status, CollectStatus::LinksOutside);
    EXPECT_EQ(pop.skippedLinks, std::vector<fs::path>{zip_ / "POP1.STL"});
    EXPECT_EQ(fileNamed(planned, "ROCK.STL").status, CollectStatus::ToCopy);
    EXPECT_FALSE(collectComplete(planned));
    EXPECT_EQ(outcome.copied, std::vector<std::string>{"ROCK.STL"});
    EXPECT_EQ(contentsOf(into_), (std::map<std::string, std::string>{{"ROCK.STL", "rock"}}));
}

TEST_F(Collect, ACopyNeverHasAPermissionItsSourceLacks) {
    struct Case {
        const char* name;
        unsigned source;
        mode_t umask;
        unsigned copy;
    };
    // The copy gets the source's permission bits less those the mask clears: 0666 with mask 077
    // gives 0600, while 0640 with mask 022 stays 0640. The set-user-id bit is not carried over, so
    // 04755 gives 0755.
    const Case cases[] = {
        {"private source", 0640, 022, 0640},           {"owner only", 0600, 022, 0600},
        {"open source, strict mask", 0666, 077, 0600}, {"executable", 0755, 022, 0755},
        {"set-user-id dropped", 04755, 022, 0755},
    };
    fixture_.externalStyle(0, "POP1", kZip);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A copy left by the row before would count as already there and keep its old permissions.
        fs::remove(into_ / "POP1.STL");
        writeText(zip_ / "POP1.STL", "pop one");
        // Setting permissions is not subject to the mask, so the source has exactly the row's
        // bits. The mask set next matters only for the copy.
        fs::permissions(zip_ / "POP1.STL", static_cast<fs::perms>(row.source));
        const UseUmask mask(row.umask);

        runCollect(plan());

        EXPECT_EQ(permissionsOf(into_ / "POP1.STL"), row.copy);
    }
}

TEST(ReplaceSave, AReplacedCopyKeepsItsOwnPermissionsNarrowedToTheSource) {
    TempDir dir;
    const fs::path target = dir / "POP1.STL";
    writeText(target, "old");
    fs::permissions(target, static_cast<fs::perms>(0664));

    // The old target's 0664 and the given 0640 are combined bit by bit, and only what both grant
    // remains: the group loses writing, others lose reading, and the result is 0640.
    replaceFileCopying(target, 0640, [](files::File& file) {
        const std::uint8_t byte = 'n';
        ASSERT_FALSE(file.writeAt(0, &byte, 1));
    });

    EXPECT_EQ(permissionsOf(target), 0640u);
    EXPECT_EQ(readText(target), "n");
}

TEST_F(Collect, AFileThatCannotBeReadIsNamedAndTheRestCopied) {
    const fs::path other = dir_ / "id3";
    fs::create_directories(other);
    folders_.push_back(DriveFolder{3, other});
    fixture_.externalStyle(0, "POP1", kZip)
        .externalStyle(1, "ROCK", kZip)
        .externalStyle(2, "SOLO", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(other / "POP1.STL", "pop one");
    writeText(zip_ / "ROCK.STL", "rock");
    writeText(zip_ / "SOLO.STL", "solo");
    testing::RecordingFileSystem recording;
    // Set before the plan, because planning opens files too. Refusing the open here works for root
    // as well, whom permission bits would not stop.
    recording.setHook([&](const testing::FileCall& call) {
        // By name: a look-up beneath a folder may open the path it resolved.
        const bool locked =
            (call.path.filename() == "POP1.STL" && call.path.parent_path().filename() == "id3") ||
            call.path.filename() == "SOLO.STL";
        // POP1.STL has two sources, which must be read to be compared, so the refusal already
        // shows in the plan as Unreadable. SOLO.STL has a single source, and its refusal shows
        // only when runCollect tries to copy it.
        return call.op == testing::FileCall::Op::Open && locked
                   ? std::make_error_code(std::errc::permission_denied)
                   : std::error_code();
    });

    const CollectPlan planned = plan();
    const CollectOutcome outcome = runCollect(planned);

    const CollectFile& pop = fileNamed(planned, "POP1.STL");
    EXPECT_EQ(pop.status, CollectStatus::Unreadable);
    EXPECT_EQ(collectFileLine(pop), "POP1.STL: cannot be read: " + (other / "POP1.STL").u8string() +
                                        ": Permission denied");
    EXPECT_EQ(outcome.copied, std::vector<std::string>{"ROCK.STL"});
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_NE(outcome.failures[0].find("SOLO.STL: Cannot copy"), std::string::npos)
        << outcome.failures[0];
    EXPECT_FALSE(collectComplete(planned));
}

TEST_F(Collect, ABlankStyleNameNeedsNoFile) {
    // Records 1 and 2 are linked to kZip but have blank names. A link without a name asks for no
    // file, so only POP1.STL is planned, nothing is missing, and the plan is complete.
    fixture_.externalStyle(0, "POP1", kZip)
        .styleName(1, "", ' ')
        .styleLink(1, kZip)
        .styleName(2, "", '\0')
        .styleLink(2, kZip);
    writeText(zip_ / "POP1.STL", "pop one");

    const CollectPlan planned = plan();

    ASSERT_EQ(planned.files.size(), 1u);
    EXPECT_EQ(planned.files[0].name, "POP1.STL");
    EXPECT_TRUE(collectComplete(planned));
}

/// Two files of 1000 bytes on a disk of 512-byte blocks: 2048 bytes and,
/// with their short names, two root entries.
TEST_F(Collect, MeasuresTheFreeSpaceToTheLastBlockAndRootEntry) {
    struct Case {
        const char* name;
        std::uint64_t freeBytes;
        std::optional<std::size_t> rootEntries;
        std::size_t rootEntriesTaken;
        bool fits;
    };
    // Both limits include their last unit: two files of 1024 bytes each fit into 2048 but not into
    // 2047, and 224 less 222 leaves the two entries needed, while 223 taken leaves one. The rows
    // with 1 << 20 bytes free have room to spare, so that only the entries decide.
    const Case cases[] = {
        {"exactly the blocks they need", 2048, std::nullopt, 0, true},
        {"a byte less", 2047, std::nullopt, 0, false},
        {"the last two root entries free", 1 << 20, 224, 222, true},
        {"one root entry free", 1 << 20, 224, 223, false},
    };
    fixture_.externalStyle(0, "ONE", kZip).externalStyle(1, "TWO", kZip);
    writeText(zip_ / "ONE.STL", std::string(1000, '1'));
    writeText(zip_ / "TWO.STL", std::string(1000, '2'));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const SpacedDriveFiles disk(DiskSpace{512, row.freeBytes, 1474560, row.rootEntries,
                                              row.rootEntriesTaken, FatKind::NotFat});

        const CollectPlan planned = plan(disk);

        // The need follows from the files and the block size, so it is the same in each row,
        // whether the plan fits or not.
        EXPECT_EQ(planned.bytesNeeded, 2048u);
        EXPECT_EQ(planned.entriesNeeded, 2u);
        EXPECT_EQ(planned.fits, row.fits);
    }
}

TEST_F(Collect, RefusesForAFatDiskTheNamesItCannotHoldBeforeCopying) {
    struct Case {
        const char* name;
        FatKind fat;
        LinkCode target;
        std::vector<std::string> copied;
        std::vector<std::string> refused;
    };
    // LONGNAME.STL is a full 8.3 name and passes in each row. The colon in A:B and the device name
    // CON are refused on both kinds of FAT. V1.2.STL has a second dot and so is no 8.3 name: it
    // passes on vfat for ZIP, but not for the floppy or on msdos. Without FAT none of this
    // applies, not even for the floppy.
    const Case cases[] = {
        {"not FAT",
         FatKind::NotFat,
         kFloppy,
         {"A:B.STL", "CON.STL", "LONGNAME.STL", "V1.2.STL"},
         {}},
        {"vfat for ZIP", FatKind::Fat, kZip, {"LONGNAME.STL", "V1.2.STL"}, {"A:B.STL", "CON.STL"}},
        {"vfat for the floppy",
         FatKind::Fat,
         kFloppy,
         {"LONGNAME.STL"},
         {"A:B.STL", "CON.STL", "V1.2.STL"}},
        {"msdos for ZIP",
         FatKind::Msdos,
         kZip,
         {"LONGNAME.STL"},
         {"A:B.STL", "CON.STL", "V1.2.STL"}},
    };
    fixture_.externalStyle(0, "A:B", kZip)
        .externalStyle(1, "CON", kZip)
        .externalStyle(2, "LONGNAME", kZip)
        .externalStyle(3, "V1.2", kZip);
    for (const char* name : {"A:B.STL", "CON.STL", "LONGNAME.STL", "V1.2.STL"}) {
        writeText(zip_ / name, name);
    }
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        for (const auto& entry : fs::directory_iterator(into_)) {
            fs::remove(entry.path());
        }
        DiskSpace space{512, 1 << 20, 1474560, std::nullopt, 0, row.fat};
        // The refusals come from the kind of FAT given here and not from the real folder, where
        // the first row copies all four names.
        const SpacedDriveFiles disk(space);
        const CollectPlan planned =
            planCollect(table(), folders_, CollectRequest{row.target, into_}, disk);

        const CollectOutcome outcome = runCollect(planned, disk);

        EXPECT_EQ(outcome.copied, row.copied);
        std::vector<std::string> refused;
        for (const CollectFile& file : planned.files) {
            if (file.status == CollectStatus::NotForFat) {
                refused.push_back(file.destinationName);
            }
        }
        EXPECT_EQ(refused, row.refused);
        // Each file holds just its own name, at most 12 bytes, and so takes one block of 512: two
        // copied files make 1024.
        EXPECT_EQ(planned.bytesNeeded, 512u * row.copied.size()) << "a refused file was counted";
    }
}

} // namespace
} // namespace relinkor
