/*
 * Runs the export against real files and checks both its result and its refusals. Each test works
 * in a temporary folder, exports one shared table, and then compares the folder's names and
 * contents with what they should be, so a leftover temporary file or a damaged target is noticed.
 * Failures are provoked with bad paths, small or read-only mounts and a file size limit, and the
 * message of the ExportError is checked. The guards that mount or limit must end before the folder
 * is removed, or before the results are examined.
 */
#include "export/WorkbookExport.h"

#include "core/format/UpsParser.h"
#include "export/WorkbookArchiveCheck.h"
#include "tests/export/ExportCases.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

/// The UPS file the table stands for; none of these tests writes near it.
const fs::path kUpsFile = "/nonexistent/cases.ups";

// Holds the cases of exportCases only, without the escape cases. It is parsed once, since these
// tests are about files rather than cell texts.
const UpsData& loadedTable() {
    static const UpsData data = [] {
        const auto fixture = testing::fixtureWith(testing::exportCases());
        return parseUpsData(fixture.bytes().data(), fixture.bytes().size(), "cases.ups");
    }();
    return data;
}

void writeText(const fs::path& path, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next call looks at it. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
    const auto bytes = testing::readAllBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Directory order is unspecified, hence the sort. Names that begin with a dot are listed too, so a
// hidden temporary file would make a comparison fail.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// Runs the export, which must fail, and gives its message.
std::string failedExportMessage(const fs::path& path) {
    // Only ExportError counts as a proper refusal; any other exception leaves this function and
    // fails the test.
    try {
        exportWorkbook(loadedTable(), path, kUpsFile);
    } catch (const ExportError& error) {
        return error.what();
    }
    // ADD_FAILURE does not stop the test, so the caller goes on with an empty message and its own
    // checks fail as well.
    ADD_FAILURE() << "exporting to " << path << " succeeded";
    return {};
}

TEST(WorkbookExportTest, WritesOneCompleteFileAtThePathAndNothingElse) {
    TempDir dir;
    exportWorkbook(loadedTable(), dir / "memories.xlsx", kUpsFile);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"memories.xlsx"});
    EXPECT_EQ(readText(dir / "memories.xlsx").substr(0, 2), "PK"); // a zip archive
}

TEST(WorkbookExportTest, ReplacesAnExistingFile) {
    TempDir dir;
    // This text does not start with "PK", so the check below can tell the new workbook from the
    // old content.
    writeText(dir / "memories.xlsx", "an older file");
    exportWorkbook(loadedTable(), dir / "memories.xlsx", kUpsFile);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"memories.xlsx"});
    EXPECT_EQ(readText(dir / "memories.xlsx").substr(0, 2), "PK");
}

TEST(WorkbookExportTest, AnEmptyNameIsRefusedAsNoNameGiven) {
    EXPECT_EQ(failedExportMessage(fs::path()),
              "No file name was given for the spreadsheet. Nothing was written.");
}

