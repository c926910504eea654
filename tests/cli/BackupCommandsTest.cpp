// The backups the edits make from the command line: --no-backup, `backups`
// listing them, `restore` writing one back, and every way those fail.

#include "core/backups/BackupStamp.h"
#include "core/backups/BackupStore.h"
#include "core/format/UpsFile.h"
#include "core/view/LinkSummary.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

// The tests rely on getting the same bytes at each call, so they can compare with the file as it
// was before an edit without keeping a copy. The two style links to 5 are listed as "2 links to
// ZIP (ID5)".
UpsFixture startFile() {
    UpsFixture f;
    f.externalStyle(0, "POP1", 5).externalStyle(9, "ROCK", 5).song(0, "SONG", 3);
    return f;
}

// Gives each test a new UPS file and a data home of its own. The commands run in a child process,
// while `store_` looks at the same backups folder from inside the test, so what was saved is
// checked apart from what was printed. Members are built in the order they stand in: `store_`
// needs `home_`, and `file_` needs `dir_`.
class BackupCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { startFile().writeTo(file_); }

    // Swaps each argument that is exactly "FILE" for the path, in its own copy of the list, so the
    // tables of cases can be written before any folder exists.
    CliRun run(std::vector<std::string> args) {
        for (auto& arg : args) {
            if (arg == "FILE") {
                arg = file_.string();
            }
        }
        return runCli(args);
    }
    /// Runs an edit that must succeed; returns the file as it left it.
    std::vector<std::uint8_t> edit(const std::vector<std::string>& args) {
        const CliRun done = run(args);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void. After a failed edit the bytes are still returned and the test goes on.
        EXPECT_EQ(done.status, 0) << done.err;
        return readAllBytes(file_);
    }
    // Asks the store at each call, so a position in the list may mean another copy after the next
    // command. The front is the newest copy, the back the oldest.
    std::vector<BackupEntry> backups() const { return store_.list(file_); }

    ScopedDataHome home_;
    BackupStore store_{home_.backupsRoot()};
    TempDir dir_;
    fs::path file_ = dir_ / "memories.ups";
};

