// Style copying with hostile names and faulty folders, through the core and
// through relinkor-cli: a name never leads a copy out of the two folders, a
// failed copy is counted and leaves no file behind, and the UPS file is never
// touched.

#include "core/format/UpsFile.h"
#include "core/styles/StyleCopier.h"
#include "tests/faults/FaultSupport.h"
#include "tests/faults/FullDevice.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string resultText(const StyleCopyResult& result) {
    return std::to_string(result.attempted) + " attempted, " + std::to_string(result.notCopied) +
           " not copied";
}

/// The folders of one test: <temp>/a/b/from and <temp>/a/b/to, so that
/// "../../x" from either of them would reach <temp>/a/x.STL.
class CopyFaults : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(from_);
        fs::create_directories(to_);
        writeText(escape_, "ESCAPE");
    }

    void writeUps(const UpsFixture& file) {
        file.writeTo(ups_);
        upsBefore_ = stateOf(ups_);
    }

    /// Loads the UPS file and copies `set`, as the ordinary user if asked.
    std::string copy(StyleSet set, bool asOrdinaryUser = false) {
        auto work = [&] {
            return resultText(copyStyleSet(loadUpsFile(ups_).table, set, from_, to_));
        };
        return asOrdinaryUser ? runAsOrdinaryUser(work) : work();
    }

    ProcessRun cliCopy(const std::vector<std::string>& sets, bool asOrdinaryUser = false) {
        std::vector<std::string> args = {"copy-styles",  ups_.string(), "--from",
                                         from_.string(), "--to",        to_.string()};
        args.insert(args.end(), sets.begin(), sets.end());
        return runProgram(*cliProgram(), args, asOrdinaryUser);
    }

    /// Nothing outside the To folder changed, and the UPS file least of all.
    void expectNothingElseChanged() {
        EXPECT_TRUE(stateOf(ups_) == upsBefore_);
        EXPECT_EQ(readText(escape_), "ESCAPE");
        EXPECT_EQ(namesIn(dir_ / "a"), (std::set<std::string>{"b", "x.STL"}));
        EXPECT_EQ(namesIn(dir_ / "a" / "b"), (std::set<std::string>{"from", "to"}));
        EXPECT_FALSE(fs::exists("/etc/x.STL"));
    }

    TempDir dir_;
    fs::path from_ = dir_ / "a" / "b" / "from";
    fs::path to_ = dir_ / "a" / "b" / "to";
    fs::path escape_ = dir_ / "a" / "x.STL";
    fs::path ups_ = dir_ / "perf.ups";
    FileState upsBefore_;
};

/// Hostile names in both sets; the one good name of each set is copied.
UpsFixture hostileNames() {
    UpsFixture file;
    const char* hostile[] = {"../../x", "/etc/x", "a\\b", "        "};
    for (std::size_t i = 0; i < std::size(hostile); ++i) {
        file.externalStyle(i, hostile[i], 255).diskLinkStyleName(i, hostile[i]);
    }
    file.externalStyle(4, "POP1", 255).diskLinkStyleName(4, "POP1");
    // The loader drops the NUL bytes of a style name: this one reads "../x".
    file.externalStyle(5, std::string("..\0/\0x", 6), 255);
    // A Disk Link Style name ends at its first NUL: this one is "OK".
    file.diskLinkStyleName(5, std::string("OK\0../..", 8));
    return file;
}

