// The drive check against its plain cost: listing the drive folders, which
// hold 10,000 files in all, as the file layer lists a folder (the names of
// its files), and loading the UPS file once. The check should
// stay within 1.5 times that.

#include "core/drives/DriveCheck.h"
#include "core/format/UpsFile.h"
#include "tests/support/UpsFixture.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace relinkor;

constexpr int kFolders = 8;
constexpr int kFilesPerFolder = 1250; // 10,000 files in all

struct Scene {
    fs::path root = fs::temp_directory_path() / "relinkor-drive-bench";
    fs::path ups = root / "gig.ups";
    DriveFolders folders;

    Scene() {
        fs::remove_all(root);
        for (int f = 0; f < kFolders; ++f) {
            const LinkCode target = kLinkTargets[static_cast<std::size_t>(f)].code;
            const fs::path folder = root / ("drive" + std::to_string(f));
            fs::create_directories(folder);
            for (int i = 0; i < kFilesPerFolder; ++i) {
                const std::string stem = "S" + std::to_string(i);
                std::ofstream(folder / (stem + (i % 2 == 0 ? ".STL" : ".MID"))) << stem;
            }
            folders.push_back(DriveFolder{target, folder});
        }
        testing::UpsFixture fixture;
        for (std::size_t r = 0; r < 192; ++r) {
            const LinkCode target = kLinkTargets[r % kLinkTargets.size()].code;
            fixture.externalStyle(r, "S" + std::to_string(r * 6), target)
                .song(r, "S" + std::to_string(r * 6 + 1), target);
        }
        fixture.writeTo(ups);
    }
    ~Scene() { fs::remove_all(root); }
};

const Scene& scene() {
    static const Scene made;
    return made;
}

void BM_ListDriveFoldersAndLoadOnce(benchmark::State& state) {
    const Scene& s = scene();
    for (auto _ : state) {
        for (const DriveFolder& folder : s.folders) {
            benchmark::DoNotOptimize(systemDriveFiles().readFolder(folder.folder));
        }
        benchmark::DoNotOptimize(loadUpsFile(s.ups));
    }
}
BENCHMARK(BM_ListDriveFoldersAndLoadOnce)->Unit(benchmark::kMillisecond);

void BM_LoadAndCheckDrives(benchmark::State& state) {
    const Scene& s = scene();
    for (auto _ : state) {
        const UpsData data = loadUpsFile(s.ups);
        benchmark::DoNotOptimize(checkDrives(data.table, s.folders));
    }
}
BENCHMARK(BM_LoadAndCheckDrives)->Unit(benchmark::kMillisecond);

} // namespace
