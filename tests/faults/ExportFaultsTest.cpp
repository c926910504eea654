// The spreadsheet export onto paths that cannot take it, through the export
// and through relinkor-cli: a clear message naming the file and the reason,
// nothing left at the chosen path or beside it, an old file there kept
// whole, and the UPS file never touched.

#include "core/format/UpsFile.h"
#include "export/ExportTable.h"
#include "export/WorkbookExport.h"
#include "export/WorkbookStream.h"
#include "tests/faults/FaultSupport.h"
#include "tests/faults/FullDevice.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

// Lists one level, hidden names included, so a leftover whose name starts with a dot shows up as
// well. The set makes the comparison independent of the order in which the folder is read.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Keeps the UPS file outside out_, so whatever appears in out_ beyond what a test put there itself
// comes from the export.
class ExportFaults : public ::testing::Test {
protected:
    void SetUp() override {
        UpsFixture file;
        file.externalStyle(0, "POP1", 255).song(0, "SONG1", 5);
        file.writeTo(ups_);
        upsBefore_ = stateOf(ups_);
        fs::create_directory(out_);
    }

    /// Loads the UPS file and exports it to `target`: "ok" or the message.
    std::string exportTo(const fs::path& target, bool asOrdinaryUser = false) {
        // The return type is spelled out because the two returns differ, a literal and a
        // std::string. An exception other than ExportError is not turned into text and so cannot
        // pass for an expected refusal.
        auto work = [&]() -> std::string {
            try {
                exportWorkbook(loadUpsFile(ups_), target, ups_);
                return "ok";
            } catch (const ExportError& error) {
                return std::string("ExportError: ") + error.what();
            }
        };
        return asOrdinaryUser ? runAsOrdinaryUser(work) : work();
    }

    /// relinkor-cli export; checks that it failed and that its last line of
    /// standard error is the message (libxlsxwriter prints lines of its own
    /// before it when the zip file cannot be written).
    void expectCliFails(const fs::path& target, const std::string& message,
                        bool asOrdinaryUser = false, bool onlyLine = true) {
        // Returns without a skip, so the checks on the export itself still count when the program
        // was not built.
        const auto cli = cliProgram();
        if (!cli) {
            return;
        }
        const ProcessRun run =
            runProgram(*cli, {"export", ups_.string(), target.string()}, asOrdinaryUser);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // ASSERT and not EXPECT, because back() and size() - 2 below need text to work on. It
        // leaves this helper alone; the calling test goes on.
        ASSERT_FALSE(run.err.empty());
        ASSERT_EQ(run.err.back(), '\n');
        // Starts one character before the final newline to find the one that ends the previous
        // line. For "a\nbc\n", five characters, the search starts at 3 and finds 1, so the last
        // line is "bc\n". With a single line it finds nothing and the whole text is taken.
        const auto lineStart = run.err.rfind('\n', run.err.size() - 2);
        const std::string lastLine =
            run.err.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
        const std::string report = cliErrorLine(target, message);
        // Compares a prefix. A message passed with its "\n" therefore pins the whole line, one
        // without it just the beginning, which leaves room for a reason that is not fixed.
        EXPECT_EQ(lastLine.substr(0, report.size()), report) << run.err;
        if (onlyLine) {
            EXPECT_EQ(lineStart, std::string::npos) << "one line: " << run.err;
        }
    }

    TempDir dir_;
    fs::path ups_ = dir_ / "perf.ups";
    fs::path out_ = dir_ / "out";
    FileState upsBefore_;
};

TEST_F(ExportFaults, PathThatIsAFolderIsRefused) {
    const fs::path target = out_ / "sheet.xlsx";
    fs::create_directory(target);
    EXPECT_EQ(exportTo(target),
              "ExportError: Cannot write sheet.xlsx: it is a folder, not a file.");
    expectCliFails(target, "Cannot write the file: it is a folder, not a file.\n");
    // The folder must also still be empty: nothing may have been written into it in place of over
    // it.
    EXPECT_TRUE(fs::is_directory(target) && fs::is_empty(target));
    EXPECT_EQ(namesIn(out_), (std::set<std::string>{"sheet.xlsx"}));
    EXPECT_TRUE(stateOf(ups_) == upsBefore_);
}

TEST_F(ExportFaults, SpecialFileIsRefused) {
    const std::string reason = ": it is not a regular file (a device or other special file).";
    EXPECT_EQ(exportTo("/dev/full"), "ExportError: Cannot write full" + reason);
    expectCliFails("/dev/full", "Cannot write the file" + reason + "\n");
    EXPECT_TRUE(stateOf(ups_) == upsBefore_);
}

