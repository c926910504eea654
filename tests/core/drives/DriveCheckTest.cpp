/*
 * Checks how checkDrives looks up the styles, Disk Link Styles and songs of a UPS file in the
 * folders given for its drives, and which style files it reports as unused. Each test sets up the
 * UPS file with UpsFixture and real folders with Drives, writes the file, loads its table and
 * hands table and folders to checkDrives. One table of cases looks at a single reference each,
 * another at the whole unused list. The fixture names its 111 Disk Link Styles by default, so
 * tests of unused files and of the summary blank those they do not need.
 */
#include "core/drives/DriveCheck.h"

#include "core/format/UpsFile.h"
#include "core/words/DriveCheckText.h"
#include "tests/support/CountingDriveFiles.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::CountingDriveFiles;
using testing::TempDir;
using testing::UpsFixture;

constexpr LinkCode kFloppy = 255;
constexpr LinkCode kZip = 5;

/// The drive folders of one case, made under a temporary folder.
class Drives {
public:
    /// A folder `name` for `target`, holding files of the given names.
    Drives& folder(const std::string& name, LinkCode target,
                   const std::vector<std::string>& files = {}) {
        const fs::path path = root_ / name;
        // A folder that already exists is no error here, so calling this twice with one name
        // registers the same folder again, for the same drive or another. The cases on shared
        // folders depend on that.
        fs::create_directories(path);
        for (const std::string& file : files) {
            // Names are given as UTF-8, hence u8path. The stream is a temporary, so the file is
            // written and closed before the next statement.
            std::ofstream(path / fs::u8path(file)) << "content of " << file;
        }
        // The order of the calls is the order in which the check gets the folders, which matters
        // when several serve one drive.
        folders_.push_back(DriveFolder{target, path});
        return *this;
    }
    /// A drive folder that is not made at all, or is made as a file.
    Drives& absentFolder(const std::string& name, LinkCode target) {
        // Only the registration is made; nothing is created on disk.
        folders_.push_back(DriveFolder{target, root_ / name});
        return *this;
    }
    Drives& fileAsFolder(const std::string& name, LinkCode target) {
        // Written first, so that the path registered next exists but is no folder.
        std::ofstream(root_ / name) << "not a folder";
        return absentFolder(name, target);
    }
    Drives& symlink(const std::string& folder, const std::string& name, const std::string& to) {
        // The target is stored as given, so a plain name is resolved from the folder the link lies
        // in, and it need not exist. The folder itself must have been made before.
        fs::create_symlink(to, root_ / folder / name);
        return *this;
    }

    const fs::path& root() const { return root_; }
    const DriveFolders& folders() const { return folders_; }

private:
    // Must stay above `root_`, which is initialized from it: members are initialized in the order
    // of their declaration.
    TempDir dir_;
    fs::path root_ = dir_.path();
    DriveFolders folders_;
};

/// Every path under `root` with its size (or link target), to show that a
/// check changed nothing.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string what;
        // Links are asked about first because is_regular_file follows them: a link to a file would
        // otherwise be recorded by the size of its target.
        if (entry.is_symlink()) {
            what = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            what = std::to_string(entry.file_size());
        }
        // Folders are kept with an empty text, so an added or removed folder shows too. Contents
        // are not read, so a rewrite of the same length would go unseen.
        entries[fs::relative(entry.path(), root).string()] = what;
    }
    return entries;
}

