// show, list, relink-styles, relink-midis and set-eq over many files: each
// file in the order given, a failed file reported and skipped, exit 1 when any
// failed, and each file's output what the command prints for it alone.

#include "core/backups/BackupStore.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace relinkor::testing {
namespace {

/// Three files that differ in every summary line, and one that is no UPS file.
class ManyFilesTest : public ::testing::Test {
protected:
    // The fixtures stay in memory after they are written, so a test can make fresh copies of a
    // file and knows its bytes from before an edit. Nothing here needs the files to be unchanged
    // later, since each test gets its own folder.
    ManyFilesTest() {
        UpsFixture a;
        a.externalStyle(0, "POP", 5).song(0, "SONG", 3);
        UpsFixture b;
        b.externalStyle(1, "JAZZ", 255).equalizer(0, 1, 61, 0, 64);
        UpsFixture c;
        c.song(5, "LIVE", 6).song(6, "LIVE2", 6);
        fixtures_ = {a, b, c};
        for (std::size_t i = 0; i < fixtures_.size(); ++i) {
            fixtures_[i].writeTo(file(i));
        }
        UpsFixture notUps;
        // One changed byte at the start is enough for the file to be refused; the rest is an
        // ordinary fixture.
        notUps.bytes()[0] = 'X';
        notUps.writeTo(notUps_);
    }

    // Commands and expected outputs both take the path from here, so the two spellings match byte
    // for byte.
    std::string file(std::size_t i) const {
        return (dir_ / ("gig" + std::to_string(i) + ".ups")).string();
    }

    /// What relinkor-cli prints for one file alone, run on a fresh copy,
    /// without the "Backup: PATH" line of an edit, whose path is the copy's;
    /// where it names the copy by its path (show), the file's path instead.
    std::string aloneOutput(std::size_t i, const std::vector<std::string>& commandAndOptions) {
        TempDir alone;
        // The copy keeps the file's own name, so only the folder part of a printed path differs
        // from the original's.
        const auto path = alone / (std::filesystem::path(file(i)).filename().string());
        fixtures_[i].writeTo(path);
        std::vector<std::string> args{commandAndOptions.front(), path.string()};
        args.insert(args.end(), commandAndOptions.begin() + 1, commandAndOptions.end());
        const CliRun run = runCli(args);
        // A failed run is recorded but does not end the test, because this function has to return
        // a string.
        EXPECT_EQ(run.status, 0) << run.err;
        std::istringstream in(run.out);
        std::string out;
        for (std::string line; std::getline(in, line);) {
            // Searching backwards from position 0 can match only at the start of the line, so the
            // same words further in do not drop it.
            if (line.rfind("Backup: ", 0) == 0) {
                continue;
            }
            // Only the first occurrence in a line is replaced.
            if (const auto at = line.find(path.string()); at != std::string::npos) {
                line.replace(at, path.string().size(), file(i));
            }
            // getline removes the line end, so it is put back; output without a final newline
            // would gain one here.
            out += line + '\n';
        }
        return out;
    }

    /// The command, then the files, then the options.
    static std::vector<std::string> args(const std::vector<std::string>& commandAndOptions,
                                         const std::vector<std::string>& files) {
        // The command must be present, as front() on an empty vector is undefined; the options may
        // be missing.
        std::vector<std::string> all{commandAndOptions.front()};
        all.insert(all.end(), files.begin(), files.end());
        all.insert(all.end(), commandAndOptions.begin() + 1, commandAndOptions.end());
        return all;
    }

    std::string notUpsReport() const {
        return "relinkor-cli: " + notUps_ + ": This is not a Zarnu UPS-file!\n";
    }

    // This must stay declared before notUps_, whose initializer uses it: members are initialized
    // in the order of declaration.
    TempDir dir_;
    // Element i holds the bytes first written to file(i).
    std::vector<UpsFixture> fixtures_;
    std::string notUps_ = (dir_ / "other.ups").string();
};

// With the prefix "p: ", the text "a\nb\n" becomes "p: a\np: b\n". An empty text stays empty,
// without a lone prefix.
std::string prefixed(const std::string& prefix, const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        out += prefix + line + '\n';
    }
    return out;
}

