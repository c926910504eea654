// The Performance Memories window against the load it shows: opening the
// window from the menu on a loaded file (goal: under 50 ms, painted), and
// following a new choice in the main window while it is open.

#include "tests/support/UpsFixture.h"
#include "tests/ui/support/ScriptedPlatformTools.h"
#include "ui/main/MainWindow.h"
#include "ui/memories/MemoriesWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using relinkor::testing::ScriptedPlatformTools;
using relinkor::testing::UpsFixture;
using relinkor::ui::MainWindow;
using relinkor::ui::MemoriesWindow;

constexpr double kOpenGoalMs = 50.0;
constexpr double kFilterGoalMs = 40.0;

/// Half the styles and songs on ZIP, the rest on ID3: both summaries mixed,
/// and every edit changes cells in both tabs.
const QString& benchFile() {
    static const QString path = [] {
        const auto p = std::filesystem::temp_directory_path() / "relinkor-window-bench.ups";
        UpsFixture fixture;
        for (std::size_t r = 0; r < 192; ++r) {
            const std::uint8_t code = r % 2 ? 5 : 3;
            fixture.externalStyle(r, "STYLE", code).song(r, "SONG", code);
        }
        fixture.writeTo(p);
        return QString::fromStdString(p.string());
    }();
    return path;
}

struct LoadedMainWindow {
    ScriptedPlatformTools platform; // no dialog ever shows: the file is opened by path
    MainWindow window{platform};
    LoadedMainWindow() {
        window.show();
        window.openPath(benchFile());
        QApplication::processEvents();
    }
    void openMemories() {
        window.findChild<QAction*>(QStringLiteral("OpenFrmMemories"))->trigger();
        QApplication::processEvents(); // shown and painted
    }
};

void BM_OpenFileInMainWindow(benchmark::State& state) {
    LoadedMainWindow main;
    for (auto _ : state) {
        main.window.openPath(benchFile());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenFileInMainWindow)->Unit(benchmark::kMillisecond);

void BM_OpenMemoriesWindow(benchmark::State& state) {
    LoadedMainWindow main;
    for (auto _ : state) {
        main.openMemories();
        state.PauseTiming();
        delete main.window.findChild<MemoriesWindow*>();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMemoriesWindow)->Unit(benchmark::kMillisecond);

void BM_MemoriesWindowFollowsATarget(benchmark::State& state) {
    LoadedMainWindow main;
    main.openMemories();
    const char* const targets[] = {"ID3", "ZIP"};
    int next = 0;
    for (auto _ : state) {
        main.window.findChild<QAbstractButton*>(QString::fromLatin1(targets[next]))->click();
        QApplication::processEvents();
        next = 1 - next;
    }
}
BENCHMARK(BM_MemoriesWindowFollowsATarget)->Unit(benchmark::kMillisecond);

/// A keystroke in the filter: every row of both tables searched again (case
/// and accents folded) and the table redrawn.
void BM_MemoriesFilterKeystroke(benchmark::State& state) {
    LoadedMainWindow main;
    main.openMemories();
    auto* filter = main.window.findChild<MemoriesWindow*>()->findChild<QLineEdit*>(
        QStringLiteral("memoriesFilter"));
    const QString texts[] = {QStringLiteral("styl"), QStringLiteral("id3")};
    int next = 0;
    for (auto _ : state) {
        filter->setText(texts[next]);
        QApplication::processEvents();
        next = 1 - next;
    }
}
BENCHMARK(BM_MemoriesFilterKeystroke)->Unit(benchmark::kMillisecond);

/// Prints, after the usual table, the opening and filtering times against
/// their goals.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.benchmark_name() == "BM_OpenMemoriesWindow") {
                openMs_ = run.GetAdjustedRealTime(); // in the benchmark's unit, ms
            }
            if (run.benchmark_name() == "BM_MemoriesFilterKeystroke") {
                filterMs_ = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (openMs_ >= 0) {
            std::printf(
                "\nPerformance Memories window opens in %.1f ms (goal: under %.0f ms): %s\n",
                openMs_, kOpenGoalMs, openMs_ < kOpenGoalMs ? "met" : "MISSED");
        }
        if (filterMs_ >= 0) {
            std::printf("A filter keystroke takes %.1f ms (goal: under %.0f ms, ratio %.2f): %s\n",
                        filterMs_, kFilterGoalMs, filterMs_ / kFilterGoalMs,
                        filterMs_ < kFilterGoalMs ? "met" : "MISSED");
        }
    }

private:
    double openMs_ = -1;
    double filterMs_ = -1;
};

/// The offscreen platform's notes on what it cannot do would bury the table.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith(QStringLiteral("This plugin does not support"))) {
        std::fprintf(stderr, "%s%s\n", type == QtDebugMsg ? "" : "warning: ", qPrintable(text));
    }
}

/// The windows keep settings (recent files, geometry) and the edits keep
/// backups; a run writes them into a folder of its own, never the user's.
class ThrowAwayHome {
public:
    ThrowAwayHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "relinkor-window-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("relinkor_window_bench: cannot make a folder for its settings");
            std::exit(1);
        }
        folder_ = pattern;
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            qputenv(name, QByteArray::fromStdString((folder_ / name).string()));
        }
    }
    ~ThrowAwayHome() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ThrowAwayHome(const ThrowAwayHome&) = delete;
    ThrowAwayHome& operator=(const ThrowAwayHome&) = delete;

private:
    std::filesystem::path folder_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const ThrowAwayHome home;
    qInstallMessageHandler(quietPlatformNotes);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
