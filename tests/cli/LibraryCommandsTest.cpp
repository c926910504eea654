// The library's commands as a user runs them: add, scan, status, volumes,
// forget and remove, in text and in JSON, with their exit statuses.

#include "tests/cli/CliRunner.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>

namespace fs = std::filesystem;
using namespace relinkor::testing;

namespace {

// A library of its own, with a configuration folder of its own: the drive
// folders' list there is the library's drive roots, so a list another test
// writes meanwhile must not become roots of this one.
struct LibraryHome {
    // The members are destroyed in reverse order after the destructor's body has run, so
    // XDG_CONFIG_HOME is put back while the temporary folder still exists.
    ScopedDataHome data;
    TempDir dir;
    // Built from `dir`, so it must stay declared below it: members are initialised in the order of
    // their declaration.
    fs::path gigs = dir / "gigs";
    // The value XDG_CONFIG_HOME had before. It stays empty when the variable was not set at all,
    // which the destructor tells apart from a variable set to an empty text.
    std::optional<std::string> config;

    LibraryHome() {
        // The old value is copied into a string before setenv, because the pointer getenv returns
        // may no longer hold it once the variable changes.
        if (const char* value = std::getenv("XDG_CONFIG_HOME")) {
            config = value;
        }
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        fs::create_directories(gigs);
        // Two gigs, one of them in a subfolder, so the "2 files" the tests expect also show that a
        // scan goes down into folders.
        write("a.ups", "A");
        write("sub/b.ups", "B");
    }
    // Unsets the variable rather than emptying it when there was none, so that later tests in this
    // process find the environment as it was.
    ~LibraryHome() {
        if (config) {
            ::setenv("XDG_CONFIG_HOME", config->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
    }
    // A copy would run the destructor too and put the variable back while the other home is still
    // in use.
    LibraryHome(const LibraryHome&) = delete;
    LibraryHome& operator=(const LibraryHome&) = delete;

    // `name` may lead through subfolders, which are made here. A fresh fixture is used each time,
    // so the files differ only by the text given as performance name 0.
    void write(const std::string& name, std::string_view perf) {
        fs::create_directories((gigs / name).parent_path());
        UpsFixture fixture;
        fixture.performanceName(0, perf);
        fixture.writeTo(gigs / name);
        // The time lies an hour back, clear of the moment of the scan. The second scan of the text
        // test relies on an unchanged gig not being read again.
        fs::last_write_time(gigs / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
};

// An empty `part` is found in any text, so a check with one proves nothing.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

// The steps share one library and each expects what the one before it left, so they cannot be
// reordered or taken out singly.
TEST(LibraryCommands, AddScanStatusAndForgetInText) {
    LibraryHome home;
    const auto added = runCli({"library", "add", home.gigs.string()});
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "added\t" + home.gigs.string() + "\n");
    // Adding the same folder twice is no second root, only another word on the line.
    EXPECT_EQ(runCli({"library", "add", home.gigs.string()}).out,
              "already there\t" + home.gigs.string() + "\n");

    const auto scanned = runCli({"library", "scan"});
    EXPECT_EQ(scanned.status, 0) << scanned.err;
    // The counts on a scan's line are the files found, the files read, and then what changed: both
    // gigs are new, so both became present.
    EXPECT_EQ(scanned.out, home.gigs.string() + "\tcomplete\t2 files\t2 read\t2 present\n");
    EXPECT_EQ(scanned.err, ""); // no progress line where standard error is no terminal

    // The deleted gig stays in the library as missing. The scan finds 1 file, reads 0 because
    // a.ups has not changed, and names only the 1 that became missing.
    fs::remove(home.gigs / "sub/b.ups");
    EXPECT_EQ(runCli({"library", "scan"}).out,
              home.gigs.string() + "\tcomplete\t1 files\t0 read\t1 missing\n");
    const auto status = runCli({"library", "status"});
    // Here the counts are of the files' states, not of changes, so a.ups appears again as "1
    // present" beside the missing one.
    EXPECT_TRUE(contains(status.out,
                         home.gigs.string() + "\tgigs\tonline\tcomplete\t1 missing\t1 present\n"))
        << status.out;
    // The last scan as a local date and time, to the second.
    EXPECT_TRUE(std::regex_search(
        status.out,
        std::regex("\nlast scan\t\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d\n$")))
        << status.out;

    // The dry run must leave the record alone: the real command after it still finds the same 1
    // file.
    EXPECT_EQ(runCli({"library", "forget", "--missing", "--dry-run"}).out,
              "would forget\t1 files\t0 roots\n");
    EXPECT_EQ(runCli({"library", "forget", "--missing"}).out, "forgot\t1 files\t0 roots\n");
    // With nothing missing left to forget, the command ends with 1.
    EXPECT_EQ(runCli({"library", "forget", "--missing"}).status, 1);
    // A gig can be forgotten by its path while its file is still on the disk. The root stays, as
    // "0 roots" says, so the removal below still finds it.
    EXPECT_EQ(runCli({"library", "forget", (home.gigs / "a.ups").string()}).out,
              "forgot\t1 files\t0 roots\n");

    EXPECT_EQ(runCli({"library", "remove", home.gigs.string()}).out,
              "removed\t" + home.gigs.string() + "\n");
    EXPECT_EQ(runCli({"library", "remove", home.gigs.string()}).status, 1);
}

// The parts looked for include spacing and the order of keys, so a change of JSON layout fails
// here as well. The ten digits asked of the last scan fit the seconds from 2001 to 2286.
TEST(LibraryCommands, ScanStatusAndVolumesInJson) {
    LibraryHome home;
    runCli({"library", "add", home.gigs.string()});
    const auto scanned = runCli({"library", "scan", "--json"});
    EXPECT_EQ(scanned.status, 0) << scanned.err;
    // The comma after the 2 means that counts of other states follow; they are left open here.
    EXPECT_TRUE(contains(scanned.out, "\"walk\": \"complete\", \"files\": 2, \"read\": 2, "
                                      "\"became\": {\"present\": 2,"))
        << scanned.out;
    const auto status = runCli({"library", "status", "--json", "--check"});
    EXPECT_EQ(status.status, 0) << status.err;
    EXPECT_TRUE(contains(status.out, "\"online\": true, \"complete\": true, \"files\": "
                                     "{\"present\": 2,"))
        << status.out;
    // The last scan in seconds since 1970.
    EXPECT_TRUE(std::regex_search(status.out, std::regex("\"last_scan\": [0-9]{10}\\}")))
        << status.out;
    const auto volumes = runCli({"library", "volumes", "--json"});
    // The disk is the test machine's own: whichever identity it offers, it
    // is said, and the disk is online.
    EXPECT_TRUE(contains(volumes.out, "\"identity\": \"")) << volumes.out;
    EXPECT_TRUE(contains(volumes.out, "\"online\": true")) << volumes.out;
}

// Status 1 is for a proper request that could not be done, 2 for a command line that makes no
// usable request.
TEST(LibraryCommands, FailuresAndMistakesHaveTheirStatus) {
    LibraryHome home;
    const auto notFolder = runCli({"library", "add", (home.gigs / "a.ups").string()});
    EXPECT_EQ(notFolder.status, 1);
    // The line names the path; the sentence does not name it again.
    EXPECT_EQ(notFolder.err, "relinkor-cli: " + (home.gigs / "a.ups").string() +
                                 ": The file is not a folder, so it cannot be added to the "
                                 "library.\n");
    // In turn: no subcommand, a forget that does not say what, two ways of choosing at once, and a
    // drive name that is not known.
    EXPECT_EQ(runCli({"library"}).status, 2);
    EXPECT_EQ(runCli({"library", "forget"}).status, 2);
    EXPECT_EQ(runCli({"library", "forget", "--missing", "--volume", "1"}).status, 2);
    EXPECT_EQ(runCli({"library", "add", "--drive", "NoSuch", home.gigs.string()}).status, 2);
}

TEST(LibraryCommands, AddDriveWritesTheDriveFoldersList) {
    LibraryHome home;
    // The folder lies beside the gigs, not within them, so the two roots do not overlap.
    const fs::path zip = home.dir / "zip";
    fs::create_directories(zip);
    const auto added = runCli({"library", "add", "--drive", "ZIP", zip.string()});
    EXPECT_EQ(added.status, 0) << added.err;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An assertion that ends the test, since a path cannot be built from a null pointer.
    ASSERT_NE(config, nullptr);
    const auto list = readAllBytes(fs::path(config) / "relinkor/drives");
    EXPECT_TRUE(contains(std::string(list.begin(), list.end()), "ZIP=" + zip.string()));
    runCli({"library", "remove", zip.string()});
}

namespace {

/// The disk of the scanned tree as `library volumes` lists it: its number and its key.
struct ListedDisk {
    // Kept as text, because it goes back onto the command line as it was printed.
    std::string number;
    std::string key;
};

// Reads just the first line, so it counts on the scanned tree lying on a single disk. Without
// output both fields come back empty.
ListedDisk onlyDisk() {
    const auto listed = runCli({"library", "volumes"}).out;
    // For "3\tabc\tonline" the tabs are at 1 and 5, so the number is "3" and the key the 5 - 1 - 1
    // = 3 characters from position 2, "abc".
    const auto tab = listed.find('\t');
    const auto next = listed.find('\t', tab + 1);
    return {listed.substr(0, tab), listed.substr(tab + 1, next - tab - 1)};
}

struct NameCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters
    // and digits.
    const char* name;
    const char* id;    // "{number}", "{key}" or itself
    const char* given; // the NAME after "ID="
    int status;
    // Read only where `status` is 0. After a refusal the test expects the earlier name instead.
    const char* shown; // the name volumes and status then show; "" for none
};

// GoogleTest finds this function through the row's namespace and prints the row by its name
// instead of its bytes.
void PrintTo(const NameCase& row, std::ostream* out) {
    *out << row.name;
}

class LibraryDiskNames : public ::testing::TestWithParam<NameCase> {};

// The number and key are known only once the tree is scanned, so the rows carry marks for them. A
// mark must be the whole text; "999" and "" pass through unchanged.
std::string filledIn(const std::string& id, const ListedDisk& disk) {
    return id == "{number}" ? disk.number : id == "{key}" ? disk.key : id;
}

} // namespace

TEST_P(LibraryDiskNames, NameDisksByNumberOrKey) {
    const NameCase& row = GetParam();
    LibraryHome home;
    runCli({"library", "add", home.gigs.string()});
    runCli({"library", "scan"});
    const ListedDisk disk = onlyDisk();
    // Without a key the "{key}" row would turn into a command with no disk in it, and fail for the
    // wrong reason.
    ASSERT_FALSE(disk.key.empty());
    // A name given before is replaced, or taken away by an empty one.
    EXPECT_EQ(runCli({"library", "volumes", "--name", disk.number + "=Old name"}).status, 0);

    // The ByKey name has an equals sign of its own: the argument ends in "=Backup = ZIP 2", and
    // all after the first sign of that must come back as the name.
    const auto named =
        runCli({"library", "volumes", "--name", filledIn(row.id, disk) + "=" + row.given});
    EXPECT_EQ(named.status, row.status) << named.err;
    // A refused command must change nothing, so the name given before it must still be there.
    const std::string shown = row.status == 0 ? row.shown : "Old name";

    const auto listed = runCli({"library", "volumes"}).out;
    const auto status = runCli({"library", "status"}).out;
    const auto json = runCli({"library", "volumes", "--json"}).out;
    const auto statusJson = runCli({"library", "status", "--json"}).out;
    // Without a name the text leaves the column out altogether, and the JSON says null, not an
    // empty string.
    if (shown.empty()) {
        EXPECT_TRUE(contains(listed, "\tonline\n")) << listed;
        EXPECT_FALSE(contains(status, "\tdisk ")) << status;
        EXPECT_TRUE(contains(json, "\"volume_name\": null")) << json;
        EXPECT_TRUE(contains(statusJson, "\"volume_name\": null")) << statusJson;
    } else {
        EXPECT_TRUE(contains(listed, "\tonline\t" + shown + "\n")) << listed;
        EXPECT_TRUE(contains(status, "\tdisk " + shown + "\n")) << status;
        EXPECT_TRUE(contains(json, "\"volume_name\": \"" + shown + "\"")) << json;
        EXPECT_TRUE(contains(statusJson, "\"volume_name\": \"" + shown + "\"")) << statusJson;
    }
}

// UnknownDisk counts on a new library not having a disk 999. NoId sends "=Gig stick", with nothing
// before the sign.
INSTANTIATE_TEST_SUITE_P(
    Rows, LibraryDiskNames,
    ::testing::Values(NameCase{"ByNumber", "{number}", "Gig stick", 0, "Gig stick"},
                      NameCase{"ByKey", "{key}", "Backup = ZIP 2", 0, "Backup = ZIP 2"},
                      NameCase{"EmptyNameTakesItAway", "{number}", "", 0, ""},
                      NameCase{"UnknownDisk", "999", "Gig stick", 2, ""},
                      NameCase{"NoId", "", "Gig stick", 2, ""}),
    [](const ::testing::TestParamInfo<NameCase>& row) { return std::string(row.param.name); });

namespace {

/// Whether `output` is what the schema's definition `definition` describes.
void expectValid(const fs::path& dir, const std::string& output, const std::string& definition) {
    const auto file = dir / "output.json";
    // The unnamed stream is closed at the end of this statement, so the whole output is on disk
    // before the validator reads it. Each call overwrites the file of the last.
    std::ofstream(file, std::ios::binary) << output;
    const ProcessRun run =
        runProgram(RELINKOR_JSONSCHEMA_PYTHON,
                   {RELINKOR_VALIDATE_JSON, RELINKOR_JSON_SCHEMA, definition, file.string()});
    EXPECT_EQ(run.status, 0) << definition << ": " << run.err << "\n" << output;
}

struct JsonCase {
    const char* name;
    std::vector<std::string> args; // {gigs} and {zip} are the tree's folders
    const char* definition;
    const char* holds; // a part the output holds, so that no empty array passes unseen
};

} // namespace

TEST(LibraryCommands, EveryCommandsJsonIsWhatTheSchemaDescribes) {
    LibraryHome home;
    const fs::path zip = home.dir / "zip";
    fs::create_directories(zip);
    std::ofstream(zip / "POP1.STL") << "style";
    fs::create_directories(home.gigs / "locked");
    // This gig is there for the first scan; its folder is closed before the second.
    home.write("locked/c.ups", "C");
    // In this order, each on the library the rows before it left.
    const std::vector<JsonCase> rows = {
        {"AddGigs", {"add", "{gigs}"}, "library_add", "\"added\": true"},
        {"AddDrive", {"add", "--drive", "ZIP", "{zip}"}, "library_add", "\"role\": \"drive\""},
        {"FirstScan", {"scan"}, "library_scan", "\"walk\": \"complete\""},
        {"ScanWithMoveAndFailure", {"scan"}, "library_scan", "\"moved_from\": "},
        {"Status", {"status"}, "library_status", "\"volume_name\": \"Gig stick\""},
        {"Volumes", {"volumes"}, "library_volumes", "\"volume_name\": \"Gig stick\""},
        {"ForgetDryRun",
         {"forget", "--missing", "--dry-run"},
         "library_forget",
         "\"dry_run\": true"},
        {"Forget", {"forget", "{gigs}/a.ups"}, "library_forget", "\"files\": 1"},
        {"Remove", {"remove", "{zip}"}, "library_remove", "\"roots\": 1"},
    };
    for (const JsonCase& row : rows) {
        SCOPED_TRACE(row.name);
        // Chosen by the row's name, so the two texts must change together. The rename gives the
        // scan a move to report, the closed folder something it cannot read, and the disk gets the
        // name that the Status and Volumes rows look for.
        if (std::string(row.name) == "ScanWithMoveAndFailure") {
            fs::rename(home.gigs / "sub/b.ups", home.gigs / "b moved.ups");
            fs::permissions(home.gigs / "locked", fs::perms::none);
            const auto disk = runCli({"library", "volumes"}).out;
            runCli(
                {"library", "volumes", "--name", disk.substr(0, disk.find('\t')) + "=Gig stick"});
        }
        std::vector<std::string> args = {"library"};
        for (const std::string& arg : row.args) {
            // Only these three texts are replaced. Another one, such as "{gigs}/b.ups", would
            // reach the command as it stands.
            args.push_back(arg == "{gigs}"         ? home.gigs.string()
                           : arg == "{zip}"        ? zip.string()
                           : arg == "{gigs}/a.ups" ? (home.gigs / "a.ups").string()
                                                   : arg);
        }
        args.push_back("--json");
        const auto run = runCli(args);
        // Status 1 is let through because a row may meet a failure, as the scan of the closed
        // folder can; 2 would mean a mistake in the row's command line.
        EXPECT_LE(run.status, 1) << run.err;
        EXPECT_TRUE(contains(run.out, row.holds)) << run.out;
        expectValid(home.dir.path(), run.out, row.definition);
    }
    // The folder must be opened again before `home` goes, or its gig could not be deleted with the
    // temporary folder.
    fs::permissions(home.gigs / "locked", fs::perms::owner_all);
}