TEST_F(ManyFilesTest, ShowPrintsOneBlockPerFileInTheOrderGivenWithAnEmptyLineBetween) {
    // The order 2, 0, 1 is neither that of the names nor that of creation, so a command that
    // sorted its files would fail here.
    const CliRun run = runCli({"show", file(2), file(0), file(1)});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, aloneOutput(2, {"show"}) + "\n" + aloneOutput(0, {"show"}) + "\n" +
                           aloneOutput(1, {"show"}));
}

TEST_F(ManyFilesTest, ShowGoesOnAfterAFailedFileAndExitsWithOne) {
    const std::string missing = (dir_ / "gone.ups").string();
    const CliRun run = runCli({"show", file(0), notUps_, file(1), missing, file(2)});

    EXPECT_EQ(run.status, 1);
    // The empty line stands only between printed blocks: a failed file leaves no second one
    // behind.
    EXPECT_EQ(run.out, aloneOutput(0, {"show"}) + "\n" + aloneOutput(1, {"show"}) + "\n" +
                           aloneOutput(2, {"show"}));
    EXPECT_EQ(run.err, notUpsReport() + "relinkor-cli: " + missing +
                           ": Cannot open the file for reading: No such file or directory.\n");
}

TEST_F(ManyFilesTest, ListTsvBeginsEveryRowWithTheFilesPath) {
    const CliRun run = runCli({"list", "--tsv", file(1), notUps_, file(0)});

    EXPECT_EQ(run.status, 1);
    // Unlike the other forms, TSV has no empty line between files, so every line of the output is
    // a row with its path in front.
    EXPECT_EQ(run.out, prefixed(file(1) + "\t", aloneOutput(1, {"list", "--tsv"})) +
                           prefixed(file(0) + "\t", aloneOutput(0, {"list", "--tsv"})));
    EXPECT_EQ(run.err, notUpsReport());
}

TEST_F(ManyFilesTest, ListPutsThePathAboveEachTable) {
    const CliRun run = runCli({"list", file(0), file(2)});

    EXPECT_EQ(run.status, 0) << run.err;
    // Each table is compared with the one printed for its file alone, so column widths must come
    // from that file and not from all of them together.
    EXPECT_EQ(run.out, file(0) + ":\n" + aloneOutput(0, {"list"}) + "\n" + file(2) + ":\n" +
                           aloneOutput(2, {"list"}));
}

struct ManyEditCase {
    const char* name;
    // The command comes first and its options follow; args() puts the files between them.
    std::vector<std::string> commandAndOptions;
    // False for a dry run, which must leave no backup and the files' bytes as they were.
    bool writes;
};