// One reference and the result the check must give for it. `ups` and `drives` set up the two
// sides; `kind` and `index` pick the one item to look at, so other items in the report do not
// disturb the case.
struct CheckCase {
    const char* name;
    std::function<void(UpsFixture&)> ups;
    std::function<void(Drives&)> drives;
    ItemKind kind;
    // Counted from 0: a record for styles and songs, an entry for Disk Link Styles.
    std::size_t index;
    /// Nothing: the check must hold no item for that record or entry.
    std::optional<CheckResult> expected;
    std::string foundFile = {}; // relative to the drives' root, for Found
    std::size_t candidates = 0; // for Ambiguous
    CheckOptions options = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase. Without it a failure would print the case as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class DriveCheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DriveCheckCases, GivesEachReferenceItsResult) {
    const CheckCase& c = GetParam();
    UpsFixture fixture;
    c.ups(fixture);
    Drives drives;
    c.drives(drives);
    // The UPS file gets a folder of its own, so it is neither among the drive folders nor in their
    // snapshot.
    TempDir upsDir;
    const fs::path upsPath = upsDir / "gig.ups";
    fixture.writeTo(upsPath);
    // Taken after the whole setup and before the check, so any difference at the end was made by
    // the check.
    const auto before = snapshot(drives.root());

    const DriveCheckReport report =
        checkDrives(loadUpsFile(upsPath).table, drives.folders(), c.options);

    const auto item = std::find_if(report.items.begin(), report.items.end(), [&](const auto& i) {
        return i.reference.kind == c.kind && i.reference.index == c.index;
    });
    // A reference that needs no file, such as an internal style or a blank name, must be left out
    // of the report altogether, not listed with some result.
    if (!c.expected) {
        EXPECT_EQ(item, report.items.end()) << "an item for something that needs no file";
    } else {
        // Stops here if the item is absent, since the lines below dereference it.
        ASSERT_NE(item, report.items.end());
        EXPECT_EQ(checkResultText(item->result), checkResultText(*c.expected))
            << checkDetail(*item);
        if (*c.expected == CheckResult::Found) {
            // The path is compared as UTF-8 and in full, so it must carry the file's own spelling
            // from the folder: POP1 found as pop1.stl gives fd/pop1.stl.
            EXPECT_EQ(item->found, (drives.root() / fs::u8path(c.foundFile)).u8string());
        }
        // Holds for every result: the default of 0 means that only an ambiguous match may carry
        // candidates.
        EXPECT_EQ(item->candidates.size(), c.candidates);
    }
    EXPECT_EQ(testing::readAllBytes(upsPath), fixture.bytes()) << "the check wrote the UPS file";
    EXPECT_EQ(snapshot(drives.root()), before) << "the check changed a drive folder";
}

// The arguments are captured by copy because the lambda runs later, inside the test, when the
// arguments of this call are long gone.
auto style(std::size_t record, std::string name, LinkCode code) {
    return [=](UpsFixture& f) { f.externalStyle(record, name, code); };
}
auto song(std::size_t record, std::string name, LinkCode code) {
    return [=](UpsFixture& f) { f.song(record, name, code); };
}
// The folder is always `fd`, which is why the expected paths in the table start with it.
auto floppyWith(std::vector<std::string> files) {
    return [=](Drives& d) { d.folder("fd", kFloppy, files); };
}

