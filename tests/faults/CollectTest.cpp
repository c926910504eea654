// Making a drive ready on real folders: what fits is copied whole, what does
// not fit is planned on disks and nothing copied, and conflicts and missing
// files are named and never overwritten. The small disks are tmpfs mounts.
#include "core/drives/Collect.h"

#include "core/drives/DriveError.h"
#include "core/format/UpsParser.h"
#include "tests/faults/FullDevice.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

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

std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = readText(entry.path());
    }
    return contents;
}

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
    const CollectFile& fileNamed(const CollectPlan& plan, const std::string& name) const {
        for (const CollectFile& file : plan.files) {
            if (file.name == name) {
                return file;
            }
        }
        throw std::runtime_error("no " + name + " in the plan");
    }

    TempDir dir_;
    fs::path zip_ = dir_ / "zip";
    fs::path into_ = dir_ / "floppy";
    DriveFolders folders_{{kZip, zip_}, {kFloppy, into_}};
    UpsFixture fixture_;
};

TEST_F(Collect, CopiesWhatTheFolderLacksAndKeepsWhatItHas) {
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
    EXPECT_TRUE(collectComplete(planned));
    EXPECT_EQ(contentsOf(into_),
              (std::map<std::string, std::string>{{"POP1.STL", "pop one"}, {"ROCK.STL", "rock"}}));
    EXPECT_EQ(readText(zip_ / "POP1.STL"), "pop one") << "a source was changed";
}

TEST_F(Collect, KeepsAFileOfOtherContentInTheFolder) {
    fixture_.externalStyle(0, "POP1", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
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
    fixture_.externalStyle(0, "POP1", kZip).externalStyle(7, "GONE", kZip).song(8, "INTRO", kZip);
    writeText(zip_ / "POP1.STL", "pop one");
    writeText(zip_ / "INTRO.MID", "intro");

    CollectRequest request{kFloppy, into_};
    request.songs = true;
    const CollectPlan planned = planCollect(table(), folders_, request);
    const CollectOutcome outcome = runCollect(planned);

    EXPECT_EQ(collectFileLine(fileNamed(planned, "GONE.STL")),
              "GONE.STL: missing: in none of the drive folders (needed by A18)");
    EXPECT_EQ(outcome.copied, (std::vector<std::string>{"POP1.STL", "INTRO.MID"}));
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
        writeText(zip_ / (std::string(names[record]) + ".STL"), std::string(30000, 'x'));
    }

    const CollectPlan first = plan();
    const CollectPlan second = plan();

    EXPECT_FALSE(first.fits);
    EXPECT_EQ(first.bytesNeeded, 4u * 32768); // each file rounded up to 4 KiB pages
    try {
        runCollect(first);
        FAIL() << "copied what does not fit";
    } catch (const DriveError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("so nothing was copied"), std::string::npos) << message;
        EXPECT_NE(message.find("need 128 KB"), std::string::npos) << message;
        EXPECT_NE(message.find("disk 1: A11\u2013A13, 2 files, 64 KB"), std::string::npos)
            << message;
        EXPECT_NE(message.find("disk 2: A15\u2013A17, 2 files, 64 KB"), std::string::npos)
            << message;
    }
    EXPECT_EQ(spaceLines(first), spaceLines(second));
    EXPECT_TRUE(contentsOf(into_).empty());
}

/// The system's drive files, with a disk that claims room for everything.
class RoomyDriveFiles : public DriveFiles {
public:
    FolderRead readFolder(const fs::path& f) const override { return system().readFolder(f); }
    std::uint64_t fileSize(const fs::path& p) const override { return system().fileSize(p); }
    bool sameContent(const fs::path& a, const fs::path& b) const override {
        return system().sameContent(a, b);
    }
    DiskSpace spaceOf(const fs::path&) const override {
        return DiskSpace{512, std::uint64_t{1} << 40, std::uint64_t{1} << 40, std::nullopt, 0};
    }
    bool staysInside(const fs::path& f, const std::string& n) const override {
        return system().staysInside(f, n);
    }
    void copyFile(const fs::path& f, const std::string& n, const fs::path& t) const override {
        system().copyFile(f, n, t);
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
    device->fill();
    const auto before = contentsOf(into_);
    const RoomyDriveFiles roomy;

    const CollectOutcome outcome = runCollect(plan(roomy), roomy);

    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_NE(outcome.failures[0].find("No space left on device"), std::string::npos)
        << outcome.failures[0];
    EXPECT_EQ(contentsOf(into_), before) << "a partial copy was left behind";
}

} // namespace
} // namespace relinkor
