// The library's questions on a library of 10,000 gigs (QuestionsLibrary.h),
// the database open and warm: each of uses, unused, find, copies and ready
// as the core answers it, and once more as a whole relinkor-cli process.
// Each is run 20 times after one run to warm up; the figures are min,
// median and max in milliseconds, and the slowest run against the goal of
// 50 ms (the Memories filter's keystroke goal).
//
// relinkor_library_questions_bench [--core-only] [--keep FOLDER]

#include "bench/QuestionsLibrary.h"
#include "bench/SpawnedRun.h"
#include "core/library/OnlineVolumes.h"
#include "core/library/Query.h"
#include "core/library/QuerySql.h"
#include "core/library/QuestionCopies.h"
#include "core/library/QuestionFind.h"
#include "core/library/QuestionReady.h"
#include "core/library/QuestionUnused.h"
#include "core/library/QuestionUses.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace relinkor;
using namespace relinkor::library;

// The goal is held against the slowest of the timed runs, not the median, so one slow run out of
// twenty is enough to miss it.
constexpr double kGoalMs = 50.0;
constexpr int kRuns = 20;

struct Figures {
    double min = 0;
    double median = 0;
    double max = 0;
};

// Runs the question once untimed, then kRuns times on the clock. The count handed back through
// `answers` comes from the untimed run; the timed runs' results are dropped. The whole call is
// measured, including the building and freeing of whatever the question returns.
Figures timed(const std::function<std::size_t()>& question, std::size_t& answers) {
    answers = question(); // warm
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        question();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
    }
    std::sort(ms.begin(), ms.end());
    // The lower of the two middle values when the count is even: with 20 runs the index is (20 -
    // 1) / 2 = 9, the tenth fastest. The vector must not be empty, which kRuns guarantees.
    return Figures{ms.front(), ms[(ms.size() - 1) / 2], ms.back()};
}

// Counted up by report() across both the core and the process questions; main reads it once for
// the closing line.
int missed = 0;

// Times one question and prints its line at once. With runs from 12 to 49.9 ms the goal is met; a
// single run of 50.0 ms misses it, as the comparison is strict.
void report(const std::string& name, const std::function<std::size_t()>& question) {
    std::size_t answers = 0;
    const Figures f = timed(question, answers);
    const bool met = f.max < kGoalMs;
    missed += met ? 0 : 1;
    std::printf("%-34s %8.2f %8.2f %8.2f   slowest %8.2f ms of goal %.0f: %-6s (%zu found)\n",
                name.c_str(), f.min, f.median, f.max, f.max, kGoalMs, met ? "met" : "MISSED",
                answers);
    // A long bench shows each line as soon as it is known, even when stdout is not a terminal.
    std::fflush(stdout);
}

// Asks the core directly on the one open connection. addQueryFunctions comes first, since the
// questions that follow run on that same connection. Each lambda returns a size, which becomes the
// number in the "found" column and shows that the question had something to find.
void askCore(Database& db, const OnlineVolumes& online, const bench::QuestionsLibrary& made) {
    addQueryFunctions(db);
    std::printf("\nThe core's answers (min median max, ms; %d runs):\n", kRuns);
    report("uses STYLE",
           [&] { return usesOf(db, online, bench::styleName(42), false).gigs.size(); });
    report("uses SONG --song",
           [&] { return usesOf(db, online, bench::songName(42), true).gigs.size(); });
    report("unused", [&] { return unusedFiles(db, online, std::nullopt).files.size(); });
    report("unused --drive ZIP", [&] { return unusedFiles(db, online, link::kZip).files.size(); });
    // The text is parsed once, when the lambda is made, so the timed part is findMemories alone.
    // The process figures further down include the parsing, as each process starts from the raw
    // text.
    const auto find = [&](const std::string& text) {
        return [&db, &online, query = parseQuery(text)] {
            return findMemories(db, online, query).memories.size();
        };
    };
    report("find st004 (a bare word)", find("st004"));
    report("find style:ST0042 (a field)", find("style:ST0042"));
    report("find style:ST0042 -gig:G01* (neg)", find("style:ST0042 -gig:G01*"));
    report("find song:SG004 -midi:ZIP (neg)", find("song:SG004 -midi:ZIP"));
    // Here the conversion of the found memories to gig paths is timed along with the search, and
    // the count is of paths, not memories.
    report("find ST0042 --paths", [&db, &online, query = parseQuery("ST0042")] {
        return gigPathsOf(findMemories(db, online, query)).paths.size();
    });
    report("copies FILE", [&] {
        const auto answer = copiesOf(db, online, made.copyGig, std::chrono::milliseconds(0));
        return answer.sameBytes.size() + answer.near.size();
    });
    // front() needs the answer to hold at least the one gig that was asked about. The number shown
    // is what that gig misses, whereas the question about all gigs counts gigs.
    report("ready GIG (one gig)",
           [&] { return readiness(db, online, {made.readyGig}).gigs.front().missing.size(); });
    report("ready (all gigs)", [&] { return readiness(db, online, {}).gigs.size(); });
}