// An exact name wins over a match that ignores case: Pop1 beside POP1.STL and Pop1.STL finds the
// second. With POP1.STL and pop1.stl neither is exact, so both are candidates. A song may have any
// of several extensions, so POP1.MID and POP1.KAR are ambiguous until the options name one. A
// letter such as É is the single byte C9 in the UPS file but C3 89 in the UTF-8 file name, and
// must match across the two.
INSTANTIATE_TEST_SUITE_P(
    References, DriveCheckCases,
    ::testing::Values(
        CheckCase{"found", style(0, "POP1", kFloppy), floppyWith({"POP1.STL"}), ItemKind::Style, 0,
                  CheckResult::Found, "fd/POP1.STL"},
        CheckCase{"missing", style(0, "POP1", kFloppy), floppyWith({"BALLAD2.STL"}),
                  ItemKind::Style, 0, CheckResult::Missing},
        CheckCase{"found_by_case_rule", style(3, "POP1", kFloppy), floppyWith({"pop1.stl"}),
                  ItemKind::Style, 3, CheckResult::Found, "fd/pop1.stl"},
        CheckCase{"exact_name_before_case_rule", style(0, "Pop1", kFloppy),
                  floppyWith({"POP1.STL", "Pop1.STL"}), ItemKind::Style, 0, CheckResult::Found,
                  "fd/Pop1.STL"},
        CheckCase{"ambiguous", style(0, "Pop1", kFloppy), floppyWith({"POP1.STL", "pop1.stl"}),
                  ItemKind::Style, 0, CheckResult::Ambiguous, "", 2},
        CheckCase{"song_beside_its_namesake_style_only", song(0, "POP1", kFloppy),
                  floppyWith({"POP1.STL"}), ItemKind::MidiSong, 0, CheckResult::Missing},
        CheckCase{"song_found_by_its_stem", song(5, "POP1", kFloppy),
                  floppyWith({"POP1.STL", "POP1.MID"}), ItemKind::MidiSong, 5, CheckResult::Found,
                  "fd/POP1.MID"},
        CheckCase{"song_of_two_files_ambiguous", song(5, "POP1", kFloppy),
                  floppyWith({"POP1.MID", "POP1.KAR"}), ItemKind::MidiSong, 5,
                  CheckResult::Ambiguous, "", 2},
        CheckCase{"song_extension_narrows_the_match", song(5, "POP1", kFloppy),
                  floppyWith({"POP1.MID", "POP1.KAR"}), ItemKind::MidiSong, 5, CheckResult::Found,
                  "fd/POP1.KAR", 0, CheckOptions{{"kar"}}},
        CheckCase{"empty_folder", style(0, "POP1", kFloppy), floppyWith({}), ItemKind::Style, 0,
                  CheckResult::FolderEmpty},
        CheckCase{"folder_of_subfolders_only_is_empty", style(0, "POP1", kFloppy),
                  [](Drives& d) {
                      d.folder("fd", kFloppy);
                      // A folder named like the wanted file is no file, so the drive folder still
                      // counts as empty.
                      fs::create_directory(d.root() / "fd" / "POP1.STL");
                  },
                  ItemKind::Style, 0, CheckResult::FolderEmpty},
        CheckCase{"link_code_no_target", style(0, "POP1", 7), floppyWith({"POP1.STL"}),
                  ItemKind::Style, 0, CheckResult::NoSuchDrive},
        CheckCase{"mixed_summary_code_as_link", style(0, "POP1", 250), floppyWith({"POP1.STL"}),
                  ItemKind::Style, 0, CheckResult::NoSuchDrive},
        CheckCase{"folder_does_not_exist", style(0, "POP1", kFloppy),
                  [](Drives& d) { d.absentFolder("fd", kFloppy); }, ItemKind::Style, 0,
                  CheckResult::FolderUnreadable},
        CheckCase{"folder_is_a_file", style(0, "POP1", kFloppy),
                  [](Drives& d) { d.fileAsFolder("fd", kFloppy); }, ItemKind::Style, 0,
                  CheckResult::FolderUnreadable},
        CheckCase{"second_folder_of_the_target", style(0, "POP1", kFloppy),
                  [](Drives& d) {
                      // The first folder is readable but lacks the file, so the search must go on
                      // to the second one of the same drive.
                      d.folder("fd1", kFloppy, {"OTHER.STL"}).folder("fd2", kFloppy, {"POP1.STL"});
                  },
                  ItemKind::Style, 0, CheckResult::Found, "fd2/POP1.STL"},
        CheckCase{"missing_folder_beside_a_readable_one", style(0, "POP1", kFloppy),
                  [](Drives& d) {
                      // One readable folder is enough to call the file missing; FolderUnreadable
                      // is the answer only when no folder of the drive could be read.
                      d.absentFolder("gone", kFloppy).folder("fd", kFloppy, {"OTHER.STL"});
                  },
                  ItemKind::Style, 0, CheckResult::Missing},
        CheckCase{"no_folder_for_the_target", style(0, "POP1", kZip), floppyWith({"POP1.STL"}),
                  ItemKind::Style, 0, CheckResult::NotChecked},
        CheckCase{"disk_link_style_on_its_own_link",
                  [](UpsFixture& f) { f.diskLinkStyleName(11, "DANCE").diskLinkStyleLink(11, kFloppy); },
                  floppyWith({"DANCE.STL"}), ItemKind::DiskLinkStyle, 11, CheckResult::Found,
                  "fd/DANCE.STL"},
        CheckCase{"disk_link_style_elsewhere",
                  [](UpsFixture& f) { f.diskLinkStyleName(11, "DANCE").diskLinkStyleLink(11, kZip); },
                  [](Drives& d) { d.folder("fd", kFloppy, {"DANCE.STL"}).folder("zip", kZip, {"X.STL"}); },
                  ItemKind::DiskLinkStyle, 11, CheckResult::Missing},
        CheckCase{"blank_disk_link_style", [](UpsFixture& f) { f.diskLinkStyleName(4, "        "); },
                  floppyWith({".STL"}), ItemKind::DiskLinkStyle, 4, std::nullopt},
        CheckCase{"blank_style_of_spaces",
                  [](UpsFixture& f) { f.styleName(3, "", ' ').styleLink(3, kFloppy); },
                  floppyWith({"POP1.STL"}), ItemKind::Style, 3, std::nullopt},
        CheckCase{"blank_style_of_zeros",
                  [](UpsFixture& f) { f.styleName(3, "", '\0').styleLink(3, kFloppy); },
                  floppyWith({"POP1.STL"}), ItemKind::Style, 3, std::nullopt},
        CheckCase{"internal_style", [](UpsFixture&) {}, floppyWith({"POP1.STL"}), ItemKind::Style,
                  0, std::nullopt},
        CheckCase{"record_without_song", [](UpsFixture& f) { f.songName(0, "?POP1").midiLink(0, kFloppy); },
                  floppyWith({"POP1.MID"}), ItemKind::MidiSong, 0, std::nullopt},
        CheckCase{"name_with_slash", style(0, "AB/CD", kFloppy), floppyWith({"CD.STL"}),
                  ItemKind::Style, 0, CheckResult::NotAFileName},
        CheckCase{"song_name_with_nul", song(0, std::string("PO\0P1", 5), kFloppy),
                  floppyWith({"PO.MID"}), ItemKind::MidiSong, 0, CheckResult::NotAFileName},
        CheckCase{"non_ascii_name", style(0, "CAF\xC9", kFloppy), floppyWith({"CAF\xC3\x89.STL"}),
                  ItemKind::Style, 0, CheckResult::Found, "fd/CAF\xC3\x89.STL"},
        CheckCase{"non_ascii_name_by_case_rule", style(0, "CAF\xC9", kFloppy),
                  floppyWith({"caf\xC3\xA9.stl"}), ItemKind::Style, 0, CheckResult::Found,
                  "fd/caf\xC3\xA9.stl"},
        CheckCase{"symlink_to_a_file", style(0, "POP1", kFloppy),
                  [](Drives& d) {
                      // The result names the link and not the file it points to, since the link
                      // carries the name the UPS file asks for.
                      d.folder("fd", kFloppy, {"REAL.STL"}).symlink("fd", "POP1.STL", "REAL.STL");
                  },
                  ItemKind::Style, 0, CheckResult::Found, "fd/POP1.STL"},
        CheckCase{"dangling_symlink", style(0, "POP1", kFloppy),
                  [](Drives& d) {
                      // A link without a target is no file. REAL.STL keeps the folder from being
                      // empty, so the result is Missing and not FolderEmpty.
                      d.folder("fd", kFloppy, {"REAL.STL"}).symlink("fd", "POP1.STL", "GONE.STL");
                  },
                  ItemKind::Style, 0, CheckResult::Missing}),
    [](const ::testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

TEST(DriveCheck, ListsUnusedStyleFilesOfEachDriveOnly) {
    UpsFixture fixture;
    // These two references use POP1.STL and DLS001.STL on the floppy, so neither may be listed as
    // unused.
    fixture.externalStyle(0, "POP1", kFloppy)
        .diskLinkStyleLink(0, kFloppy)
        .diskLinkStyleName(0, "DLS001");
    // Blank names refer to no file; entry 0 keeps its name because it is the one under test.
    for (std::size_t entry = 1; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, "  ");
    }
    Drives drives;
    // SPARE.stl counts as a style file in spite of its small extension, while NOTES.TXT is no
    // style and must not be listed.
    drives.folder("fd", kFloppy, {"POP1.STL", "DLS001.STL", "SPARE.stl", "NOTES.TXT"})
        .folder("zip", kZip, {"POP1.STL"});
    // Beside the drive folders and not in one of them, so the check does not come across it.
    fixture.writeTo(drives.root() / "g.ups");
    const auto report = checkDrives(loadUpsFile(drives.root() / "g.ups").table, drives.folders());

    std::vector<fs::path> unused;
    for (const UnusedFile& file : report.unused) {
        unused.push_back(unusedFilePath(report, file));
    }
    // POP1.STL on the ZIP folder: no memory links POP1 to ZIP.
    std::sort(unused.begin(), unused.end());
    EXPECT_EQ(unused, (std::vector<fs::path>{drives.root() / "fd" / "SPARE.stl",
                                             drives.root() / "zip" / "POP1.STL"}));
}

/// The system's drive files, giving each folder's names in reverse: the
/// order a folder gives its names is its own.
class ReversedDriveFiles : public CountingDriveFiles {
public:
    // The base class does the reading, so the reads are still counted; only the order of the names
    // changes.
    FolderRead readFolder(const fs::path& folder) const override {
        FolderRead read = CountingDriveFiles::readFolder(folder);
        std::reverse(read.fileNames.begin(), read.fileNames.end());
        return read;
    }
};

// The UPS file and the folders of one case, with the complete list of unused files the report must
// give.
struct UnusedCase {
    const char* name;
    std::function<void(UpsFixture&)> ups;
    std::function<void(Drives&)> drives;
    /// "drive: path relative to the drives' root", in the report's order.
    std::vector<std::string> unused;
};

void PrintTo(const UnusedCase& c, std::ostream* out) {
    *out << c.name;
}

class UnusedFileCases : public ::testing::TestWithParam<UnusedCase> {};

TEST_P(UnusedFileCases, ListsTheStyleFilesNoReferenceOfTheDriveUses) {
    const UnusedCase& c = GetParam();
    UpsFixture fixture;
    // Blanked before the case's own setup runs, so a case can still name an entry it needs.
    for (std::size_t entry = 0; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, "  ");
    }
    c.ups(fixture);
    Drives drives;
    c.drives(drives);
    TempDir upsDir;
    fixture.writeTo(upsDir / "gig.ups");

    const DriveCheckReport report =
        checkDrives(loadUpsFile(upsDir / "gig.ups").table, drives.folders());

    std::vector<std::string> unused;
    const std::string root = entryPathPrefix(drives.root());
    for (const UnusedFile& file : report.unused) {
        const std::string path = unusedFilePathText(report, file);
        // A test for the same beginning: rfind from position 0 can match only there. It guards the
        // substr below, which would otherwise cut a wrong piece.
        ASSERT_EQ(path.rfind(root, 0), 0u) << path;
        // The path given as text and the one given as a path must name the same file.
        EXPECT_EQ(fs::path(path), unusedFilePath(report, file));
        // The drive is part of the line because one folder may serve two drives and then list the
        // same file for each.
        unused.push_back(driveText(file.target) + ": " + path.substr(root.size()));
    }
    // Not sorted first, so the order of the report is checked as well.
    EXPECT_EQ(unused, c.unused);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusedFileCases,
    ::testing::Values(
        UnusedCase{"file_found_by_the_case_rule_is_used",
                   style(0, "POP1", kFloppy),
                   floppyWith({"pop1.stl", "SPARE.STL"}),
                   {"Floppy (FDD): fd/SPARE.STL"}},
        UnusedCase{"every_file_of_an_ambiguous_match_is_used",
                   style(0, "POP1", kFloppy),
                   floppyWith({"pop1.STL", "Pop1.stl", "SPARE.STL"}),
                   {"Floppy (FDD): fd/SPARE.STL"}},
        UnusedCase{"song_files_are_never_listed",
                   song(0, "INTRO", kFloppy),
                   floppyWith({"INTRO.MID", "OUTRO.MID", "SPARE.STL"}),
                   {"Floppy (FDD): fd/SPARE.STL"}},
        UnusedCase{
            "one_folder_for_two_drives_is_judged_for_each",
            style(0, "POP1", kFloppy),
            [](Drives& d) {
                // The second call adds no files and only registers `fd` for ZIP as well. POP1.STL
                // is used on the floppy, but nothing links it to ZIP, so it is unused there;
                // SPARE.STL is unused on both.
                d.folder("fd", kFloppy, {"POP1.STL", "SPARE.STL"}).folder("fd", kZip);
            },
            {"Floppy (FDD): fd/SPARE.STL", "ZIP (ID5): fd/POP1.STL", "ZIP (ID5): fd/SPARE.STL"}},
        UnusedCase{"folder_given_twice_for_its_drive_is_listed_once",
                   style(0, "POP1", kFloppy),
                   [](Drives& d) {
                       // The same folder twice for the same drive must not double its files in the
                       // list.
                       d.folder("fd", kFloppy, {"POP1.STL", "SPARE.STL"}).folder("fd", kFloppy);
                   },
                   {"Floppy (FDD): fd/SPARE.STL"}},
        UnusedCase{"namesake_in_a_later_folder_of_the_drive_is_unused",
                   style(0, "POP1", kFloppy),
                   [](Drives& d) {
                       // The search is satisfied by `fd`, so the file of the same name in `fd2`
                       // serves no reference, although its name is asked for.
                       d.folder("fd", kFloppy, {"POP1.STL"}).folder("fd2", kFloppy, {"POP1.STL"});
                   },
                   {"Floppy (FDD): fd2/POP1.STL"}}),
    [](const ::testing::TestParamInfo<UnusedCase>& row) { return std::string(row.param.name); });