struct EditCommandCase {
    const char* name;
    std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it, a
// failure would show the struct's raw bytes.
void PrintTo(const EditCommandCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row must really change the file of `startFile`: the styles go from ID5 to ID2, the midi
// link from ID3 to Floppy, and the low gain to 5db. A row added here runs through both tests
// below.
const EditCommandCase kEditCommands[] = {
    {"RelinkStyles", {"relink-styles", "FILE", "--to", "ID2"}},
    {"RelinkMidis", {"relink-midis", "FILE", "--to", "Floppy"}},
    {"SetEq", {"set-eq", "FILE", "--low-gain", "5db"}},
};

class EveryEditCommand : public BackupCommandsTest,
                         public ::testing::WithParamInterface<EditCommandCase> {};

TEST_P(EveryEditCommand, NoBackupChangesTheFileAndSavesNoCopyButRecordsTheChange) {
    auto args = GetParam().args;
    args.push_back("--no-backup");
    const CliRun done = run(args);
    EXPECT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(done.out.find("Backup:"), std::string::npos) << done.out;
    // Proves that the edit took place; a command that did nothing would also print no backup line
    // and save no copy.
    EXPECT_NE(byteDifferences(readAllBytes(file_), startFile().bytes()), "");
    EXPECT_TRUE(backups().empty());
    // The change is recorded though nothing was copied: `before` and `after` are digests of the
    // whole file, and `copy` stays empty as there is no copy to name.
    const BackupIndex index = store_.indexOf(file_);
    ASSERT_EQ(index.changes.size(), 1u);
    EXPECT_EQ(index.changes[0].before, Digest::of(startFile().bytes()));
    EXPECT_EQ(index.changes[0].after, Digest::of(readAllBytes(file_)));
    EXPECT_EQ(index.changes[0].copy, "");
    EXPECT_FALSE(index.changes[0].name.empty());
}

TEST_P(EveryEditCommand, BackupLineNamesACopyOfTheFileBeforeTheEdit) {
    const CliRun done = run(GetParam().args);
    ASSERT_EQ(done.status, 0) << done.err;
    // Fatal, because `front()` of an empty list is undefined behaviour.
    ASSERT_EQ(backups().size(), 1u);
    const std::string line = "Backup: " + backups().front().path.string() + "\n";
    // The backup line must be the second line of the output. The comparison takes as many
    // characters as the expected line has, its line end included, so what follows may differ from
    // command to command.
    EXPECT_EQ(done.out.substr(done.out.find('\n') + 1, line.size()), line) << done.out;
    EXPECT_EQ(byteDifferences(readAllBytes(backups().front().path), startFile().bytes()), "");
}

// The row's name ends the test's name, as in `/SetEq`, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edits, EveryEditCommand, ::testing::ValuesIn(kEditCommands),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BackupCommandsTest, AFileAsItsNewestBackupIsNotSavedAgain) {
    edit({"relink-styles", "FILE", "--to", "ID2"});
    // Puts the start bytes back without saving the ID2 state, so the one backup stays the newest
    // and equals the file.
    ASSERT_EQ(run({"restore", "FILE", "--no-backup"}).status, 0);
    const fs::path newest = backups().front().path; // the start file, as the file is again

    const CliRun done = run({"relink-styles", "FILE", "--to", "ID3"});

    ASSERT_EQ(done.status, 0) << done.err;
    // Still the one copy from the first edit. The command names it again, since it holds what the
    // file held before this edit.
    EXPECT_EQ(backups().size(), 1u);
    EXPECT_NE(done.out.find("\nBackup: " + newest.string() + "\n"), std::string::npos) << done.out;
}

TEST_F(BackupCommandsTest, BackupsListsNewestFirstWithTimeAndSummaries) {
    edit({"relink-styles", "FILE", "--to", "ID2"});
    edit({"relink-midis", "FILE", "--to", "ID6"});
    const auto entries = backups();
    ASSERT_EQ(entries.size(), 2u);

    const CliRun listed = run({"backups", "FILE"});

    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.err, "");
    const UpsData first = loadUpsFile(entries[1].path);  // before the style relink
    const UpsData second = loadUpsFile(entries[0].path); // before the midi relink
    // Six fields parted by tabs: the local time, the copy's path, the style links, the midi links,
    // the first 12 hex digits of the copy's digest, and `own`. Entry 0 is the later copy, so its
    // line comes first.
    EXPECT_EQ(listed.out,
              localTimeText(entries[0].time) + "\t" + entries[0].path.string() + "\t" +
                  linkSummaryText(second.statistics.styles) + "\t" +
                  linkSummaryText(second.statistics.midis) + "\t" +
                  Digest::of(readAllBytes(entries[0].path)).hex().substr(0, 12) + "\town\n" +
                  localTimeText(entries[1].time) + "\t" + entries[1].path.string() + "\t" +
                  linkSummaryText(first.statistics.styles) + "\t" +
                  linkSummaryText(first.statistics.midis) + "\t" +
                  Digest::of(readAllBytes(entries[1].path)).hex().substr(0, 12) + "\town\n");
    // The expected text above is built with `linkSummaryText` itself, so these two checks pin its
    // wording. They also prove the order: the newer copy already has its styles at ID2, the older
    // one still at ID5.
    EXPECT_EQ(linkSummaryText(second.statistics.styles), "2 links to ID2");
    EXPECT_EQ(linkSummaryText(first.statistics.styles), "2 links to ZIP (ID5)");
}