// Times a process from its start to its collected output, so program start and the opening of the
// library are part of each figure. The "found" column holds the bytes written to standard output
// here, not a number of answers.
void askProcess(const bench::QuestionsLibrary& made) {
    std::printf("\nThe whole relinkor-cli process (min median max, ms; %d runs):\n", kRuns);
    const auto run = [](std::vector<std::string> args) {
        return [args = std::move(args)] {
            const auto done = bench::spawnedRun(RELINKOR_CLI, args);
            // Any status but 0 or 1 is reported on stderr, yet the run still counts in the
            // figures, so read stderr before trusting a fast result.
            if (done.status != 0 && done.status != 1) { // 1: nothing matched, not ready
                std::fprintf(stderr, "relinkor-cli exited %d: %s\n", done.status, done.err.c_str());
            }
            return done.out.size();
        };
    };
    report("library uses ST0042", run({"library", "uses", bench::styleName(42)}));
    report("library unused", run({"library", "unused"}));
    report("library find style:ST0042", run({"library", "find", "style:ST0042"}));
    report("library find ST0042 --paths", run({"library", "find", "ST0042", "--paths"}));
    report("library copies FILE", run({"library", "copies", made.copyGig.string()}));
    report("library ready GIG", run({"library", "ready", made.readyGig.string()}));
    report("library ready", run({"library", "ready"}));
}

// getloadavg returns how many samples it filled in; anything but the one asked for gives -1, which
// is then printed as the load.
double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

} // namespace

int main(int argc, char** argv) {
    // Line buffering must be set before the first output; it keeps lines in order with stderr when
    // both go to a file or pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool coreOnly = false;
    std::string keep;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--core-only") == 0) {
            // `--keep` takes the next argument as its folder, and the increment skips it. As the
            // last argument it has no folder and is ignored, as is any word not known here.
            coreOnly = true;
        } else if (std::strcmp(argv[a], "--keep") == 0 && a + 1 < argc) {
            keep = argv[++a];
        }
    }
    // Made even when `--keep` names another folder; it must live until the end of main, as the
    // library may lie in it.
    testing::TempDir temporary;
    const std::filesystem::path folder =
        keep.empty() ? temporary.path() : std::filesystem::path(keep);
    const auto start = std::chrono::steady_clock::now();
    const auto made = bench::makeQuestionsLibrary(folder);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("A library of %zu gigs (%zu contents), %zu drive files, made in %.1f s: %s\n",
                made.gigs, made.contents, made.driveFiles, took.count(), made.file.c_str());
    std::printf("Load average (1 min) before: %.2f on %ld cores\n", loadAverage(),
                sysconf(_SC_NPROCESSORS_ONLN));

    auto db = Database::open(made.file);
    auto online = OnlineVolumes::of(db);
    // A disk that the mount table does not show would count as not plugged in and change the
    // answers, so the volume is added by hand before any question is asked.
    if (!online.online(made.onlineVolume)) {
        std::printf("The mount table does not show the library's disk: taken as mounted.\n");
        online.add(made.onlineVolume, made.mountPoint);
    }
    askCore(db, online, made);
    if (!coreOnly) {
        // Set before the first process is started, so that the environment it can inherit already
        // points at this bench's folder instead of the user's data.
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        askProcess(made);
    }
    std::printf("\nLoad average (1 min) after: %.2f\n", loadAverage());
    // The temporary string behind c_str() lives until the end of the full expression, so printf
    // can still read it. Misses show only in this text and in the lines above; the exit status is
    // 0 either way.
    std::printf("%s\n", missed == 0 ? "Every question met the goal."
                                    : (std::to_string(missed) + " missed the goal.").c_str());
    return 0;
}