TEST(DriveCheck, ListsTheUnusedFilesByNameWhateverOrderTheFolderGivesThem) {
    UpsFixture fixture;
    for (std::size_t entry = 0; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, "  ");
    }
    Drives drives;
    // Chosen to tell orders apart: a sort that ignores case would put b.STL between A.STL and
    // M.stl.
    drives.folder("fd", kFloppy, {"b.STL", "Z.STL", "A.STL", "M.stl", "_.STL"});
    fixture.writeTo(drives.root() / "g.ups");
    // `auto` makes this a table of its own, which outlives the temporary returned by the load and
    // serves both checks.
    const auto table = loadUpsFile(drives.root() / "g.ups").table;
    const CountingDriveFiles asListed;
    const ReversedDriveFiles reversed;
    // The casts give the two objects one common pointer type, which the list needs. Five names
    // cannot be in ascending order both forwards and backwards, so at least one of the two runs
    // gets them unsorted.
    for (const DriveFiles* files :
         {static_cast<const DriveFiles*>(&asListed), static_cast<const DriveFiles*>(&reversed)}) {
        const auto report = checkDrives(table, drives.folders(), {}, *files);
        std::vector<std::string> names;
        for (const UnusedFile& file : report.unused) {
            names.push_back(unusedFileName(report, file));
        }
        // bytewise, as LC_ALL=C ls: capitals, then '_', then small letters
        EXPECT_EQ(names, (std::vector<std::string>{"A.STL", "M.stl", "Z.STL", "_.STL", "b.STL"}));
    }
}

