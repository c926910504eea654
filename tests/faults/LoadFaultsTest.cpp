// Loading hostile paths and files, through the core and through
// relinkor-cli: every case is refused with its own clear message (or, for a
// symlink, loads the file it points to), and no file is changed.

#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "tests/faults/FaultSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;
using Kind = UpsError::Kind;

// Gives the same bytes on each call, and the cases rely on that: they truncate or patch a fresh
// copy, and expectNothingChanged compares real.ups with another fresh copy.
UpsFixture validFile() {
    UpsFixture file;
    file.externalStyle(0, "POP1", 255).song(1, "SONG1", 5);
    return file;
}

// Swapping the fixture's bytes before writing lets a case put any length or content on disk, an
// empty file included, with no valid layout needed.
void writeBytes(const fs::path& path, std::vector<std::uint8_t> bytes) {
    UpsFixture file(0);
    file.bytes() = std::move(bytes);
    file.writeTo(path);
}

// One row drives both the core test and the command line test. `make` runs in SetUp, sets up what
// the case needs in the test's own folder and returns the path to load, which may also be empty or
// lie outside that folder.
struct LoadCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;
    // Loads under another account, because root can read a file whatever its permission bits say.
    // The case is skipped where no such account can be used.
    bool asOrdinaryUser;
    // Also read in parts: the text up to the first ": " is the kind, and what follows it serves as
    // the command line message when cliMessage is null.
    std::string expected; // outcomeOf form: "ok" or "Kind: message"
    /// What relinkor-cli says after "relinkor-cli: PATH: ", where it is not
    /// the core's message (which names the file the line names already).
    const char* cliMessage = nullptr;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

