// The Library window on a library of 10,000 gigs (2,000 contents, each held
// by five files, 1,920,000 memories shown): a keystroke in the filter box,
// every tab filtered again and the tab in sight repainted (goal: under
// 50 ms), with the Gigs tab and with the Memories tab in sight.

#include "tests/support/LibraryRowsFixture.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/support/ScriptedPlatformTools.h"
#include "ui/library/LibraryWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using relinkor::testing::LibraryRowsFixture;
using relinkor::testing::ScriptedPlatformTools;
using relinkor::testing::UpsFixture;
using relinkor::ui::LibraryWindow;

// Used only by GoalReporter, which compares strictly: exactly 50 ms is a miss.
constexpr double kKeystrokeGoalMs = 50.0;
constexpr int kContents = 2000;
constexpr int kCopies = 5;

// Pads to five digits, so 42 with "S" gives S00042. The buffer holds 15 characters and snprintf
// cuts anything longer, so prefixes must stay short.
std::string numbered(const char* prefix, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%05d", prefix, number);
    return name;
}

/// Ten gig roots on two disks (one not plugged in), each content in five
/// files, ten external styles and a song a content, and a drive root.
LibraryRowsFixture& benchLibrary() {
    // Built on first use and shared by both benchmarks, outside their timed loops. It is never
    // deleted, so nothing of it is torn down while the program's statics are being destroyed.
    static LibraryRowsFixture* library = [] {
        auto* made = new LibraryRowsFixture;
        const auto online = made->volume("path:/media/gigs", "/media/gigs", 1000, "GIGS");
        const auto offline = made->volume("path:/media/stick", "/media/stick", 500, "STICK");
        std::vector<std::int64_t> roots;
        for (int root = 0; root < 10; ++root) {
            // Roots 0 to 7 lie on the plugged-in disk, 8 and 9 on the other. The gigs below repeat
            // the same split with `gig % 10 < 8`, and the two must change together.
            const bool plugged = root < 8;
            roots.push_back(made->root(plugged ? online : offline,
                                       (plugged ? "/media/gigs/set" : "/media/stick/set") +
                                           std::to_string(root),
                                       plugged ? "online" : "offline"));
        }
        const auto drive = made->driveRoot(online, "/media/gigs/zip", 5, "online");
        for (int c = 0; c < kContents; ++c) {
            UpsFixture file;
            // Style names wrap at 5000, so content 500 starts again at S00000 and each name is
            // used by four contents. Record 10, after these ten, takes the song.
            for (std::size_t r = 0; r < 10; ++r) {
                file.externalStyle(r, numbered("S", (c * 10 + static_cast<int>(r)) % 5000), 5);
            }
            file.song(10, numbered("M", c % 700), 5).performanceName(0, numbered("G", c));
            // Stored once; the five gig rows below all refer to it.
            const auto content = made->content(file);
            for (int copy = 0; copy < kCopies; ++copy) {
                // Content 3, copy 2 is gig 17 and goes to root 7. Contents with an even number
                // fill roots 0 to 4, those with an odd number roots 5 to 9, so every odd content
                // has two copies on the disk that is not plugged in.
                const int gig = c * kCopies + copy;
                const auto root = roots[static_cast<std::size_t>(gig % 10)];
                made->gig(root, numbered("gig", gig) + ".ups", content,
                          gig % 10 < 8 ? "present" : "offline");
            }
        }
        // Stops at 4000 of the 5000 style names, so S04000 to S04999 are linked by gigs but have
        // no file in the drive root.
        for (int style = 0; style < 4000; ++style) {
            made->driveFile(drive, numbered("S", style) + ".STL");
        }
        made->scan(900, 990);
        return made;
    }();
    return *library;
}

