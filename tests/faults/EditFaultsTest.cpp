// The file changes between the load and the edit, or cannot be written: each
// edit, through the core and through relinkor-cli, refuses with a clear
// message and writes nothing, and the file holds afterwards exactly what the
// fault left there.

#include "core/edit/GlobalEdits.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "tests/faults/FaultSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;
using Kind = UpsError::Kind;

/// A file that every edit changes: external styles and songs on several
/// drives, and an equalizer other than the one the edit writes.
UpsFixture editableFile() {
    UpsFixture file;
    // The three external styles sit on the drive numbers 255, 3 and 0 and the three songs on 5,
    // 255 and 1, so whichever edit runs, at least some records differ from what it writes. Were
    // the file already in the edited state, a refusal and a success would leave the same bytes and
    // the tests could not tell them apart.
    file.externalStyle(0, "POP1", 255).externalStyle(1, "ROCK", 3).externalStyle(90, "JAZZ", 0);
    file.song(0, "SONG1", 5).song(2, "TUNE", 255).song(191, "LAST", 1);
    // All 192 records get the same equalizer, so an equalizer edit has something to change in each
    // of them.
    for (std::size_t r = 0; r < 192; ++r) {
        file.equalizer(r, 1, 60, 1, 70);
    }
    return file;
}

// Turns the int that GoogleTest's Range supplies into a case. The tests use 0, 1 and 2; at()
// throws std::out_of_range if the list ever holds fewer than three. Callers keep the returned
// reference, so the list has to outlive the call.
const EditCase& editChoice(int index) {
    return oneEditOfEachKind().at(static_cast<std::size_t>(index));
}

// 47 bytes of plain text, far below the 89469 of a complete file. The expected error is
// nevertheless NotUpsFile and not Incomplete, so the table also pins which of the two reasons is
// reported for a short foreign file.
const std::vector<std::uint8_t> kNotUps = [] {
    const std::string text = "Shopping list: strings, picks, a new ZIP disk.\n";
    return std::vector<std::uint8_t>(text.begin(), text.end());
}();

/// What is at the path once the fault has struck, for a file that held
/// `original` at the load.
using ExpectedState = std::function<FileState(const std::vector<std::uint8_t>& original)>;