TEST_F(BackupCommandsTest, BackupsListsTheSameFromAnIndexThatRecordsNoSummaries) {
    edit({"relink-styles", "FILE", "--to", "ID2"});
    edit({"relink-midis", "FILE", "--to", "ID6"});
    edit({"set-eq", "FILE", "--low-gain", "5db"});
    const fs::path index = backups().front().path.parent_path() / "index.txt";
    const auto recorded = readAllBytes(index);
    const std::string text(recorded.begin(), recorded.end());
    // With no summary in the index, the replacement below would change nothing and the listings
    // would agree without proving anything.
    ASSERT_NE(text.find("\tsummary="), std::string::npos) << text;
    const CliRun listed = run({"backups", "FILE"});
    const CliRun json = run({"backups", "FILE", "--json"});

    // As a store that did not record them left its index: each copy is read.
    const std::string without = std::regex_replace(text, std::regex("\tsummary=[^\t\n]*"), "");
    // The pattern takes the tab before the field and stops at the next tab or line end, so the
    // other fields and the lines stay as they were.
    writeAllBytes(index, std::vector<std::uint8_t>(without.begin(), without.end()));

    const CliRun read = run({"backups", "FILE"});
    const CliRun readJson = run({"backups", "FILE", "--json"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, read.out);
    EXPECT_EQ(listed.err, read.err);
    EXPECT_EQ(json.out, readJson.out);
    EXPECT_EQ(json.status, readJson.status);
}

TEST_F(BackupCommandsTest, BackupsOfAFileWithNoneSaysSoAndExitsWithOne) {
    // As grep, a listing that finds nothing exits with 1: in text and JSON.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } runs[] = {{{"backups", "FILE"}, ""}, {{"backups", "FILE", "--json"}, "[]\n"}};
    for (const auto& listing : runs) {
        const CliRun listed = run(listing.args);
        // The number of arguments tells the rows apart in a failure: 2 for text, 3 for JSON.
        EXPECT_EQ(listed.status, 1) << listing.args.size();
        // The JSON form still prints a valid empty array, while the message goes to standard error
        // in both forms.
        EXPECT_EQ(listed.out, listing.out);
        // Named as given: another folder's memories.ups may well have backups.
        EXPECT_EQ(listed.err, "relinkor-cli: " + file_.string() + ": no backups in " +
                                  home_.backupsRoot().string() + ".\n");
    }
    // With a copy saved, the same listing exits with 0, so the 1 above comes from the empty list.
    ASSERT_EQ(run({"relink-styles", "FILE", "--to", "ID2"}).status, 0);
    EXPECT_EQ(run({"backups", "FILE"}).status, 0) << "a file with a copy";
}

TEST_F(BackupCommandsTest, AnEditThatChangesNoByteSaysSoAndSavesNoBackup) {
    const auto edited = edit({"relink-styles", "FILE", "--to", "ID2"});

    const CliRun again = run({"relink-styles", "FILE", "--to", "ID2"});

    ASSERT_EQ(again.status, 0) << again.err;
    // `rfind` from position 0 can match only at the start, so this tests for a prefix and leaves
    // later lines open.
    EXPECT_EQ(again.out.rfind("Style ID's changed in UPS file!\nNothing needed changing.\nFile: "
                              "memories.ups\n",
                              0),
              0u)
        << again.out;
    // The one copy is from the first edit.
    EXPECT_EQ(backups().size(), 1u);
    EXPECT_EQ(byteDifferences(readAllBytes(file_), edited), "");
}

TEST_F(BackupCommandsTest, BackupsNotesTheEntriesItIgnoresInOneLineAboutTheirFolder) {
    ASSERT_EQ(run({"relink-styles", "FILE", "--to", "ID2"}).status, 0);
    const fs::path folder = backups().front().path.parent_path();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command looks in the folder.
    std::ofstream(folder / "notes.txt") << "mine";

    const CliRun listed = run({"backups", "FILE"});

    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(linesOf(listed.out).size(), 1u) << listed.out;
    EXPECT_EQ(listed.err, "relinkor-cli: " + folder.string() +
                              ": note: 1 entry that the program did not write is ignored.\n");
}

TEST_F(BackupCommandsTest, RestoreWritesBackTheNewestAndBacksUpThePresentFirst) {
    const auto afterStyles = edit({"relink-styles", "FILE", "--to", "ID2"});
    const auto afterMidis = edit({"relink-midis", "FILE", "--to", "ID6"});
    // Taken before the restore, which adds a backup of its own and so moves this one to second
    // place.
    const fs::path newest = backups().front().path;

    const CliRun restored = run({"restore", "FILE"});

    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(byteDifferences(readAllBytes(file_), afterStyles), "");
    // One copy from each of the two edits and one from the restore. The last holds what the
    // restore replaced, so the restore can itself be undone.
    ASSERT_EQ(backups().size(), 3u);
    EXPECT_EQ(byteDifferences(readAllBytes(backups().front().path), afterMidis), "");
    EXPECT_EQ(restored.out.rfind("Restored memories.ups from " + newest.string() +
                                     ".\nBackup: " + backups().front().path.string() +
                                     "\nFile: memories.ups\nStyles: 2 links to ID2\n",
                                 0),
              0u)
        << restored.out;
    EXPECT_EQ(restored.err, "");
}

TEST_F(BackupCommandsTest, RestoreFromTheOldestGivesTheOriginalBytes) {
    edit({"relink-styles", "FILE", "--to", "ID2"});
    edit({"set-eq", "FILE", "--high-gain", "-4db"});
    edit({"relink-midis", "FILE", "--to", "ZIP"});

    // The oldest copy is the one the first edit saved, so this undoes all three edits at once.
    const CliRun restored = run({"restore", "FILE", "--from", backups().back().path.string()});

    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(byteDifferences(readAllBytes(file_), startFile().bytes()), "");
}

TEST_F(BackupCommandsTest, RestoreOfABackupTheFileHoldsAlreadySaysThatNothingChanged) {
    // Two edits and a restore of the newest copy: the file holds that copy again.
    const auto edited = edit({"relink-styles", "FILE", "--to", "ID2"});
    edit({"relink-styles", "FILE", "--to", "ID3"});
    ASSERT_EQ(run({"restore", "FILE"}).status, 0);
    // The restore saved the ID3 file first, so the list is now ID3, ID2, start. The copy it wrote
    // back, the newest until then, is at index 1.
    const fs::path newest = backups()[1].path;
    ASSERT_EQ(byteDifferences(readAllBytes(newest), edited), "");

    const CliRun restored = run({"restore", "FILE", "--from", newest.string()});

    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(restored.out.rfind("Restored memories.ups from " + newest.string() + ".\n", 0), 0u)
        << restored.out;
    // The note goes to standard error although the status is 0: the file holds what was asked for,
    // but the user may have meant an older copy.
    EXPECT_EQ(restored.err, "Nothing changed: " + file_.string() + " already holds what " +
                                newest.string() + " holds. 'relinkor-cli backups " +
                                file_.string() + "' lists the older backups.\n");
    EXPECT_EQ(byteDifferences(readAllBytes(file_), edited), "");
}

TEST_F(BackupCommandsTest, RestoreFromAnEmptyNameIsRefusedAndNotTakenForTheNewest) {
    // `--from "$COPY"` with COPY unset: the user named a backup, just not one.
    const auto edited = edit({"relink-styles", "FILE", "--to", "ID2"});

    const CliRun refused = run({"restore", "FILE", "--from", ""});

    // A wrong command line gives 2; a command that is well formed but fails gives 1, as the rows
    // of `kFailures` show.
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "relinkor-cli: --from: no backup name was given. Run 'relinkor-cli "
                           "restore --help' for usage.\n");
    EXPECT_EQ(byteDifferences(readAllBytes(file_), edited), "");
    EXPECT_EQ(backups().size(), 1u);
}