TEST_F(ExportFaults, ReadOnlyWorkbookIsRefusedAndLeftAsItWas) {
    const fs::path target = out_ / "sheet.xlsx";
    {
        std::ofstream old(target, std::ios::binary);
        old << "last week's sheet";
    }
    // Mode 0444 would not stop a rename over the file, which needs rights on the folder, nor would
    // it stop root. The refusal has to come from the export looking at the file itself, so this
    // test needs no ordinary user.
    fs::permissions(target, fs::perms(0444));
    // Taken after the permissions change, so it describes the read-only file that the export
    // meets.
    const FileState oldSheet = stateOf(target);
    const std::string reason =
        ": it is read-only (make it writable, or give the spreadsheet another name).";

    EXPECT_EQ(exportTo(target), "ExportError: Cannot write sheet.xlsx" + reason);
    expectCliFails(target, "Cannot write the file" + reason + "\n");
    EXPECT_TRUE(stateOf(target) == oldSheet);
    EXPECT_EQ(namesIn(out_), (std::set<std::string>{"sheet.xlsx"}));
}

TEST_F(ExportFaults, ReadOnlyFolderIsRefusedAndLeftEmpty) {
    std::string whyNot;
    if (!ordinaryUser(&whyNot)) {
        GTEST_SKIP() << whyNot;
    }
    handToOrdinaryUser(out_);
    // Read and enter for everyone, write for nobody (0555). The folder can be searched for the
    // target, but no new file can be made in it.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(out_, readOnly);
    const fs::path target = out_ / "sheet.xlsx";
    EXPECT_EQ(exportTo(target, true), "ExportError: Cannot write sheet.xlsx: Permission denied.");
    expectCliFails(target, "Cannot write the file: Permission denied.\n", true);
    EXPECT_TRUE(fs::is_empty(out_));
    EXPECT_TRUE(stateOf(ups_) == upsBefore_);

    // The same user exports once the folder may be written.
    fs::permissions(out_, fs::perms::owner_write, fs::perm_options::add);
    // Repeats the same call with one permission changed, which shows that the refusal above came
    // from the folder and not from the user or the UPS file.
    EXPECT_EQ(exportTo(target, true), "ok");
    EXPECT_EQ(namesIn(out_), (std::set<std::string>{"sheet.xlsx"}));
}

TEST_F(ExportFaults, FullDeviceKeepsTheOldFileWhole) {
    std::string whyNot;
    // The small device takes the place of out_, so the old sheet and any unfinished workbook share
    // its space. A null result means it could not be mounted, with the reason in whyNot.
    const auto device = FullDevice::mount(out_, 256 * 1024, whyNot);
    if (!device) {
        GTEST_SKIP() << whyNot;
    }
    const fs::path target = out_ / "sheet.xlsx";
    {
        std::ofstream old(target, std::ios::binary);
        old << "last week's sheet";
    }
    // Comes after the old sheet is written, as there would be no room for it later. The names are
    // listed after this step too, so anything that filling leaves in the folder is part of the
    // expected list.
    device->fill();
    const FileState oldSheet = stateOf(target);
    const auto before = namesIn(out_);

    const std::string outcome = exportTo(target);
    // The start and the reason are checked separately because the text between them is not fixed.
    EXPECT_EQ(outcome.rfind("ExportError: Cannot write sheet.xlsx: ", 0), 0u) << outcome;
    EXPECT_NE(outcome.find("No space left on device"), std::string::npos) << outcome;
    // One line: the library's own "[ERROR]" lines do not reach the user.
    expectCliFails(target, "Cannot write the file: ");
    EXPECT_TRUE(stateOf(target) == oldSheet);
    EXPECT_EQ(namesIn(out_), before) << "no unfinished workbook is left behind";
    EXPECT_TRUE(stateOf(ups_) == upsBefore_);
}