// One row of the fault table. It carries two expected messages because the two tests strike at
// different moments: the core test between load and edit, the command line test before the program
// starts. A removed file therefore fails "for writing" in the first and "for reading" in the
// second.
struct EditFault {
    const char* name;
    /// The fault, done to the file after the load, by the same user.
    std::function<void(const fs::path& file)> strike;
    // Needed where the fault rests on permission bits, which do not hold back root.
    bool asOrdinaryUser;
    std::string coreOutcome; // for the file named "perf.ups"
    std::string cliError;    // the one line relinkor-cli prints
    ExpectedState after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditFault. Without it a failing case would be printed as raw bytes.
void PrintTo(const EditFault& c, std::ostream* os) {
    *os << c.name;
}

FileState unchanged(const std::vector<std::uint8_t>& original) {
    return fileWith(original);
}

const EditFault kEditFaults[] = {
    {"MadeReadOnly",
     [](const fs::path& file) {
         // The default option replaces the whole mode, leaving 0444. Reading still works, so the
         // load passes and the refusal comes from opening the file for writing.
         fs::permissions(file,
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     true,
     failure(Kind::Io, "Cannot open perf.ups for writing: Permission denied. Nothing was written."),
     "Cannot open the file for writing: Permission denied. Nothing was written.", unchanged},
    {"Removed", [](const fs::path& file) { fs::remove(file); }, false,
     failure(Kind::Io,
             "Cannot open perf.ups for writing: No such file or directory. Nothing was written."),
     "Cannot open the file for reading: No such file or directory.",
     [](const auto&) { return FileState{}; }},
    {"ReplacedByNonUpsFile",
     [](const fs::path& file) {
         // The text is written beside the file and then renamed over it, so the path changes from
         // one complete file to another in a single step. The rename also uses up other.txt, which
         // the core test checks afterwards.
         const fs::path other = file.parent_path() / "other.txt";
         UpsFixture text(0);
         text.bytes() = kNotUps;
         text.writeTo(other);
         fs::rename(other, file);
     },
     false,
     failure(Kind::NotUpsFile, "perf.ups is no longer a Zarnu UPS-file. Nothing was written."),
     kNotUpsFileMessage, [](const auto&) { return fileWith(kNotUps); }},
    {"Truncated", [](const fs::path& file) { fs::resize_file(file, 50000); }, false,
     failure(Kind::Incomplete, "perf.ups is an incomplete UPS file: it holds 50000 bytes, a "
                               "complete one at least 89469. Nothing was written."),
     "The file is an incomplete UPS file: it holds 50000 bytes, a complete one at least 89469.",
     [](const std::vector<std::uint8_t>& original) {
         // Cutting a file keeps its start, so the first 50000 of the 89469 bytes must still be
         // there unchanged.
         return fileWith({original.begin(), original.begin() + 50000});
     }},
    {"ReplacedByFolder",
     [](const fs::path& file) {
         // The file has to go first: a folder cannot be made under a name that a file still holds.
         fs::remove(file);
         fs::create_directory(file);
     },
     false, failure(Kind::NotAFile, "perf.ups is a folder, not a file."),
     "The file is a folder, not a file.",
     [](const auto&) {
         FileState folder;
         folder.type = FileState::Type::Folder;
         return folder;
     }},
};

// Crosses the five faults with the three edits, which makes 15 cases for each test below. Each
// case works on a fresh file in its own temporary folder.
class EditFaults : public ::testing::TestWithParam<std::tuple<EditFault, int>> {
protected:
    void SetUp() override {
        if (fault().asOrdinaryUser) {
            // A skip raised in SetUp also keeps the test body from running. Cases that need no
            // ordinary user do not ask for one and run everywhere.
            std::string whyNot;
            if (!ordinaryUser(&whyNot)) {
                GTEST_SKIP() << whyNot;
            }
        }
        fs::create_directory(folder_);
        editableFile().writeTo(file_);
        // Comes after the file is written: the read-only fault changes the file's permissions as
        // the ordinary user, and besides root just the owner may do that.
        handToOrdinaryUser(folder_);
        // Taken from a second, identical fixture and not read back from disk, so the expected
        // bytes do not depend on what reached the file.
        original_ = editableFile().bytes();
    }
    const EditFault& fault() const { return std::get<0>(GetParam()); }
    const EditCase& choice() const { return editChoice(std::get<1>(GetParam())); }

    /// Runs `work` as the user the case needs.
    std::string run(const std::function<std::string()>& work) const {
        // The result comes back as text in both branches, so the work has to turn its own errors
        // into a string, as outcomeOf does in the core test.
        return fault().asOrdinaryUser ? runAsOrdinaryUser(work) : work();
    }

    // Has to stay the first member: the paths below are initialized from it in order of
    // declaration.
    TempDir dir_;
    fs::path folder_ = dir_ / "disk";
    fs::path file_ = folder_ / "perf.ups";
    std::vector<std::uint8_t> original_;
};

TEST_P(EditFaults, CoreEditAfterTheFaultWritesNothingAndSaysWhy) {
    const std::string outcome = run([&] {
        // The loaded data is dropped, since applyEdit takes the path and not the table. The call
        // shows that the file was good before the fault and puts the strike where a user would
        // meet it, between loading and editing.
        loadUpsFile(file_);
        fault().strike(file_);
        return outcomeOf([&] { applyEdit(file_, choice().edit); });
    });
    EXPECT_EQ(outcome, fault().coreOutcome);
    EXPECT_TRUE(stateOf(file_) == fault().after(original_));
    // Fails if the replacing fault did not really move its file over the original.
    EXPECT_FALSE(fs::exists(folder_ / "other.txt"));
}

TEST_P(EditFaults, CliEditOnTheFaultyFileExitsWithOneAndWritesNothing) {
    const auto cli = cliProgram();
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    // Strikes as the same user who runs the program below. The empty string is there because run()
    // expects work that returns one.
    run([&] {
        fault().strike(file_);
        return std::string();
    });
    // The reference state is taken after the fault and before the program runs, so the last check
    // isolates what the program itself did.
    const FileState struck = stateOf(file_);
    std::vector<std::string> args = choice().cliArgsFor(file_);
    const ProcessRun cliRun = runProgram(*cli, args, fault().asOrdinaryUser);
    EXPECT_EQ(cliRun.status, 1) << cliRun.out;
    EXPECT_EQ(cliRun.out, "");
    // Compares the whole of standard error, so an extra line before or after the message fails the
    // test too.
    EXPECT_EQ(cliRun.err, cliErrorLine(file_, fault().cliError) + "\n");
    EXPECT_TRUE(stateOf(file_) == struck);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditFaults,
                         ::testing::Combine(::testing::ValuesIn(kEditFaults),
                                            ::testing::Range(0, 3)),
                         [](const auto& row) {
                             // Gives names such as "Truncated_" followed by the edit's name.
                             // GoogleTest accepts letters, digits and underscores here and
                             // requires the names to be unique.
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    editChoice(std::get<1>(row.param)).name;
                         });

/// The same edits with no fault, as the ordinary user: the refusals above
/// come from the faults, not from the user or the folder.
class EditWithoutFault : public ::testing::TestWithParam<int> {};

TEST_P(EditWithoutFault, OrdinaryUserEditsOnlyTheNamedBytes) {
    std::string whyNot;
    if (!ordinaryUser(&whyNot)) {
        GTEST_SKIP() << whyNot;
    }
    TempDir dir;
    const fs::path file = dir / "perf.ups";
    editableFile().writeTo(file);
    handToOrdinaryUser(file);
    const auto& choice = editChoice(GetParam());
    EXPECT_EQ(runAsOrdinaryUser([&] {
                  loadUpsFile(file);
                  return outcomeOf([&] { applyEdit(file, choice.edit); });
              }),
              "ok");
    const auto after = stateOf(file);
    const auto changes = compareWithEdit(editableFile().bytes(), after.bytes, choice.edit);
    EXPECT_TRUE(after == fileWith(edited(editableFile().bytes(), choice.edit)));
    // Guards the check below it: an edit that changed nothing would trivially change nothing
    // outside its own bytes.
    EXPECT_GT(changes.changed, 0u);
    EXPECT_EQ(changes.changedOutsideEdit, 0u);

    const auto cli = cliProgram();
    if (!cli) {
        return;
    }
    // Puts the unedited bytes back. The file already holds the edited state from the core edit, so
    // without this the final comparison would pass even if the program wrote nothing.
    editableFile().writeTo(file);
    ScopedDataHome home; // where the ordinary user's backup goes
    handToOrdinaryUser(home.path());
    std::vector<std::string> args = choice.cliArgsFor(file);
    const ProcessRun run = runProgram(*cli, args, true);
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind with position 0 tests for a prefix: the message and the start of the backup path are
    // fixed, the rest of the path is left open.
    EXPECT_EQ(run.out.rfind(choice.edit.doneMessage() + std::string("\nBackup: ") +
                                home.backupsRoot().string(),
                            0),
              0u)
        << run.out;
    EXPECT_TRUE(stateOf(file) == fileWith(edited(editableFile().bytes(), choice.edit)));
}

INSTANTIATE_TEST_SUITE_P(Edits, EditWithoutFault, ::testing::Range(0, 3),
                         [](const auto& row) { return std::string(editChoice(row.param).name); });

/// /dev/full as the file: the core touches only regular files.
TEST(EditOnSpecialFile, DevFullIsRefusedAsNotARegularFile) {
    // Covers all three edits. The core part runs even when relinkor-cli was not built, and the
    // message names the file by its last path component, "full".
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(outcomeOf([&] { applyEdit("/dev/full", editChoice(i).edit); }),
                  failure(Kind::NotAFile,
                          "full is not a regular file (a device or other special file)."));
        if (const auto cli = cliProgram()) {
            std::vector<std::string> args = editChoice(i).cliArgsFor("/dev/full");
            const ProcessRun run = runProgram(*cli, args);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, cliErrorLine("/dev/full", "The file is not a regular file (a device "
                                                         "or other special file).") +
                                   "\n");
        }
    }
}

/// The same faults struck while the edit holds the file: after its check,
/// before its first write. The edit never reports success for bytes that
/// did not reach the file the path names, and never makes a file longer.
struct MidEditFault {
    const char* name;
    // Called from the beforeWriting hook, which is reached through EditOptions, so these faults
    // are tested on the core alone.
    std::function<void(const fs::path& file)> strike;
    std::string outcome;
    /// What the path holds afterwards, for a file that held `original`.
    ExpectedState after;
};

void PrintTo(const MidEditFault& c, std::ostream* os) {
    *os << c.name;
}

const MidEditFault kMidEditFaults[] = {
    {"RenamedOver",
     [](const fs::path& file) {
         // The replacement is itself a valid UPS file, so its contents give the edit no reason to
         // complain; what differs is which file the path names.
         const fs::path other = file.parent_path() / "other.ups";
         UpsFixture().writeTo(other);
         fs::rename(other, file);
     },
     failure(Kind::ChangedDuringEdit,
             "perf.ups was replaced while it was being changed: the changes went to the old "
             "file."),
     [](const auto&) { return fileWith(UpsFixture().bytes()); }},
    {"Removed", [](const fs::path& file) { fs::remove(file); },
     failure(Kind::ChangedDuringEdit, "perf.ups was removed while it was being changed: the "
                                      "changes went to the removed file."),
     [](const auto&) { return FileState{}; }},
    {"CutShortBeforeEveryWrite", [](const fs::path& file) { fs::resize_file(file, 50000); },
     failure(Kind::ChangedDuringEdit, "perf.ups was cut short while it was being changed: it "
                                      "holds 50000 bytes now, 89469 before. Nothing was written."),
     [](const std::vector<std::uint8_t>& original) {
         return fileWith({original.begin(), original.begin() + 50000});
     }},
    {"CutShortByOneByte", [](const fs::path& file) { fs::resize_file(file, 89468); },
     failure(Kind::ChangedDuringEdit, "perf.ups was cut short while it was being changed: it "
                                      "holds 89468 bytes now, 89469 before. Nothing was written."),
     [](const std::vector<std::uint8_t>& original) {
         // The smallest possible cut, 89469 - 1 = 89468 bytes, next to the large one above.
         return fileWith({original.begin(), original.end() - 1});
     }},
};

class MidEditFaults : public ::testing::TestWithParam<std::tuple<MidEditFault, int>> {
protected:
    const MidEditFault& fault() const { return std::get<0>(GetParam()); }
    const EditCase& choice() const { return editChoice(std::get<1>(GetParam())); }
};

TEST_P(MidEditFaults, EditSaysWhatHappenedAndNeverReportsSuccess) {
    TempDir dir;
    const fs::path file = dir / "perf.ups";
    const fs::path oldFile = dir / "old.ups"; // the first file, under a second name
    editableFile().writeTo(file);
    // Made before the fault strikes. Once the path is renamed over or removed, this second name is
    // the way left to reach the file the edit had open and to see what was written to it.
    fs::create_hard_link(file, oldFile);
    const auto original = editableFile().bytes();

    EditOptions options;
    // Runs inside applyEdit, so capturing the local path by reference is fine. The bytes handed to
    // the hook are not needed.
    options.beforeWriting = [&](const std::vector<std::uint8_t>&) { fault().strike(file); };
    EXPECT_EQ(outcomeOf([&] { applyEdit(file, choice().edit, options); }), fault().outcome);
    EXPECT_TRUE(stateOf(file) == fault().after(original));
    // Goes by the case name: a new case whose name starts with "CutShort" skips this check. In
    // those cases nothing may be written, and both names still lead to the same shortened file.
    if (std::string(fault().name).rfind("CutShort", 0) != 0) {
        // the edit went whole into the file the path named at its check
        EXPECT_TRUE(stateOf(oldFile) == fileWith(edited(original, choice().edit)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MidEditFaults,
                         ::testing::Combine(::testing::ValuesIn(kMidEditFaults),
                                            ::testing::Range(0, 3)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    editChoice(std::get<1>(row.param)).name;
                         });

/// A file that grows while the edit writes it: another program wrote to it.
TEST(MidEditFault, FileThatGrowsMeanwhileIsReportedNotSuccess) {
    TempDir dir;
    const fs::path file = dir / "perf.ups";
    editableFile().writeTo(file);
    EditOptions options;
    options.beforeWriting = [&](const std::vector<std::uint8_t>&) {
        // Ten bytes more, 89479 in all. Unlike the cut files, this one is not expected to stay
        // unwritten: the message says it may be partly changed, and the test checks the message,
        // not the bytes.
        fs::resize_file(file, 89469 + 10);
    };
    EXPECT_EQ(outcomeOf([&] { applyEdit(file, GlobalEdit::styleRelink(5), options); }),
              failure(Kind::ChangedDuringEdit,
                      "perf.ups changed its length while it was being changed: another program "
                      "wrote to it. The file may be partly changed; check it against your copy."));
}

} // namespace
} // namespace relinkor::testing