// The shared body of both benchmarks. The window is built, shown and switched to its tab before
// the loop, so only the filter change and its painting are timed.
void keystrokes(benchmark::State& state, LibraryWindow::Tab tab) {
    ScriptedPlatformTools platform;
    LibraryWindow window(platform, benchLibrary().db(), nullptr, nullptr, [] { return 1000; });
    window.resize(1366, 768);
    window.show();
    // Found by object name; renaming the widget in the window makes this a null pointer. The same
    // goes for the filter box below.
    window.findChild<QTabWidget*>(QStringLiteral("tabLibrary"))->setCurrentIndex(tab);
    // Lets the first showing and layout finish, so the first timed keystroke does not pay for
    // them.
    QApplication::processEvents();
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("txtLibraryFilter"));
    // The texts differ by one character, as if it were typed and then deleted. They must differ:
    // QLineEdit sends no change signal when it is given the text it already holds.
    const QString texts[] = {QStringLiteral("s0012"), QStringLiteral("s001")};
    int next = 0;
    for (auto _ : state) {
        filter->setText(texts[next]);
        // repaint() paints before it returns, while update() would leave the painting to the event
        // loop. The events handled next are what the change queued, and they belong to the
        // keystroke too.
        window.repaint(); // painted, not only scheduled
        QApplication::processEvents();
        next = 1 - next;
    }
}

void BM_LibraryFilterKeystrokeGigs(benchmark::State& state) {
    keystrokes(state, LibraryWindow::GigsTab);
}
BENCHMARK(BM_LibraryFilterKeystrokeGigs)->Unit(benchmark::kMillisecond);

void BM_LibraryFilterKeystrokeMemories(benchmark::State& state) {
    keystrokes(state, LibraryWindow::MemoriesTab);
}
BENCHMARK(BM_LibraryFilterKeystrokeMemories)->Unit(benchmark::kMillisecond);

/// Prints, after the usual table, each keystroke's time against the goal.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    // Prints the usual table through the base class and only collects the goal lines, since this
    // is called while benchmarks are still to come.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Given in the time unit the benchmark was registered with. Both use kMillisecond; one
            // registered without it would be compared with the goal in the wrong unit.
            const double ms = run.GetAdjustedRealTime();
            lines_ += run.benchmark_name() + ": " + std::to_string(ms) + " ms (goal: under " +
                      std::to_string(static_cast<int>(kKeystrokeGoalMs)) + " ms, ratio " +
                      std::to_string(ms / kKeystrokeGoalMs) +
                      "): " + (ms < kKeystrokeGoalMs ? "met" : "MISSED") + "\n";
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%s", lines_.c_str());
    }

private:
    std::string lines_;
};

/// The window keeps its geometry and tab; a run keeps them in a folder of
/// its own, never the user's.
class ThrowAwayHome {
public:
    ThrowAwayHome() {
        // mkdtemp replaces the six X's inside this string, so the folder's real name is known only
        // after the call, and `folder_` is set from it then.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "relinkor-library-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("relinkor_library_window_bench: cannot make a folder for its settings");
            std::exit(1);
        }
        folder_ = pattern;
        // Qt reads these when it looks up its standard folders, so they must be set before the
        // application and the window exist.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            qputenv(name, QByteArray::fromStdString((folder_ / name).string()));
        }
    }
    ~ThrowAwayHome() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would delete the folder while the first object still needs it.
    ThrowAwayHome(const ThrowAwayHome&) = delete;
    ThrowAwayHome& operator=(const ThrowAwayHome&) = delete;

private:
    std::filesystem::path folder_;
};

// Drops one message by its opening words and passes on everything else, with "warning: " before
// all but debug messages.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith(QStringLiteral("This plugin does not support"))) {
        std::fprintf(stderr, "%s%s\n", type == QtDebugMsg ? "" : "warning: ", qPrintable(text));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Only a default: a platform chosen by the caller stays. It must be set before QApplication,
    // which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Declared before `app` so that it is destroyed after it: the application is gone before its
    // settings folder is deleted.
    const ThrowAwayHome home;
    // Installed before the application so that messages from its start are filtered as well.
    qInstallMessageHandler(quietPlatformNotes);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
