// The replace-whole save of the workbook export and the style copier: the
// new file takes the permission bits of the file it replaces, and the folder
// is flushed to the device after the rename, so that a crash right after the
// save was reported cannot lose the new name. The flushes are seen through
// fsync and rename of this test program, which stand in front of the C
// library's and pass every call on.

#include "core/files/ReplaceFile.h"
#include "core/format/PerformanceTable.h"
#include "core/styles/StyleCopier.h"
#include "export/WorkbookExport.h"
#include "tests/support/UpsFixture.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct FileCall {
    enum class Kind { SyncFile, SyncFolder, Rename } kind;
    dev_t device = 0;
    ino_t inode = 0;
    std::string to; // the new name of a rename
};

std::mutex callsMutex;
bool recording = false;
std::vector<FileCall> calls;

void record(FileCall call) {
    const std::lock_guard<std::mutex> lock(callsMutex);
    if (recording) {
        calls.push_back(std::move(call));
    }
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    struct stat seen {};
    if (fstat(fd, &seen) == 0) {
        record({S_ISDIR(seen.st_mode) ? FileCall::Kind::SyncFolder : FileCall::Kind::SyncFile,
                seen.st_dev,
                seen.st_ino,
                {}});
    }
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    record({FileCall::Kind::Rename, 0, 0, to});
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

/// One way of saving over `target` in its folder.
struct Saver {
    const char* name;
    std::function<void(const fs::path& target)> save;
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
     }},
    {"StyleCopy",
     [](const fs::path& target) {
         const TempDir from;
         writeText(from / target.filename().string(), "style bytes");
         copyStyleFile(from.path(), target.parent_path(), target.filename().string());
     }},
};

class ReplaceSave : public ::testing::TestWithParam<Saver> {
protected:
    void TearDown() override {
        const std::lock_guard<std::mutex> lock(callsMutex);
        recording = false;
        calls.clear();
    }
};

TEST_P(ReplaceSave, ReplacedFileKeepsItsPermissionBits) {
    for (const fs::perms mode :
         {fs::perms(0600), fs::perms(0640), fs::perms(0444), fs::perms(0755), fs::perms(0604)}) {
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
        {
            const std::lock_guard<std::mutex> lock(callsMutex);
            recording = true;
        }
        GetParam().save(target);
        std::vector<FileCall> seen;
        {
            const std::lock_guard<std::mutex> lock(callsMutex);
            recording = false;
            seen.swap(calls);
        }
        struct stat folder {};
        ASSERT_EQ(stat(dir.path().c_str(), &folder), 0);
        std::size_t renamed = seen.size();
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i].kind == FileCall::Kind::Rename && seen[i].to == target.string()) {
                renamed = i;
            }
        }
        ASSERT_LT(renamed, seen.size()) << "no rename onto " << target;
        bool fileSynced = false;
        for (std::size_t i = 0; i < renamed; ++i) {
            fileSynced = fileSynced || seen[i].kind == FileCall::Kind::SyncFile;
        }
        EXPECT_TRUE(fileSynced) << "the new file is flushed before the rename";
        bool folderSynced = false;
        for (std::size_t i = renamed + 1; i < seen.size(); ++i) {
            folderSynced =
                folderSynced || (seen[i].kind == FileCall::Kind::SyncFolder &&
                                 seen[i].device == folder.st_dev && seen[i].inode == folder.st_ino);
        }
        EXPECT_TRUE(folderSynced) << "the folder is flushed after the rename"
                                  << (replacing ? " over a file" : " of a new file");
    }
}

INSTANTIATE_TEST_SUITE_P(Savers, ReplaceSave, ::testing::ValuesIn(kSavers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace relinkor::testing
