// The replace-whole save of the workbook export and the style copier: the
// new file takes the permission bits of the file it replaces, and the folder
// is flushed to the device after the rename, so that a crash right after the
// save was reported cannot lose the new name. The flushes are seen through
// the recording file system.

#include "core/files/ReplaceFile.h"
#include "core/format/PerformanceTable.h"
#include "core/styles/StyleCopier.h"
#include "export/WorkbookExport.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

/// One way of saving over `target` in its folder.
struct Saver {
    const char* name;
    std::function<void(const fs::path& target)> save;
    bool writesReadOnly = true; // false: a file nobody may write is refused (the export)
};

void PrintTo(const Saver& saver, std::ostream* os) {
    *os << saver.name;
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

const Saver kSavers[] = {
    {"ReplaceFile",
     [](const fs::path& target) {
         replaceFile(target, [](const fs::path& temporary) { writeText(temporary, "new"); });
     }},
    {"WorkbookExport",
     [](const fs::path& target) {
         exportWorkbook(ExportTable{}, target, "/nonexistent/memories.ups");
     },
     false},
    {"StyleCopy",
     [](const fs::path& target) {
         const TempDir from;
         writeText(from / target.filename().string(), "style bytes");
         copyStyleFile(from.path(), target.parent_path(), target.filename().string());
     }},
};

class ReplaceSave : public ::testing::TestWithParam<Saver> {};

TEST_P(ReplaceSave, ReplacedFileKeepsItsPermissionBits) {
    for (const fs::perms mode :
         {fs::perms(0600), fs::perms(0640), fs::perms(0444), fs::perms(0755), fs::perms(0604)}) {
        if (mode == fs::perms(0444) && !GetParam().writesReadOnly) {
            continue;
        }
        TempDir dir;
        const fs::path target = dir / "SAVED.STL";
        writeText(target, "old");
        fs::permissions(target, mode);
        GetParam().save(target);
        EXPECT_NE(readAllBytes(target), std::vector<std::uint8_t>({'o', 'l', 'd'}));
        EXPECT_EQ(fs::status(target).permissions(), mode)
            << std::oct << static_cast<int>(mode) << " became "
            << static_cast<int>(fs::status(target).permissions());
    }
}

TEST_P(ReplaceSave, FolderIsFlushedAfterTheRename) {
    for (const bool replacing : {true, false}) {
        TempDir dir;
        const fs::path target = dir / "SAVED.STL";
        if (replacing) {
            writeText(target, "old");
        }
        RecordingFileSystem recorder;
        GetParam().save(target);
        const auto seen = recorder.calls();
        const std::size_t renamed = findCall(seen, [&](const FileCall& call) {
            return call.op == FileCall::Op::Rename && call.to == target;
        });
        ASSERT_LT(renamed, seen.size()) << "no rename onto " << target;
        const fs::path temporary = seen[renamed].path;
        EXPECT_EQ(temporary.parent_path(), dir.path()) << "made beside the target";
        const std::size_t fileSynced = findCall(seen, [&](const FileCall& call) {
            return call.op == FileCall::Op::Sync && call.path == temporary;
        });
        EXPECT_LT(fileSynced, renamed) << "the new file is flushed before the rename";
        const std::size_t folderSynced = findCall(
            seen,
            [&](const FileCall& call) {
                return call.op == FileCall::Op::SyncFolder && call.path == dir.path();
            },
            renamed);
        EXPECT_LT(folderSynced, seen.size()) << "the folder is flushed after the rename"
                                             << (replacing ? " over a file" : " of a new file");
    }
}

INSTANTIATE_TEST_SUITE_P(Savers, ReplaceSave, ::testing::ValuesIn(kSavers),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