TEST_F(ExportFaults, CliRefusesToWriteOverAUpsFileByAnyName) {
    const auto cli = cliProgram();
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    // Two other names for the same file. Comparing path texts would miss both, and resolving
    // symbolic links would still miss the hard link.
    fs::create_symlink(ups_, out_ / "sheet.xlsx");
    fs::create_hard_link(ups_, out_ / "linked.xlsx");
    // A separate file with contents of its own, so it can be refused just for being a UPS file.
    // That is why its expected message lacks the word "itself".
    UpsFixture().writeTo(out_ / "backup.ups");
    const FileState backup = stateOf(out_ / "backup.ups");
    const std::pair<fs::path, std::string> targets[] = {
        {ups_, "The file is the UPS file itself"},
        {out_ / "sheet.xlsx", "The file is the UPS file itself"},
        {out_ / "linked.xlsx", "The file is the UPS file itself"},
        {out_ / "backup.ups", "The file is a UPS file"},
    };
    for (const auto& [target, what] : targets) {
        const ProcessRun run = runProgram(*cli, {"export", ups_.string(), target.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, cliErrorLine(target, what + "; give the spreadsheet another name. "
                                                       "Nothing was written.") +
                               "\n");
        EXPECT_EQ(run.out, "");
        // Checked after each target, so a failure points at the name that let the write through.
        EXPECT_TRUE(stateOf(ups_) == upsBefore_);
    }
    EXPECT_TRUE(stateOf(out_ / "backup.ups") == backup);
}

/// A fault of the file layer met while a workbook is made: to a file, or to a
/// stream through a temporary file of its own.
struct InjectedFault {
    // One row of the table below. op and error tell the hook what to fail and how, toStream picks
    // the export function, and message is the bare text of the exception, without the
    // "ExportError: " that exportTo puts in front.
    const char* name;
    bool toStream;
    FileCall::Op op;     // the call that fails, on a new file the export made
    std::errc error;     // what it fails with
    const char* message; // the export's message
};

void PrintTo(const InjectedFault& fault, std::ostream* out) {
    *out << fault.name;
}

// The write and folder faults must show the system's reason in the message. The read faults strike
// when the finished workbook is checked, and there the message speaks of an incomplete workbook
// and not of the I/O error.
const InjectedFault kInjectedFaults[] = {
    {"WorkbookRewriteCannotBeWritten", false, FileCall::Op::Write, std::errc::no_space_on_device,
     "Cannot write sheet.xlsx: No space left on device."},
    {"WorkbookCannotBeReadBack", false, FileCall::Op::Read, std::errc::io_error,
     "Cannot write sheet.xlsx: the workbook came out incomplete (the archive cannot be read "
     "back); the disk may be full."},
    {"StreamFolderCannotBeMade", true, FileCall::Op::CreateFolder, std::errc::no_space_on_device,
     "Cannot write standard output: no temporary folder could be made: No space left on "
     "device."},
    {"StreamWorkbookCannotBeReadBack", true, FileCall::Op::Read, std::errc::io_error,
     "Cannot write standard output: the workbook came out incomplete (the archive cannot be "
     "read back); the disk may be full."},
};

/// Points TMPDIR at `folder` while it lives.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const fs::path& folder) {
        // The value is copied before setenv runs, since the pointer from getenv may not survive
        // the change.
        if (const char* was = std::getenv("TMPDIR")) {
            previous_ = was;
        }
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderAt() {
        // An empty previous_ stands for a variable that was not set, so it is removed again and
        // not left behind as an empty one.
        if (previous_.empty()) {
            ::unsetenv("TMPDIR");
        } else {
            ::setenv("TMPDIR", previous_.c_str(), 1);
        }
    }
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

private:
    std::string previous_;
};

// ExportFaults already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ExportInjectedFaults : public ExportFaults,
                             public ::testing::WithParamInterface<InjectedFault> {};

TEST_P(ExportInjectedFaults, FailureIsReportedAndNothingIsLeftBehind) {
    const InjectedFault& fault = GetParam();
    const fs::path target = out_ / "sheet.xlsx";
    {
        std::ofstream old(target, std::ios::binary);
        old << "last week's sheet";
    }
    const FileState oldSheet = stateOf(target);
    const fs::path temporaries = dir_ / "tmp";
    fs::create_directory(temporaries);
    const TemporaryFolderAt temporaryFolder(temporaries);
    // Built before the hook is set, so loading the UPS file cannot meet the injected fault.
    const ExportTable table = buildExportTable(loadUpsFile(ups_));
    // Only the files the export makes fail: not the UPS file, not the old sheet.
    const auto ownFile = [&](const fs::path& path) {
        const std::string name = path.filename().string();
        // Matches an entry directly in the temporary folder, one a level deeper, such as a
        // workbook in a folder made there, and a file named ".relinkor-..." wherever it lies. The
        // old sheet.xlsx and perf.ups match none of the three.
        return path.parent_path() == temporaries ||
               path.parent_path().parent_path() == temporaries || name.rfind(".relinkor-", 0) == 0;
    };
    // Stays "ok" if the fault is never met or is swallowed, and the comparison with the expected
    // message then fails.
    std::string outcome = "ok";
    {
        RecordingFileSystem recorder;
        recorder.setHook([&](const FileCall& call) {
            // An empty error code lets the call go ahead; the listed error makes it fail. Each
            // matching call fails, not just the first, so trying again does not help the export.
            return call.op == fault.op && ownFile(call.path) ? std::make_error_code(fault.error)
                                                             : std::error_code();
        });
        try {
            if (fault.toStream) {
                std::ostringstream out;
                writeWorkbookTo(table, out);
            } else {
                exportWorkbook(table, target, ups_);
            }
        } catch (const ExportError& error) {
            outcome = error.what();
        }
    }
    // The checks from here on run after the recorder's block has ended. They are the same for both
    // routes: a stream export must leave the old sheet and its folder alone as well.
    EXPECT_EQ(outcome, fault.message);
    EXPECT_TRUE(stateOf(target) == oldSheet);
    EXPECT_EQ(namesIn(out_), (std::set<std::string>{"sheet.xlsx"}));
    EXPECT_TRUE(fs::is_empty(temporaries)) << "no temporary is left behind";
    EXPECT_TRUE(stateOf(ups_) == upsBefore_);
}

INSTANTIATE_TEST_SUITE_P(FileLayer, ExportInjectedFaults, ::testing::ValuesIn(kInjectedFaults),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