TEST(WorkbookArchiveCheckTest, FindsAWorkbookThatIsCutShortOrDamaged) {
    TempDir dir;
    exportWorkbook(loadedTable(), dir / "good.xlsx", kUpsFile);
    // The undamaged file has to pass first; otherwise the rejections below would prove nothing
    // about the damage.
    EXPECT_NO_THROW(requireCompleteWorkbook(dir / "good.xlsx", "good.xlsx"));

    const auto good = testing::readAllBytes(dir / "good.xlsx");
    // Each entry changes a copy of the good bytes in place. They range from one missing byte,
    // through damage that keeps the size, to an empty file.
    const std::pair<const char*, std::function<void(std::vector<std::uint8_t>&)>> faults[] = {
        {"one byte short", [](auto& bytes) { bytes.pop_back(); }},
        {"half of it", [](auto& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a byte of the sheet changed",
         [](auto& bytes) {
             // The first match is the name in the entry's local header, as a zip archive lists its
             // names again at the end. The name has 24 characters, so offset 100 lies 76 bytes
             // past it. Flipping bits with a nonzero mask is certain to change the byte.
             const std::string_view sheet = "xl/worksheets/sheet1.xml";
             const auto name = std::search(bytes.begin(), bytes.end(), sheet.begin(), sheet.end());
             ASSERT_NE(name, bytes.end());
             *(name + 100) ^= 0x55; // inside its packed data, well after the local header
         }},
        {"empty", [](auto& bytes) { bytes.clear(); }},
    };
    for (const auto& [name, damage] : faults) {
        // A fresh copy for every fault, so that the damage does not add up.
        auto bytes = good;
        damage(bytes);
        // The temporary stream closes here, so the check reads the whole file and not a part still
        // held in a buffer.
        std::ofstream(dir / "bad.xlsx", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        try {
            requireCompleteWorkbook(dir / "bad.xlsx", "bad.xlsx");
            ADD_FAILURE() << name << " passed the check";
        } catch (const ExportError& error) {
            EXPECT_EQ(error.id(), ErrorId::CannotWriteWorkbook) << name;
            // The expected text stops at the opening bracket: the detail after it depends on the
            // fault and is left open.
            EXPECT_EQ(std::string(error.what())
                          .rfind("Cannot write bad.xlsx: the workbook came out "
                                 "incomplete (",
                                 0),
                      0u)
                << error.what();
        }
    }
}

// The path is a function because the temporary folder exists only once the test runs. shownName
// and reason are parts that the message must contain, not the whole message.
struct BadTarget {
    const char* name;
    std::function<fs::path(const TempDir&)> path;
    const char* shownName;
    const char* reason;
};

void PrintTo(const BadTarget& target, std::ostream* out) {
    *out << target.name;
}

class BadTargetTest : public ::testing::TestWithParam<BadTarget> {};

TEST_P(BadTargetTest, IsRefusedWithItsNameAndReasonAndWritesNothing) {
    TempDir dir;
    fs::create_directory(dir / "folder.xlsx");
    writeText(dir / "notes.txt", "a file");
    // Opening a FIFO for writing blocks until there is a reader, so an export that tried to open
    // this one would hang instead of failing.
    ASSERT_EQ(::mkfifo((dir / "pipe.xlsx").c_str(), 0644), 0);
    const auto& target = GetParam();
    const std::string message = failedExportMessage(target.path(dir));
    EXPECT_EQ(message.rfind("Cannot write ", 0), 0u) << message;
    EXPECT_NE(message.find(target.shownName), std::string::npos) << message;
    EXPECT_NE(message.find(target.reason), std::string::npos) << message;
    // The three entries made above must be the only ones: nothing new beside them, and the FIFO
    // not replaced by a file.
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"folder.xlsx", "notes.txt", "pipe.xlsx"}));
    EXPECT_TRUE(fs::is_empty(dir / "folder.xlsx"));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BadTargetTest,
    ::testing::Values(
        BadTarget{"AFolder", [](const TempDir& d) { return d / "folder.xlsx"; }, "folder.xlsx",
                  "it is a folder, not a file"},
        BadTarget{"APathEndingInASeparator",
                  [](const TempDir& d) { return d.path() / "folder.xlsx" / ""; }, "folder.xlsx/",
                  "it is a folder, not a file"},
        BadTarget{"AMissingFolder", [](const TempDir& d) { return d / "missing" / "out.xlsx"; },
                  "out.xlsx", "does not exist"},
        BadTarget{"AFileAsFolder", [](const TempDir& d) { return d / "notes.txt" / "out.xlsx"; },
                  "out.xlsx", "notes.txt is not a folder"},
        BadTarget{"ADevice", [](const TempDir&) { return fs::path("/dev/null"); }, "null",
                  "not a regular file"},
        BadTarget{"AFifo", [](const TempDir& d) { return d / "pipe.xlsx"; }, "pipe.xlsx",
                  "not a regular file"},
        // whatever standard output leads on to, a regular file too
        BadTarget{"StandardOutput", [](const TempDir&) { return fs::path("/dev/stdout"); },
                  "stdout", "not a regular file"},
        BadTarget{"ANewNameInDev", [](const TempDir&) { return fs::path("/dev/table.xlsx"); },
                  "table.xlsx", "not a regular file"},
        BadTarget{"AProcessFile", [](const TempDir&) { return fs::path("/proc/self/fd/1"); }, "1",
                  "not a regular file"}),
    [](const auto& row) { return std::string(row.param.name); });