TEST(DriveCheck, ReadsEachFolderOnceForAllMemories) {
    UpsFixture fixture;
    for (std::size_t record = 0; record < 192; ++record) {
        // Every record gets a style and a song, each with a name of its own, so a check that read
        // the folder per reference would read it hundreds of times.
        fixture.externalStyle(record, "S" + std::to_string(record), kFloppy)
            .song(record, "M" + std::to_string(record), kFloppy);
    }
    Drives drives;
    drives.folder("fd", kFloppy, {"S1.STL"}).folder("zip", kZip, {"X.STL"});
    DriveFolders folders = drives.folders();
    // `fd` now serves the floppy and ZIP, and must still be read only once.
    folders.push_back(DriveFolder{kZip, drives.root() / "fd"}); // one folder for two drives
    fixture.writeTo(drives.root() / "g.ups");
    const CountingDriveFiles counting;

    const auto report =
        checkDrives(loadUpsFile(drives.root() / "g.ups").table, folders, {}, counting);

    // 192 styles, 192 songs and the 111 Disk Link Styles the fixture names by default: 495 items.
    EXPECT_EQ(report.items.size(), 192u * 2 + 111);
    // The whole map is compared, so reading any further folder fails the test too.
    EXPECT_EQ(counting.reads,
              (std::map<fs::path, int>{{drives.root() / "fd", 1}, {drives.root() / "zip", 1}}));
}