TEST_F(CopyFaults, HostileNamesAreNotCopiedAndNothingLeavesTheFolders) {
    if (fs::exists("/etc/x.STL")) {
        GTEST_SKIP() << "/etc/x.STL exists on this machine";
    }
    writeUps(hostileNames());
    // Sources that a name leading out of From, or a backslash taken as part
    // of a name, would find.
    writeText(from_ / "a\\b.STL", "BACKSLASH");
    writeText(from_ / "POP1.STL", "POP1");
    writeText(from_ / "OK.STL", "OK");
    std::set<std::string> copied = {"POP1.STL", "OK.STL"};
    for (int k = 7; k <= 111; ++k) {
        const std::string name = "DLS" + std::to_string(1000 + k).substr(1) + ".STL";
        writeText(from_ / name, name);
        copied.insert(name);
    }
    const auto fromBefore = namesIn(from_);

    // ../../x, /etc/x, a\b and the blank name (".STL", not in From); of the
    // records also "../x".
    EXPECT_EQ(copy(StyleSet::DiskLinkStyles), "111 attempted, 4 not copied");
    EXPECT_EQ(copy(StyleSet::PerformanceLinkStyles), "6 attempted, 5 not copied");
    EXPECT_EQ(namesIn(to_), copied);
    EXPECT_EQ(readText(to_ / "OK.STL"), "OK");
    EXPECT_EQ(namesIn(from_), fromBefore);
    expectNothingElseChanged();

    if (!cliProgram()) {
        return;
    }
    fs::remove_all(to_);
    fs::create_directory(to_);
    const ProcessRun run = cliCopy({"--disk-link-styles", "--performance-styles"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "4 Disk Link Styles NOT copied\n107 of 111 style files copied.\n"
                       "5 Performance Link Styles NOT copied\n1 of 6 style files copied.\n");
    EXPECT_EQ(namesIn(to_), copied);
    expectNothingElseChanged();
}

/// Two floppy-linked styles, both in the From folder.
UpsFixture twoFloppyStyles() {
    UpsFixture file;
    file.externalStyle(0, "POP1", 255).externalStyle(1, "ROCK", 255);
    return file;
}

TEST_F(CopyFaults, ToFolderNotWritableCountsEveryFileAndLeavesItEmpty) {
    std::string whyNot;
    if (!ordinaryUser(&whyNot)) {
        GTEST_SKIP() << whyNot;
    }
    writeUps(twoFloppyStyles());
    writeText(from_ / "POP1.STL", std::string(5000, 'P'));
    writeText(from_ / "ROCK.STL", std::string(5000, 'R'));
    handToOrdinaryUser(to_);
    fs::permissions(to_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);

    EXPECT_EQ(copy(StyleSet::PerformanceLinkStyles, true), "2 attempted, 2 not copied");
    EXPECT_TRUE(namesIn(to_).empty());
    if (cliProgram()) {
        const ProcessRun run = cliCopy({"--performance-styles"}, true);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "2 Performance Link Styles NOT copied\n0 of 2 style files copied.\n");
        EXPECT_NE(run.err.find("relinkor-cli: POP1.STL: NOT copied (needed by 1 memory): "),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
        EXPECT_TRUE(namesIn(to_).empty());
    }
    expectNothingElseChanged();

    // The same user copies both once the folder may be written.
    fs::permissions(to_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(copy(StyleSet::PerformanceLinkStyles, true), "2 attempted, 0 not copied");
    EXPECT_EQ(readText(to_ / "ROCK.STL"), std::string(5000, 'R'));
}

TEST_F(CopyFaults, SourceThatIsAFolderIsNotCopied) {
    writeUps(twoFloppyStyles());
    fs::create_directory(from_ / "POP1.STL");
    writeText(from_ / "POP1.STL" / "inside", "not a style");
    writeText(from_ / "ROCK.STL", "ROCK");

    EXPECT_EQ(copy(StyleSet::PerformanceLinkStyles), "2 attempted, 1 not copied");
    EXPECT_EQ(namesIn(to_), (std::set<std::string>{"ROCK.STL"}));
    if (cliProgram()) {
        fs::remove(to_ / "ROCK.STL");
        const ProcessRun run = cliCopy({"--performance-styles"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "1 Performance Link Styles NOT copied\n1 of 2 style files copied.\n");
        EXPECT_NE(run.err.find("relinkor-cli: POP1.STL: NOT copied (needed by 1 memory): "),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("is a folder, not a file"), std::string::npos) << run.err;
        EXPECT_EQ(namesIn(to_), (std::set<std::string>{"ROCK.STL"}));
    }
    expectNothingElseChanged();
}

TEST_F(CopyFaults, ToFolderOnAFullDeviceKeepsTheOldFilesWhole) {
    std::string whyNot;
    const auto device = FullDevice::mount(to_, 256 * 1024, whyNot);
    if (!device) {
        GTEST_SKIP() << whyNot;
    }
    writeUps(twoFloppyStyles());
    writeText(from_ / "POP1.STL", std::string(64 * 1024, 'P'));
    writeText(from_ / "ROCK.STL", std::string(64 * 1024, 'R'));
    writeText(to_ / "POP1.STL", "the old POP1");
    device->fill();
    const auto toBefore = namesIn(to_);

    EXPECT_EQ(copy(StyleSet::PerformanceLinkStyles), "2 attempted, 2 not copied");
    EXPECT_EQ(namesIn(to_), toBefore) << "no unfinished copy is left behind";
    EXPECT_EQ(readText(to_ / "POP1.STL"), "the old POP1");
    if (cliProgram()) {
        const ProcessRun run = cliCopy({"--performance-styles"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "2 Performance Link Styles NOT copied\n0 of 2 style files copied.\n");
        EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
        EXPECT_EQ(namesIn(to_), toBefore);
        EXPECT_EQ(readText(to_ / "POP1.STL"), "the old POP1");
    }
    expectNothingElseChanged();
}

} // namespace
} // namespace relinkor::testing