TEST_F(BackupCommandsTest, RestoreWithNoBackupSavesNoCopyOfThePresent) {
    edit({"relink-styles", "FILE", "--to", "ID2"});
    const CliRun restored = run({"restore", "FILE", "--no-backup"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(restored.out.find("Backup:"), std::string::npos);
    // Only the edit's copy is there; the ID2 state that the restore replaced has none.
    EXPECT_EQ(backups().size(), 1u);
    EXPECT_EQ(byteDifferences(readAllBytes(file_), startFile().bytes()), "");
}

/// Sets or removes an environment variable while it lives.
class ScopedEnvironment {
public:
    // A null `value` removes the variable, while an empty string would leave it set.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because a later `setenv` may overwrite what
        // `getenv` points to.
        if (const char* old = std::getenv(name)) {
            previous_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would put the old value back a second time, perhaps over a newer setting.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the test passes string
    // literals.
    const char* name_;
    // Empty means that the variable was not set, so the destructor removes it. A variable that was
    // set to an empty string gets that back.
    std::optional<std::string> previous_;
};

enum class Setting {
    Normal,       // XDG_DATA_HOME is the test's own
    DataHomeFile, // XDG_DATA_HOME names a plain file
    NoDataHome    // neither XDG_DATA_HOME nor HOME is set
};

// One command line that must fail, and what it reports. A null `candidate` leaves its path without
// a file, which the row for a missing backup needs.
struct FailureCase {
    const char* name;
    Setting setting;
    /// Makes the candidate backup (given the file's bytes) at `path`, if any.
    std::function<void(const fs::path& path, std::vector<std::uint8_t> bytes)> candidate;
    std::vector<std::string> args; // "FILE" for the file, "CANDIDATE" for the candidate
    int status;
    std::string err;      // with "<DIR>" for the test's folder, "<DATA>" for the backups folder
    bool partial = false; // err is a part of the line
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses the fixture only as a writer: its contents are replaced whole, so any bytes can be saved,
// even the single `x` of the data file.
void saveBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    UpsFixture f;
    f.bytes() = bytes;
    f.writeTo(path);
}

// Goes on after the inserted text, so a `to` that contains `from` is not replaced again. `from`
// must not be empty, or the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class BackupCommandFailure : public BackupCommandsTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BackupCommandFailure, ReportsOneLineAndWritesNothing) {
    const auto& c = GetParam();
    const fs::path candidate = dir_ / "candidate.ups";
    if (c.candidate) {
        c.candidate(candidate, startFile().bytes());
    }
    std::vector<std::string> args;
    for (const auto& arg : c.args) {
        // Swapped here because `run` knows only "FILE", which is left in place for it.
        args.push_back(arg == "CANDIDATE" ? candidate.string() : arg);
    }
    const fs::path dataFile = dir_ / "data-file";
    saveBytes(dataFile, {'x'});
    // Optionals let a setting made inside the `if` last until the test ends. They are destroyed
    // before the fixture's members, so `home_` finds the environment as it left it.
    std::optional<ScopedEnvironment> xdg;
    std::optional<ScopedEnvironment> home;
    if (c.setting == Setting::DataHomeFile) {
        xdg.emplace("XDG_DATA_HOME", dataFile.c_str());
    } else if (c.setting == Setting::NoDataHome) {
        // Both must go, since either can name the data folder.
        xdg.emplace("XDG_DATA_HOME", nullptr);
        home.emplace("HOME", nullptr);
    }

    const CliRun failed = run(args);

    EXPECT_EQ(failed.status, c.status);
    EXPECT_EQ(failed.out, "");
    const std::string err = replaced(replaced(c.err, "<DIR>", dir_.path().string()), "<DATA>",
                                     home_.backupsRoot().string());
    if (c.partial) {
        EXPECT_NE(failed.err.find(err), std::string::npos) << failed.err;
        // The first line end is also the last character, so the message is exactly one line.
        EXPECT_EQ(failed.err.find('\n'), failed.err.size() - 1) << failed.err;
    } else {
        // Every command reports about the UPS file it was given, its first argument.
        const std::string given = args.at(1) == "FILE" ? file_.string() : args.at(1);
        // A row without a second word, such as `restore` alone, must be partial, because `at(1)`
        // would throw for it.
        EXPECT_EQ(failed.err, "relinkor-cli: " + given + ": " + err + "\n");
    }
    EXPECT_EQ(byteDifferences(readAllBytes(file_), startFile().bytes()), "");
    // A command that fails must not even create the backups folder.
    EXPECT_FALSE(fs::exists(home_.backupsRoot()));
}

// One byte less than the 89469 of a complete file, so the check is tested right at its limit.
const auto kShortened = [](const fs::path& path, std::vector<std::uint8_t> bytes) {
    bytes.resize(89468);
    saveBytes(path, bytes);
};

// Rows that expect the whole message also pin its prefix and line end. The two edits with an
// unusable data folder are partial: one checks the text up to `backups/`, the other from
// `-memories.ups`, and the part of the name between them is left open.
const FailureCase kFailures[] = {
    {"RestoreWithNoBackups",
     Setting::Normal,
     nullptr,
     {"restore", "FILE"},
     1,
     "The file has no backups in <DATA>: there is nothing to restore. Nothing was written."},
    {"RestoreFromAFileThatIsNoUpsFile",
     Setting::Normal,
     [](const fs::path& path, std::vector<std::uint8_t> bytes) {
         // The length stays right, so only the contents can be the reason for the refusal.
         bytes[3] = 'x';
         saveBytes(path, bytes);
     },
     {"restore", "FILE", "--from", "CANDIDATE"},
     1,
     "<DIR>/candidate.ups is not a Zarnu UPS-file, so it cannot be restored. Nothing was written."},
    {"RestoreFromAShortenedBackup",
     Setting::Normal,
     kShortened,
     {"restore", "FILE", "--from", "CANDIDATE"},
     1,
     "<DIR>/candidate.ups is an incomplete UPS file: it holds 89468 bytes, a complete one at "
     "least 89469, so it cannot be restored. Nothing was written."},
    {"RestoreFromABackupOfAnotherLength",
     Setting::Normal,
     [](const fs::path& path, std::vector<std::uint8_t> bytes) {
         // One byte more than 89469: it is accepted as a UPS file and refused only because its
         // length differs from that of the file to restore.
         bytes.push_back(0);
         saveBytes(path, bytes);
     },
     {"restore", "FILE", "--from", "CANDIDATE"},
     1,
     "The file holds 89469 bytes and the backup <DIR>/candidate.ups 89470: restoring it "
     "would change the file's length. Nothing was written."},
    {"RestoreFromAMissingBackup",
     Setting::Normal,
     nullptr,
     {"restore", "FILE", "--from", "CANDIDATE"},
     1,
     "Cannot open candidate.ups for reading: No such file or directory."},
    {"EditWithTheDataFolderUnusable",
     Setting::DataHomeFile,
     nullptr,
     {"relink-styles", "FILE", "--to", "ID1"},
     1,
     "Cannot save a backup of the file in <DIR>/data-file/relinkor/backups/",
     true},
    {"BackupsWithTheDataFolderUnusableSaysWhy",
     Setting::DataHomeFile,
     nullptr,
     {"backups", "FILE"},
     1,
     "Cannot read the backups of the file in <DIR>/data-file/relinkor/backups: "
     "<DIR>/data-file is not a folder."},
    {"RestoreWithTheDataFolderUnusableSaysWhy",
     Setting::DataHomeFile,
     nullptr,
     {"restore", "FILE"},
     1,
     "Cannot read the backups of the file in <DIR>/data-file/relinkor/backups: "
     "<DIR>/data-file is not a folder.",
     true},
    {"EditWithTheDataFolderUnusableSaysWhy",
     Setting::DataHomeFile,
     nullptr,
     {"relink-midis", "FILE", "--to", "ID1"},
     1,
     "-memories.ups: <DIR>/data-file is not a folder. Nothing was written. Run again with "
     "--no-backup to change the file without a backup.",
     true},
    {"EditWithoutADataFolder",
     Setting::NoDataHome,
     nullptr,
     {"set-eq", "FILE"},
     1,
     "There is no folder for backups: neither XDG_DATA_HOME nor HOME names one. Nothing "
     "was written. Run again with --no-backup to change the file without a backup."},
    {"BackupsWithoutADataFolder",
     Setting::NoDataHome,
     nullptr,
     {"backups", "FILE"},
     1,
     "There is no folder for backups: neither XDG_DATA_HOME nor HOME names one."},
    {"RestoreWithoutFile", Setting::Normal, nullptr, {"restore"}, 2, "FILE is required", true},
    {"BackupsOfAnEmptyName",
     Setting::Normal,
     nullptr,
     {"backups", ""},
     2,
     "relinkor-cli: FILE: No file name was given: name the UPS file to open. Run "
     "'relinkor-cli backups --help' for usage.",
     true},
    {"BackupsOfAFolder",
     Setting::Normal,
     [](const fs::path& path, std::vector<std::uint8_t>) { fs::create_directory(path); },
     {"backups", "CANDIDATE"},
     1,
     "The file is a folder, not a file."},
};

INSTANTIATE_TEST_SUITE_P(Cases, BackupCommandFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
