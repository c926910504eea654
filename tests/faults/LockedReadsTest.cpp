// The commands that only read a UPS file, against another program that is
// changing it: each read waits for the change's lock, then reads the file as
// the whole change left it, or says that the file is busy once the wait is
// over; with relinks running all the while, no read sees one half done.

#include "core/edit/GlobalEdits.h"
#include "tests/faults/FaultSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/UpsFixture.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Every record with an external style on ID1: a relink writes all 192
/// style links, and the Disk Link Styles' links.
std::vector<std::uint8_t> everyStyleOnId1() {
    UpsFixture file;
    for (std::size_t r = 0; r < 192; ++r) {
        file.externalStyle(r, "STY" + std::to_string(r % 10), 1);
    }
    return file.bytes();
}

const std::vector<std::uint8_t> kBefore = everyStyleOnId1();
const std::vector<std::uint8_t> kAfter = edited(kBefore, GlobalEdit::styleRelink(3));
// and relinked back to ID1, the Disk Link Styles too
const std::vector<std::uint8_t> kBack = edited(kAfter, GlobalEdit::styleRelink(1));

/// The offsets a relink of kBefore to ID3 writes, in order.
std::vector<std::size_t> relinkedOffsets() {
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < kBefore.size(); ++at) {
        if (kBefore[at] != kAfter[at]) {
            offsets.push_back(at);
        }
    }
    return offsets;
}

/// A command that reads the file B; A is another UPS file, OUT a folder of
/// the test's own.
struct Reader {
    const char* name;
    std::vector<std::string> args; // "{A}", "{B}" and "{OUT}" stand for the paths
    int busyStatus;                // its exit status when B stays held
    bool textOutput;               // what it prints tells what it read
};

void PrintTo(const Reader& reader, std::ostream* os) {
    *os << reader.name;
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"Show", {"show", "{B}"}, 1, true},
        {"List", {"list", "{B}"}, 1, true},
        {"Check",
         {"check", "{B}", "--drive", "ID1={OUT}/drive", "--drive", "ID3={OUT}/drive"},
         1,
         true},
        {"Diff", {"diff", "{A}", "{B}"}, 2, true},
        {"TakeOverFrom",
         {"take-over", "{A}", "--from", "{B}", "--fields", "styles", "--dry-run"},
         1,
         true},
        {"Export", {"export", "{B}", "{OUT}/gig.xlsx"}, 1, false},
    };
    return all;
}

/// Another program's relink of a file, in a child process: it takes the
/// exclusive lock and writes the first half of the bytes, says so,
/// and writes the rest once told to, then lets go of the file.
class HalfDoneRelink {
public:
    explicit HalfDoneRelink(const fs::path& file) {
        int ready[2];
        int go[2];
        if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(go, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(go[1]);
            _exit(relinkInChild(file, ready[1], go[0]));
        }
        close(ready[1]);
        close(go[0]);
        go_ = go[1];
        char said = 0;
        held_ = read(ready[0], &said, 1) == 1 && said == 'L';
        close(ready[0]);
    }
    ~HalfDoneRelink() { finish(); }
    HalfDoneRelink(const HalfDoneRelink&) = delete;
    HalfDoneRelink& operator=(const HalfDoneRelink&) = delete;

    bool held() const { return held_; }

    /// Lets the relink write the rest and waits until it has let go.
    void finish() {
        if (go_ >= 0) {
            close(go_);
            go_ = -1;
        }
        if (pid_ > 0) {
            int status = 0;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
    }

private:
    static int relinkInChild(const fs::path& file, int ready, int go) {
        const int fd = open(file.c_str(), O_RDWR | O_CLOEXEC);
        struct flock request {};
        request.l_type = F_WRLCK;
        request.l_whence = SEEK_SET;
        if (fd < 0 || fcntl(fd, F_OFD_SETLK, &request) != 0) {
            return 1;
        }
        const std::vector<std::size_t> offsets = relinkedOffsets();
        const auto write = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i) {
                if (pwrite(fd, &kAfter[offsets[i]], 1, static_cast<off_t>(offsets[i])) != 1) {
                    return false;
                }
            }
            return true;
        };
        const std::size_t half = offsets.size() / 2;
        if (!write(0, half) || ::write(ready, "L", 1) != 1) {
            return 1;
        }
        char none = 0;
        while (read(go, &none, 1) > 0) {
        }
        return write(half, offsets.size()) ? 0 : 1; // the close lets go of the lock
    }

    pid_t pid_ = -1;
    int go_ = -1;
    bool held_ = false;
};

/// Whether process `pid` has `file` open and has not ended.
bool waitsWithOpen(pid_t pid, const fs::path& file) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    std::string state;
    stat >> field >> field >> state;
    if (state == "Z" || state.empty()) {
        return false;
    }
    std::error_code ec;
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (fs::directory_iterator it(fds, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        if (fs::read_symlink(it->path(), linkError) == file) {
            return true;
        }
    }
    return false;
}

