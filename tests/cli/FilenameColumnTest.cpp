// The file column of `list --tsv` and `check --tsv`: by default there only
// for many files, always with -H/--with-filename, never with --no-filename;
// the two options together, or either without --tsv, are a usage error.

#include "export/ExportTable.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

/// A tab-separated command: what comes before the files, what after, its
/// exit status on the gig files, and whether it prints a header row.
struct TsvCommand {
    std::string name;
    std::vector<std::string> options; // after the files
    int status;
    bool header;
};

struct ColumnCase {
    const char* name;
    std::size_t files;
    std::vector<std::string> options;
    bool fileColumn;
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

/// Two gigs, each with a style that the floppy folder lacks.
class FilenameColumnTest : public ::testing::Test {
protected:
    FilenameColumnTest() {
        std::filesystem::create_directories(dir_ / "floppy");
        std::ofstream(dir_ / "floppy" / "OTHER.STL") << "style";
        UpsFixture().externalStyle(0, "POP1", 255).writeTo(file(0));
        UpsFixture().externalStyle(5, "JAZZ", 255).song(7, "LIVE", 6).writeTo(file(1));
    }

    std::string file(std::size_t i) const {
        return (dir_ / ("gig" + std::to_string(i + 1) + ".ups")).string();
    }
    TsvCommand list() const { return {"list", {"--tsv"}, 0, false}; }
    TsvCommand check() const {
        return {"check",
                {"--tsv", "--all", "--drive", "Floppy=" + (dir_ / "floppy").string()},
                1,
                true};
    }

    CliRun run(const TsvCommand& command, std::size_t files,
               const std::vector<std::string>& options) const {
        std::vector<std::string> args{command.name};
        for (std::size_t i = 0; i < files; ++i) {
            args.push_back(file(i));
        }
        args.insert(args.end(), command.options.begin(), command.options.end());
        args.insert(args.end(), options.begin(), options.end());
        return runCli(args);
    }

    /// The lines `command` prints for file `i` alone, as it always has.
    std::vector<std::string> aloneLines(const TsvCommand& command, std::size_t i) const {
        const CliRun alone = runCli([&] {
            std::vector<std::string> args{command.name, file(i)};
            args.insert(args.end(), command.options.begin(), command.options.end());
            return args;
        }());
        EXPECT_EQ(alone.status, command.status) << alone.err;
        return linesOf(alone.out);
    }

    /// What `command` prints for the first `files` files, with or without
    /// the file column, built from each file's output alone.
    std::string expected(const TsvCommand& command, std::size_t files, bool fileColumn) const {
        std::string out;
        for (std::size_t i = 0; i < files; ++i) {
            std::vector<std::string> lines = aloneLines(command, i);
            if (command.header) {
                if (i == 0) {
                    out += (fileColumn ? "File\t" : "") + lines.front() + '\n';
                }
                lines.erase(lines.begin());
            }
            for (const std::string& line : lines) {
                out += (fileColumn ? file(i) + '\t' : "") + line + '\n';
            }
        }
        return out;
    }

    void expectColumns(const TsvCommand& command, const ColumnCase& c) const {
        const CliRun got = run(command, c.files, c.options);
        EXPECT_EQ(got.status, command.status) << got.err;
        EXPECT_EQ(got.out, expected(command, c.files, c.fileColumn));
        const std::vector<std::string> lines = linesOf(got.out);
        ASSERT_FALSE(lines.empty());
        const auto tabs = [](const std::string& line) {
            return std::count(line.begin(), line.end(), '\t');
        };
        for (const std::string& line : lines) {
            EXPECT_EQ(tabs(line), tabs(lines.front())) << "every row has the same columns";
        }
        EXPECT_EQ(lines.front().rfind(command.header ? "File\t" : file(0) + '\t', 0) == 0,
                  c.fileColumn)
            << lines.front();
    }

    TempDir dir_;
};

class FilenameColumnCases : public FilenameColumnTest,
                            public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(FilenameColumnCases, ListHasTheFileColumnAsAsked) {
    expectColumns(list(), GetParam());
}

TEST_P(FilenameColumnCases, CheckHasTheFileColumnAsAsked) {
    expectColumns(check(), GetParam());
}

const ColumnCase kColumnCases[] = {
    {"OneFile", 1, {}, false},
    {"TwoFiles", 2, {}, true},
    {"OneFileWithFilename", 1, {"-H"}, true},
    {"TwoFilesWithFilename", 2, {"--with-filename"}, true},
    {"OneFileNoFilename", 1, {"--no-filename"}, false},
    {"TwoFilesNoFilename", 2, {"--no-filename"}, false},
};

INSTANTIATE_TEST_SUITE_P(Shapes, FilenameColumnCases, ::testing::ValuesIn(kColumnCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FilenameColumnTest, TheTwoOptionsTogetherOrWithoutTsvAreAUsageError) {
    const struct {
        std::string command;
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {"list", {"list", file(0), "--tsv", "-H", "--no-filename"}, "--no-filename"},
        {"check",
         {"check", file(0), "--tsv", "--drive", "Floppy=/x", "--with-filename", "--no-filename"},
         "--no-filename"},
        {"list", {"list", file(0), "-H"}, "--tsv"},
        {"list", {"list", file(0), "--html", "--no-filename"}, "--tsv"},
        {"check", {"check", file(0), "--drive", "Floppy=/x", "-H"}, "--tsv"},
    };
    for (const auto& c : cases) {
        const CliRun got = runCli(c.args);
        EXPECT_EQ(got.status, 2) << c.command << ": " << got.err;
        EXPECT_EQ(got.out, "") << c.command;
        EXPECT_NE(got.err.find(c.named), std::string::npos) << c.command << ": " << got.err;
    }
}

} // namespace
} // namespace relinkor::testing