TEST(DriveCheck, SummaryAndCountsNameEveryResult) {
    UpsFixture fixture;
    fixture.externalStyle(0, "POP1", kFloppy)
        .externalStyle(1, "BALLAD2", kFloppy)
        .externalStyle(2, "ROCK", kFloppy)
        .song(0, "INTRO", kZip);
    for (std::size_t entry = 0; entry < 111; ++entry) {
        // Entries 0 and 1 both ask for POP1 and the other 109 are blank, so 2 count as used.
        fixture.diskLinkStyleName(entry, entry < 2 ? "POP1" : " ")
            .diskLinkStyleLink(entry, kFloppy);
    }
    Drives drives;
    drives.folder("fd", kFloppy, {"POP1.STL", "ROCK.STL"});
    fixture.writeTo(drives.root() / "g.ups");
    const auto report = checkDrives(loadUpsFile(drives.root() / "g.ups").table, drives.folders());

    // A group without missing files leaves that count out, and the song's group says why it was
    // not checked, since ZIP has no folder here.
    EXPECT_EQ(checkSummary(report), "Styles: 3 used, 2 found, 1 missing; Disk Link Styles: 2 used, "
                                    "2 found; Midi songs: 1 used, not checked (no folder for ZIP "
                                    "(ID5))");
    // References are counted, not files: POP1.STL serves one style and two Disk Link Styles, and
    // with ROCK that makes 4 found from two files. BALLAD2 is the one missing.
    EXPECT_EQ(targetCountsText(report, kFloppy), "Floppy (FDD): 1 folder, 4 found, 1 missing");
    EXPECT_EQ(targetCountsText(report, kZip), "ZIP (ID5): no folder");
}

} // namespace
} // namespace relinkor