/// A small tmpfs mounted on a fresh folder for the test's lifetime; only
/// root can make one.
class ScratchMount {
public:
    // The folder is created first because a mount needs an existing place. A failed mount is only
    // recorded, and the caller must ask mounted() and skip the test.
    ScratchMount(const fs::path& at, const char* options, unsigned long flags) : at_(at) {
        fs::create_directory(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", flags, options) == 0;
    }
    // Unmounts only what was mounted. Declare the guard after the TempDir: it is then destroyed
    // first, and the folder can be removed once nothing is mounted in it.
    ~ScratchMount() {
        if (mounted_) {
            ::umount(at_.c_str());
        }
    }
    // A copy would unmount the same folder a second time.
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;
    bool mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

TEST(WorkbookExportTest, AReadOnlyFolderIsReportedAndLeftAlone) {
    TempDir dir;
    const fs::path folder = dir / "locked";
    if (::geteuid() == 0) {
        // root writes through permission bits: a read-only file system it is
        ScratchMount readOnly(folder, "size=64k", MS_RDONLY);
        if (!readOnly.mounted()) {
            GTEST_SKIP() << "running as root, and no read-only tmpfs could be mounted";
        }
        // The export runs while the mount is in place. The reason differs from the branch below: a
        // read-only file system here, denied permission there.
        const std::string message = failedExportMessage(folder / "out.xlsx");
        EXPECT_EQ(message, "Cannot write out.xlsx: Read-only file system.");
        EXPECT_TRUE(fs::is_empty(folder));
        return;
    }
    fs::create_directory(folder);
    // Without the write permission no file can be created in the folder, while it can still be
    // entered and listed.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string message = failedExportMessage(folder / "out.xlsx");
    // Restored before the checks, so that the folder is back to normal even if they fail and the
    // temporary folder can be cleaned up.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(message, "Cannot write out.xlsx: Permission denied.");
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(WorkbookExportTest, AFullDeviceKeepsTheOldFileAndLeavesNoTemporary) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "filling a device needs a small tmpfs, which only root can mount";
    }
    TempDir dir;
    const fs::path folder = dir / "small";
    // two pages: one for the old file, one left, and the workbook needs more
    ScratchMount small(folder, "size=8k", 0);
    if (!small.mounted()) {
        GTEST_SKIP() << "no tmpfs could be mounted";
    }
    writeText(folder / "out.xlsx", "the old file");
    const std::string message = failedExportMessage(folder / "out.xlsx");
    EXPECT_EQ(message, "Cannot write out.xlsx: No space left on device.");
    // The list holds just the old name, so a temporary file begun on the full device must have
    // been removed.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"out.xlsx"});
    EXPECT_TRUE(readText(folder / "out.xlsx") == "the old file");
}

/// Limits the size of every file the process writes, so that the write
/// that crosses it fails as on a full disk (EFBIG instead of a signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The signal has to be ignored before the limit applies, because its default action ends
        // the process. Once it is ignored, the write returns an error that the export can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Undone in the reverse order: the limit goes first, so at no moment is it in force with the
    // signal's default action restored.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler twice, the second time perhaps over newer
    // settings.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

TEST(WorkbookExportTest, AWriteThatFailsPartWayKeepsTheOldFileAndLeavesNoTemporary) {
    TempDir dir;
    exportWorkbook(loadedTable(), dir / "complete.xlsx", kUpsFile);
    // The size of a finished workbook sets the limits below. The file is then removed so that the
    // folder listing shows only out.xlsx.
    const auto completeSize = static_cast<rlim_t>(fs::file_size(dir / "complete.xlsx"));
    fs::remove(dir / "complete.xlsx");

    // The limits stop the write at the first byte, early on, half way and one byte before the end,
    // where a failure is easiest to miss.
    for (const rlim_t limit :
         {rlim_t{1}, rlim_t{100}, rlim_t{1000}, completeSize / 2, completeSize - 1}) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        // Must come before the limit is set: the text is 12 bytes long and would itself fail under
        // a limit of 1.
        writeText(dir / "out.xlsx", "the old file");
        std::string message;
        {
            // The inner block ends the limit before the results are examined, so that it cannot
            // affect anything the checks or the test report write. That is why message is declared
            // outside.
            FileSizeLimit sizeLimit(limit);
            ASSERT_TRUE(sizeLimit.active());
            message = failedExportMessage(dir / "out.xlsx");
        }
        // the system's reason where libxlsxwriter reports the failure, the
        // read-back's finding where it does not
        EXPECT_EQ(message.rfind("Cannot write out.xlsx: ", 0), 0u) << message;
        EXPECT_TRUE(message.find("File too large") != std::string::npos ||
                    message.find("came out incomplete") != std::string::npos)
            << message;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.xlsx"});
        EXPECT_TRUE(readText(dir / "out.xlsx") == "the old file");
    }
}

/// A slip in the spreadsheet's name must never cost the UPS file: the export
/// refuses the UPS file the table came from by whatever name it is reached,
/// and any other file that begins with the UPS signature.
struct UpsFileTarget {
    const char* name;
    /// Makes the target in `dir`, where the open UPS file is "gig.ups".
    std::function<fs::path(const fs::path& dir)> make;
    const char* message;
};

void PrintTo(const UpsFileTarget& target, std::ostream* out) {
    *out << target.name;
}

// Twelve characters long; the tests below use the whole of it, its first 11 characters, and the
// whole of it moved along by one.
const std::string kSignature = "USPrGMILHEAD";

