// Loading and editing a UPS file, each against the plain cost of the file
// access it needs: reading the file into memory, and reading plus writing it.

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsFile.h"
#include "core/history/EditHistory.h"
#include "tests/support/UpsFixture.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using relinkor::testing::UpsFixture;

const std::filesystem::path& benchFile() {
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / "relinkor-bench.ups";
        UpsFixture fixture;
        for (std::size_t r = 0; r < 192; r += 2) {
            fixture.externalStyle(r, "STYLE", 5).song(r, "SONG", 5);
        }
        fixture.writeTo(p);
        return p;
    }();
    return path;
}

std::vector<unsigned char> readWhole(const std::filesystem::path& path) {
    std::vector<unsigned char> bytes(89469);
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    return bytes;
}

void BM_ReadFileBaseline(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readWhole(benchFile()));
    }
}
BENCHMARK(BM_ReadFileBaseline);

void BM_LoadUpsFile(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(relinkor::loadUpsFile(benchFile()));
    }
}
BENCHMARK(BM_LoadUpsFile);

// Read the file, write back the same 192 runs of 4 bytes the equalizer edit
// writes, one pwrite a run, and flush the file.
void BM_ReadWriteBaseline(benchmark::State& state) {
    for (auto _ : state) {
        const int f = ::open(benchFile().c_str(), O_RDWR);
        std::vector<unsigned char> bytes(89469);
        benchmark::DoNotOptimize(::pread(f, bytes.data(), bytes.size(), 0));
        for (std::size_t r = 0; r < 192; ++r) {
            const std::size_t offset = 2097 + 456 * r;
            benchmark::DoNotOptimize(
                ::pwrite(f, bytes.data() + offset, 4, static_cast<off_t>(offset)));
        }
        ::fsync(f);
        ::close(f);
    }
}
BENCHMARK(BM_ReadWriteBaseline);

void BM_EqualizerEdit(benchmark::State& state) {
    const auto edit = relinkor::GlobalEdit::equalizer(relinkor::defaultEqualizerPositions());
    for (auto _ : state) {
        benchmark::DoNotOptimize(relinkor::applyEdit(benchFile(), edit).report);
    }
}
BENCHMARK(BM_EqualizerEdit);

void BM_StyleRelink(benchmark::State& state) {
    const auto edit = relinkor::GlobalEdit::styleRelink(5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(relinkor::applyEdit(benchFile(), edit).report);
    }
}
BENCHMARK(BM_StyleRelink);

void BM_MidiRelink(benchmark::State& state) {
    const auto edit = relinkor::GlobalEdit::midiRelink(5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(relinkor::applyEdit(benchFile(), edit).report);
    }
}
BENCHMARK(BM_MidiRelink);

// A style relink as the front ends run it: the whole file saved (written,
// synced, renamed) into a backup store first, then undone as the window's
// Undo does. The store is emptied between iterations, so that every
// iteration finds the same store (BackedUpEditBench.cpp times it after long
// histories).
void BM_StyleRelinkBackedUpAndUndone(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "relinkor-bench-backups";
    std::filesystem::remove_all(root);
    const relinkor::BackupStore store(root);
    relinkor::EditOptions options;
    options.backups = &store;
    for (auto _ : state) {
        const auto outcome =
            relinkor::applyEdit(benchFile(), relinkor::GlobalEdit::styleRelink(1), options);
        benchmark::DoNotOptimize(
            relinkor::undoChanges(benchFile(), outcome.change.changes, options));
        state.PauseTiming();
        std::filesystem::remove_all(root);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_StyleRelinkBackedUpAndUndone);

// Prints, after the usual table, each operation's time against its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> pairs[] = {
            {"BM_LoadUpsFile", "BM_ReadFileBaseline"},
            {"BM_EqualizerEdit", "BM_ReadWriteBaseline"},
            {"BM_StyleRelink", "BM_ReadWriteBaseline"},
            {"BM_MidiRelink", "BM_ReadWriteBaseline"},
            {"BM_StyleRelinkBackedUpAndUndone", "BM_ReadWriteBaseline"}};
        std::printf("\n%-32s %-22s %s\n", "operation", "baseline", "ratio");
        for (const auto& [operation, baseline] : pairs) {
            if (times_.count(operation) && times_.count(baseline) && times_[baseline] > 0) {
                std::printf("%-32s %-22s %.2f\n", operation, baseline,
                            times_[operation] / times_[baseline]);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