const LoadCase kLoadCases[] = {
    {"MissingPath", [](const fs::path& d) { return d / "missing.ups"; }, false,
     failure(Kind::Io, "Cannot open missing.ups for reading: No such file or directory."),
     "Cannot open the file for reading: No such file or directory."},
    {"EmptyName", [](const fs::path&) { return fs::path(); }, false,
     failure(Kind::NotAFile, "No file name was given: name the UPS file to open.")},
    {"Folder",
     [](const fs::path& d) {
         fs::create_directory(d / "folder.ups");
         return d / "folder.ups";
     },
     false, failure(Kind::NotAFile, "folder.ups is a folder, not a file."),
     "The file is a folder, not a file."},
    {"NoReadPermission",
     [](const fs::path& d) {
         validFile().writeTo(d / "secret.ups");
         handToOrdinaryUser(d / "secret.ups");
         // Has to come last, after the file is written and handed over. With no bits set even the
         // owner is refused, so the expected error comes from the mode and not from the ownership.
         fs::permissions(d / "secret.ups", fs::perms::none);
         return d / "secret.ups";
     },
     true, failure(Kind::Io, "Cannot open secret.ups for reading: Permission denied."),
     "Cannot open the file for reading: Permission denied."},
    {"ReadableAsOrdinaryUser",
     [](const fs::path& d) {
         validFile().writeTo(d / "mine.ups");
         // The counterpart of NoReadPermission: the same steps with the mode left alone must load,
         // which shows that switching the user is not itself what makes that case fail.
         handToOrdinaryUser(d / "mine.ups");
         return d / "mine.ups";
     },
     true, "ok"},
    {"ZeroBytes",
     [](const fs::path& d) {
         writeBytes(d / "empty.ups", {});
         return d / "empty.ups";
     },
     false, failure(Kind::NotUpsFile, kNotUpsFileMessage)},
    {"ElevenBytes",
     [](const fs::path& d) {
         auto bytes = validFile().bytes();
         // One byte less than the 12 of the signature. Those 11 are still the right ones, so only
         // the length can give the file away.
         bytes.resize(11);
         writeBytes(d / "eleven.ups", bytes);
         return d / "eleven.ups";
     },
     false, failure(Kind::NotUpsFile, kNotUpsFileMessage)},
    {"LowerCaseSignature",
     [](const fs::path& d) {
         auto bytes = validFile().bytes();
         const std::string lower = "usprgmilhead";
         // Overwrites the first 12 bytes in place. Length and all later bytes stay valid, so the
         // refusal hangs on the case of the letters alone.
         std::copy(lower.begin(), lower.end(), bytes.begin());
         writeBytes(d / "lower.ups", bytes);
         return d / "lower.ups";
     },
     false, failure(Kind::NotUpsFile, kNotUpsFileMessage)},
    {"SignatureButOneByteShort",
     [](const fs::path& d) {
         auto bytes = validFile().bytes();
         // One byte under the minimum of 89469, with the signature intact: this must come out as
         // Incomplete, not as NotUpsFile.
         bytes.resize(89468);
         writeBytes(d / "short.ups", bytes);
         return d / "short.ups";
     },
     false,
     failure(Kind::Incomplete, "short.ups is an incomplete UPS file: it holds 89468 bytes, a "
                               "complete one at least 89469."),
     "The file is an incomplete UPS file: it holds 89468 bytes, a complete one at least 89469."},
    {"SpecialFileDevZero", [](const fs::path&) { return fs::path("/dev/zero"); }, false,
     failure(Kind::NotAFile, "zero is not a regular file (a device or other special file)."),
     "The file is not a regular file (a device or other special file)."},
    {"NamedPipe",
     [](const fs::path& d) {
         // Opening a pipe for reading normally blocks until a writer appears, and none ever does
         // here, so a loader that opened it that way would hang instead of refusing it.
         if (mkfifo((d / "pipe.ups").c_str(), 0644) != 0) {
             throw std::runtime_error("cannot make a named pipe");
         }
         return d / "pipe.ups";
     },
     false,
     failure(Kind::NotAFile, "pipe.ups is not a regular file (a device or other special file)."),
     "The file is not a regular file (a device or other special file)."},
    {"DanglingSymlink",
     [](const fs::path& d) {
         // A link can be made without its target, and gone.ups is never created. The expected
         // message names the link, not the target.
         fs::create_symlink(d / "gone.ups", d / "dangling.ups");
         return d / "dangling.ups";
     },
     false, failure(Kind::Io, "Cannot open dangling.ups for reading: No such file or directory."),
     "Cannot open the file for reading: No such file or directory."},
    {"SymlinkLoop",
     [](const fs::path& d) {
         fs::create_symlink(d / "loop.ups", d / "loop.ups");
         return d / "loop.ups";
     },
     false,
     failure(Kind::Io, "Cannot open loop.ups for reading: Too many levels of symbolic links."),
     "Cannot open the file for reading: Too many levels of symbolic links."},
    {"SymlinkToValidFile",
     [](const fs::path& d) {
         validFile().writeTo(d / "real.ups");
         // The name real.ups matters: the core test looks for it to compare the data behind the
         // link with the data of its target.
         fs::create_symlink(d / "real.ups", d / "link.ups");
         return d / "link.ups";
     },
     false, "ok"},
};

class LoadFaults : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override {
        // Checked before `make`, which may already hand a file to that user. A skip in SetUp also
        // keeps the test body from running.
        if (GetParam().asOrdinaryUser) {
            std::string whyNot;
            if (!ordinaryUser(&whyNot)) {
                GTEST_SKIP() << whyNot;
            }
        }
        path_ = GetParam().make(dir_.path());
        // Taken once `make` is done, so that the case's own preparations do not count as a change.
        before_ = stateOf(path_);
    }

    /// Nothing at the path, nor anywhere in the folder, has changed.
    void expectNothingChanged() {
        EXPECT_TRUE(stateOf(path_) == before_) << path_;
        // The std::string makes this a comparison of text; two plain `const char*` would be
        // compared by address.
        if (GetParam().name != std::string("SymlinkToValidFile")) {
            return;
        }
        EXPECT_TRUE(stateOf(dir_ / "real.ups") == fileWith(validFile().bytes()));
    }

    TempDir dir_;
    fs::path path_;
    FileState before_;
};