const UpsFileTarget kUpsFileTargets[] = {
    {"TheOpenFile", [](const fs::path& dir) { return dir / "gig.ups"; },
     "gig.ups is the UPS file itself; give the spreadsheet another name. Nothing was written."},
    {"ItsPathSpelledAnotherWay",
     [](const fs::path& dir) { return dir / "." / ".." / dir.filename() / "gig.ups"; },
     "gig.ups is the UPS file itself; give the spreadsheet another name. Nothing was written."},
    {"ASymlinkToIt",
     [](const fs::path& dir) {
         // The target's own name gives nothing away, so the link has to be followed. The message
         // still shows sheet.xlsx, the name that was asked for.
         fs::create_symlink(dir / "gig.ups", dir / "sheet.xlsx");
         return dir / "sheet.xlsx";
     },
     "sheet.xlsx is the UPS file itself; give the spreadsheet another name. Nothing was "
     "written."},
    {"AHardLinkToIt",
     [](const fs::path& dir) {
         fs::create_directory(dir / "elsewhere");
         // A hard link has no target to follow and its resolved path differs from gig.ups, so
         // comparing paths is not enough to recognize it; the two names share only the underlying
         // file.
         fs::create_hard_link(dir / "gig.ups", dir / "elsewhere" / "sheet.xlsx");
         return dir / "elsewhere" / "sheet.xlsx";
     },
     "sheet.xlsx is the UPS file itself; give the spreadsheet another name. Nothing was "
     "written."},
    {"AnotherUpsFile",
     [](const fs::path& dir) {
         // A separate file with its own contents, so it is refused for how it begins and not for
         // being the open one; the message says "a UPS file" rather than "the UPS file itself".
         testing::UpsFixture().writeTo(dir / "backup.ups");
         return dir / "backup.ups";
     },
     "backup.ups is a UPS file; give the spreadsheet another name. Nothing was written."},
    {"AFileThatOnlyBeginsLikeOne",
     [](const fs::path& dir) {
         // The signature alone is enough to refuse a file, even if the rest of it is no UPS data.
         writeText(dir / "cut.xlsx", kSignature + " and nothing more");
         return dir / "cut.xlsx";
     },
     "cut.xlsx is a UPS file; give the spreadsheet another name. Nothing was written."},
};

class UpsFileTargetTest : public ::testing::TestWithParam<UpsFileTarget> {};

TEST_P(UpsFileTargetTest, IsRefusedAndNothingIsWritten) {
    TempDir dir;
    const fs::path ups = dir / "gig.ups";
    testing::UpsFixture().writeTo(ups);
    // Makes the target before the names and bytes are recorded, because it may add links, folders
    // or files of its own.
    const fs::path target = GetParam().make(dir.path());
    const auto names = namesIn(dir.path());
    const auto upsBytes = testing::readAllBytes(ups);
    const auto targetBytes = testing::readAllBytes(target);

    try {
        // Passes the real path of the open file, unlike the tests that use kUpsFile, since
        // recognizing it under another name depends on this argument.
        exportWorkbook(loadedTable(), target, ups);
        ADD_FAILURE() << "exporting over " << target << " succeeded";
    } catch (const ExportError& error) {
        // Compares the whole message, so the name shown and the reason given are both fixed.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
    EXPECT_EQ(namesIn(dir.path()), names);
    // Checked apart from the target, because a write through a link would change the UPS file and
    // a replaced link would leave it alone.
    EXPECT_TRUE(testing::readAllBytes(ups) == upsBytes);
    EXPECT_TRUE(testing::readAllBytes(target) == targetBytes);
}

INSTANTIATE_TEST_SUITE_P(Targets, UpsFileTargetTest, ::testing::ValuesIn(kUpsFileTargets),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WorkbookExportTest, ReplacesAFileThatDoesNotBeginWithTheSignature) {
    TempDir dir;
    testing::UpsFixture().writeTo(dir / "gig.ups");
    // Three near misses that must be replaced like any other file: an empty one, one that has 11
    // of the 12 signature characters, and one where the signature starts at the second character.
    for (const std::string& text : {std::string(), kSignature.substr(0, 11), "x" + kSignature}) {
        writeText(dir / "sheet.xlsx", text);
        // The open UPS file lies in the same folder, so being its neighbour must not be a reason
        // to refuse.
        exportWorkbook(loadedTable(), dir / "sheet.xlsx", dir / "gig.ups");
        EXPECT_EQ(readText(dir / "sheet.xlsx").substr(0, 2), "PK") << text;
    }
}

} // namespace
} // namespace relinkor