void PrintTo(const ManyEditCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time, beside the one from ManyFilesTest.
class ManyFilesEditTest : public ManyFilesTest,
                          public ::testing::WithParamInterface<ManyEditCase> {};

TEST_P(ManyFilesEditTest, EditsEveryGoodFileAndPrefixesEachLineWithItsPath) {
    const auto& c = GetParam();
    const std::vector<std::string> expectedOut{aloneOutput(0, c.commandAndOptions),
                                               aloneOutput(2, c.commandAndOptions)};
    // Each file alone, edited, is what the run over many must leave.
    std::vector<std::vector<std::uint8_t>> expectedBytes;
    // The list skips file 1, so expectedBytes[1] and expectedOut[1] belong to file 2.
    for (const std::size_t i : {0u, 2u}) {
        TempDir alone;
        fixtures_[i].writeTo(alone / "x.ups");
        const CliRun edit = runCli(args(c.commandAndOptions, {(alone / "x.ups").string()}));
        ASSERT_EQ(edit.status, 0) << edit.err;
        expectedBytes.push_back(readAllBytes(alone / "x.ups"));
    }
    const auto notUpsBefore = readAllBytes(notUps_);
    // The data home is set up after the runs on single copies, so the backups counted below come
    // from the run over many files.
    ScopedDataHome home;

    // The refused file stands between the two good ones, so file 2 is edited only if the command
    // goes on after a failure.
    const CliRun run = runCli(args(c.commandAndOptions, {file(0), notUps_, file(2)}));

    EXPECT_EQ(run.status, 1);
    // Each edited file's backup is named after its done message.
    std::string expected;
    // Here i indexes the expected results, and the path maps it back to a file: 0 to file 0, 1 to
    // file 2.
    for (const std::size_t i : {0u, 1u}) {
        const std::string path = file(i == 0 ? 0 : 2);
        std::string alone = expectedOut[i];
        const auto backups = BackupStore(home.backupsRoot()).list(path);
        // Stopping on a wrong count also protects front() below from an empty list.
        ASSERT_EQ(backups.size(), c.writes ? 1u : 0u) << path;
        if (c.writes) {
            // The position after the first line end is the start of the second line:
            // "Done\nrest\n" becomes "Done\nBackup: PATH\nrest\n". It is inserted before
            // prefixed() runs, so the backup line gets the file's path in front as well.
            alone.insert(alone.find('\n') + 1, "Backup: " + backups.front().path.string() + "\n");
        }
        expected += prefixed(path + ": ", alone);
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, notUpsReport());
    EXPECT_EQ(byteDifferences(readAllBytes(notUps_), notUpsBefore), "");
    EXPECT_EQ(
        byteDifferences(readAllBytes(file(0)), c.writes ? expectedBytes[0] : fixtures_[0].bytes()),
        "");
    EXPECT_EQ(
        byteDifferences(readAllBytes(file(2)), c.writes ? expectedBytes[1] : fixtures_[2].bytes()),
        "");
    EXPECT_EQ(byteDifferences(readAllBytes(file(1)), fixtures_[1].bytes()), "")
        << "not named, not touched";
}

// The gain -6db begins with a dash, so the case also needs the parser to take it as the option's
// value.
const ManyEditCase kManyEditCases[] = {
    {"RelinkStyles", {"relink-styles", "--to", "ID3"}, true},
    {"RelinkMidis", {"relink-midis", "--to", "Floppy"}, true},
    {"SetEq", {"set-eq", "--low-gain", "-6db", "--high-freq", "6kHz"}, true},
    {"DryRunWritesNothing", {"relink-styles", "--to", "ZIP", "--dry-run"}, false},
};

INSTANTIATE_TEST_SUITE_P(Edits, ManyFilesEditTest, ::testing::ValuesIn(kManyEditCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ManyFilesTest, AFileTheOptionsCannotEditIsAUsageErrorOfItsOwnAndTheOthersAreEdited) {
    UpsFixture odd;
    odd.equalizer(0, 0, 64, 0, 90); // an H-Gain byte that no setting encodes
    const std::string oddPath = (dir_ / "odd.ups").string();
    odd.writeTo(oddPath);

    // The file that cannot be edited stands in the middle, so file 1 shows that the run continues
    // past it.
    const CliRun run = runCli({"set-eq", file(0), oddPath, file(1), "--low-gain", "3db"});

    EXPECT_EQ(run.status, 2) << "the worst of the files' statuses";
    EXPECT_EQ(run.err, "relinkor-cli: " + oddPath +
                           ": Record 0 of the file holds H-Gain byte 90, which no setting encodes; "
                           "give --high-gain to choose one. Nothing was written. Run "
                           "'relinkor-cli set-eq --help' for usage.\n");
    // The refusal must come before any write to this file.
    EXPECT_EQ(byteDifferences(readAllBytes(oddPath), odd.bytes()), "");
    EXPECT_NE(run.out.find(file(0) + ": Equalizer settings changed in UPS file!\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(file(1) + ": Equalizer settings changed in UPS file!\n"),
              std::string::npos)
        << run.out;
}

TEST_F(ManyFilesTest, ExportAndCopyStylesStayOneFile) {
    // Each command names one UPS file more than it takes. It must be refused as a whole, with
    // status 2 and nothing on standard output, not carried out for the first file.
    for (const auto& command :
         {std::vector<std::string>{"export", file(0), file(1), (dir_ / "t.xlsx").string()},
          std::vector<std::string>{"copy-styles", file(0), file(1), "--from", dir_.path().string(),
                                   "--to", dir_.path().string(), "--disk-link-styles"}}) {
        const CliRun run = runCli(command);
        EXPECT_EQ(run.status, 2) << command.front();
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace relinkor::testing