TEST_P(LoadFaults, CoreRefusesWithItsMessageAndChangesNothing) {
    const auto& c = GetParam();
    auto load = [&] {
        // Turns the result or the exception into one string, so that a run as the other user and a
        // run in place can be checked against the same expected text. For a refused path
        // loadUpsFile throws before the comparison with real.ups is reached.
        return outcomeOf([&] {
            const UpsData data = loadUpsFile(path_);
            if (fs::exists(dir_ / "real.ups") && !(data == loadUpsFile(dir_ / "real.ups"))) {
                ADD_FAILURE() << "the symlink loaded other data than its target";
            }
        });
    };
    EXPECT_EQ(c.asOrdinaryUser ? runAsOrdinaryUser(load) : load(), c.expected);
    // The open check agrees with the load on what is and is not a UPS file.
    auto signature = [&] {
        return outcomeOf([&] {
            // A wrong signature comes back as a value, so it is thrown here to get the same text
            // as the load. The Io and NotAFile texts can only come from an exception of
            // checkUpsSignature itself.
            if (checkUpsSignature(path_) == SignatureCheck::NotUpsFile) {
                throw UpsError(ErrorId::NotUpsFile, {});
            }
        });
    };
    const std::string seen = c.asOrdinaryUser ? runAsOrdinaryUser(signature) : signature();
    // rfind with position 0 tests for a prefix. A truncated file is where the two checks rightly
    // differ: the signature check passes what the load refuses.
    if (c.expected.rfind("Incomplete", 0) == 0) {
        EXPECT_EQ(seen, "ok") << "the signature of a short file is right";
    } else {
        EXPECT_EQ(seen, c.expected);
    }
    expectNothingChanged();
}

TEST_P(LoadFaults, CliShowTellsTheSameAndExitsWithOne) {
    const auto cli = cliProgram();
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    const auto& c = GetParam();
    const ProcessRun run = runProgram(*cli, {"show", path_.string()}, c.asOrdinaryUser);
    if (c.expected == "ok") {
        EXPECT_EQ(run.status, 0) << run.err;
        // Only the start of the output is compared, but the newline makes sure that the path ends
        // there.
        EXPECT_EQ(run.out.rfind("File: " + path_.string() + "\n", 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
    } else if (path_.empty()) {
        // An empty name is a wrong command line.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "relinkor-cli: FILE: No file name was given: name the UPS file to "
                           "open. Run 'relinkor-cli show --help' for usage.\n");
    } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // Cuts at the first ": ", so a colon later in the message survives. With "NotUpsFile: ..."
        // find gives 10 and the message starts at 12.
        const std::string message = c.cliMessage != nullptr
                                        ? std::string(c.cliMessage)
                                        : c.expected.substr(c.expected.find(": ") + 2);
        EXPECT_EQ(run.err, cliErrorLine(path_, message) + "\n");
    }
    expectNothingChanged();
}

// The row's name becomes part of the test's name, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LoadFaults, ::testing::ValuesIn(kLoadCases),
                         [](const auto& row) { return std::string(row.param.name); });

/// The build may lie in a folder only its owner may enter (a clone under
/// root's home folder, mode 0700): a program run as the ordinary user still
/// starts and reads the file it is given.
TEST(OrdinaryUserProgram, KeptInAFolderOnlyItsOwnerMayEnterStillRuns) {
    const auto cli = cliProgram();
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    if (geteuid() != 0) {
        GTEST_SKIP() << "only a run as root switches to another user for these cases";
    }
    std::string whyNot;
    if (!ordinaryUser(&whyNot)) {
        GTEST_SKIP() << whyNot;
    }
    TempDir dir;
    const fs::path closed = dir / "home";
    fs::create_directory(closed);
    // Mode 0700 on a folder that root has just made: the ordinary user cannot reach the program
    // through its path.
    fs::permissions(closed, fs::perms::owner_all);
    const fs::path program = closed / "relinkor-cli";
    fs::copy_file(*cli, program);
    // Kept outside the closed folder, because the ordinary user has to open this file by its path.
    const fs::path file = dir / "mine.ups";
    validFile().writeTo(file);
    handToOrdinaryUser(file);

    const ProcessRun run = runProgram(program.string(), {"show", file.string()}, true);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("File: " + file.string() + "\n", 0), 0u) << run.out;
}

} // namespace
} // namespace relinkor::testing