/// Waits (at most 10 s) until relinkor-cli, as `pid`, waits with `file` open;
/// false when it ends first.
bool waitUntilWaiting(pid_t pid, const fs::path& file, const std::string& cli) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::error_code ec;
    while (std::chrono::steady_clock::now() < deadline) {
        const bool exec =
            fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec) == fs::canonical(cli);
        if (exec && waitsWithOpen(pid, file)) {
            return true;
        }
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == pid) {
            return false; // it ended without waiting (left for runProgram to collect)
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

/// A.ups and B.ups, both with every style on ID1, and a folder OUT with an
/// empty drive folder in it.
class ReadsOfAChangedFile : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cli) {
            GTEST_SKIP() << "relinkor-cli is not part of this build";
        }
        writeAllBytes(a, kBefore);
        writeAllBytes(b, kBefore);
        fs::create_directories(out / "drive");
    }

    std::vector<std::string> argsOf(const Reader& reader) const {
        std::vector<std::string> args;
        for (std::string arg : reader.args) {
            for (const auto& [mark, path] :
                 {std::pair<std::string, fs::path>{"{A}", a}, {"{B}", b}, {"{OUT}", out}}) {
                if (const auto at = arg.find(mark); at != std::string::npos) {
                    arg.replace(at, mark.size(), path.string());
                }
            }
            args.push_back(arg);
        }
        return args;
    }

    const std::optional<std::string> cli = cliProgram();
    TempDir dir;
    const fs::path a = fs::absolute(dir / "a.ups");
    const fs::path b = fs::absolute(dir / "b.ups");
    const fs::path out = fs::absolute(dir / "out");
};

class LockedReads : public ReadsOfAChangedFile, public ::testing::WithParamInterface<Reader> {};

TEST_P(LockedReads, WaitsForAChangeInProgressAndReadsWhatItLeft) {
    HalfDoneRelink relink(b);
    ASSERT_TRUE(relink.held());
    ProgramOptions options;
    bool waited = false;
    options.whileRunning = [&](pid_t pid) {
        // Nothing is made of what it read while the relink holds the file.
        waited = waitUntilWaiting(pid, b, *cli) && !fs::exists(out / "gig.xlsx");
        relink.finish();
    };

    const ProcessRun run = runProgram(*cli, argsOf(GetParam()), options);

    EXPECT_TRUE(waited) << "the read did not wait for the relink";
    ASSERT_EQ(readAllBytes(b), kAfter);
    const ProcessRun afterwards = runProgram(*cli, argsOf(GetParam()));
    EXPECT_EQ(run.status, afterwards.status) << run.err;
    EXPECT_EQ(run.err, afterwards.err);
    if (GetParam().textOutput) {
        EXPECT_EQ(run.out, afterwards.out) << "what was read is the relink half done";
    }
}

TEST_P(LockedReads, SaysTheFileIsBusyWhenTheChangeHoldsItForTheWholeWait) {
    HalfDoneRelink relink(b);
    ASSERT_TRUE(relink.held());

    const ProcessRun run = runProgram(*cli, argsOf(GetParam()));

    EXPECT_EQ(run.status, GetParam().busyStatus) << run.out;
    EXPECT_EQ(run.err, cliErrorLine(b, "The file is being changed by another program.") + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(out / "gig.xlsx"));
}

INSTANTIATE_TEST_SUITE_P(Readers, LockedReads, ::testing::ValuesIn(readers()),
                         [](const auto& row) { return std::string(row.param.name); });

/// Relinks of one file in a child process, to ID3 and back to ID1, one
/// after the other, until the test lets them stop.
class RelinksMeanwhile {
public:
    explicit RelinksMeanwhile(const fs::path& file) {
        int stop[2];
        if (pipe2(stop, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(stop[1]);
            fcntl(stop[0], F_SETFL, O_NONBLOCK);
            char none = 0;
            for (std::uint8_t code = 3; read(stop[0], &none, 1) < 0 && errno == EAGAIN;
                 code = code == 3 ? 1 : 3) {
                try {
                    applyEdit(file, GlobalEdit::styleRelink(code));
                } catch (...) {
                    _exit(1);
                }
                ++relinks_;
                // Edits one after another, as users make them, not one
                // lock taken over from the next without a moment between.
                std::this_thread::sleep_for(10ms);
            }
            _exit(relinks_ > 0 ? 0 : 1);
        }
        close(stop[0]);
        stop_ = stop[1];
    }
    ~RelinksMeanwhile() { stop(); }
    RelinksMeanwhile(const RelinksMeanwhile&) = delete;
    RelinksMeanwhile& operator=(const RelinksMeanwhile&) = delete;

    /// Stops the relinks after the one in progress; whether they all succeeded.
    bool stop() {
        if (stop_ >= 0) {
            close(stop_);
            stop_ = -1;
        }
        if (pid_ <= 0) {
            return succeeded_;
        }
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return succeeded_;
    }

private:
    pid_t pid_ = -1;
    int stop_ = -1;
    int relinks_ = 0;
    bool succeeded_ = false;
};

TEST_F(ReadsOfAChangedFile, NoReadSeesARelinkHalfDone) {
    // What each reader prints for the two files the relinks leave by turns.
    ASSERT_EQ(edited(kBack, GlobalEdit::styleRelink(3)), kAfter);
    std::vector<std::pair<std::string, std::string>> whole;
    for (const Reader& reader : readers()) {
        writeAllBytes(b, kBack);
        const std::string back = runProgram(*cli, argsOf(reader)).out;
        writeAllBytes(b, kAfter);
        whole.emplace_back(back, runProgram(*cli, argsOf(reader)).out);
    }
    writeAllBytes(b, kBack);

    RelinksMeanwhile relinks(b);
    constexpr int kRounds = 15;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < readers().size(); ++i) {
            const Reader& reader = readers()[i];
            const ProcessRun run = runProgram(*cli, argsOf(reader));
            ASSERT_EQ(run.err, "") << reader.name << ", round " << round;
            if (reader.textOutput) {
                ASSERT_TRUE(run.out == whole[i].first || run.out == whole[i].second)
                    << reader.name << " read a relink half done, round " << round << ":\n"
                    << run.out;
            }
        }
    }
    EXPECT_TRUE(relinks.stop());
}

} // namespace
} // namespace relinkor::testing
