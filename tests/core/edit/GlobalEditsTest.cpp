// The three global edits, checked byte by byte against the whole file.

#include "core/edit/GlobalEdits.h"

#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/NoTarget.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace relinkor {
namespace {

using testing::readAllBytes;
using testing::TempDir;
using testing::UpsFixture;

// Offsets spelled out here on purpose, independently of the layout table.
std::size_t rec(std::size_t base, std::size_t r) {
    // The same field of two neighbouring records is 456 bytes apart, so rec(2364, 191) is 89460,
    // the last style link.
    return base + 456 * r;
}

UpsFixture mixedFixture() {
    UpsFixture f(89469 + 300); // bytes after the last field must survive too
    // Eight slots over 192 records put each slot on 24 of them. The internal code 254 fills two
    // slots, which makes 48 records a style relink must leave alone.
    const std::uint8_t styleLinks[] = {5, 254, 3, 250, 0, 255, 254, 7};
    const std::uint8_t midiLinks[] = {0, 5, 3, 0, 250, 255, 6, 1};
    for (std::size_t r = 0; r < 192; ++r) {
        f.externalStyle(r, "S", styleLinks[r % 8]);
        // Every third record has no song. As 3 and 8 share no factor, each slot of midiLinks falls
        // on songs as well as on songless records: 16 of the first and 8 of the second.
        if (r % 3 == 0) {
            f.songName(r, "????????").midiLink(r, midiLinks[r % 8]); // no song, byte kept
        } else {
            f.song(r, "SONG", midiLinks[r % 8]);
        }
        // L-Freq and H-Freq are opposite in each record, so setting both to 1 changes every
        // record, whatever its gains are.
        f.equalizer(r, static_cast<std::uint8_t>(r % 2), static_cast<std::uint8_t>(52 + r % 25),
                    static_cast<std::uint8_t>((r + 1) % 2), 60);
    }
    for (std::size_t k = 0; k < 111; ++k) {
        // Every third entry is on 255 and the others on 0 to 6. Some therefore hold 3 already,
        // entry 10 for one, and a relink to 3 has entries to pass over.
        f.diskLinkStyleLink(k, static_cast<std::uint8_t>(k % 3 == 0 ? 255 : k % 7));
    }
    return f;
}

class GlobalEditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept in memory so that a test can still build the expected content from it once the file
        // has changed.
        original_ = mixedFixture().bytes();
        path_ = dir_ / "perf.ups";
        write(original_);
    }
    void write(const std::vector<std::uint8_t>& bytes) {
        // Truncating matters where a shorter content follows a longer one, or the tail of the old
        // file would stay behind. The stream closes at the end of this function, so the bytes are
        // in the file before an edit opens it.
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Compares the file with `expected` and names the first differences.
    void expectFileIs(const std::vector<std::uint8_t>& expected) {
        // An empty string stands for no difference.
        EXPECT_EQ(testing::byteDifferences(readAllBytes(path_), expected), "");
    }

    TempDir dir_;
    std::filesystem::path path_;
    std::vector<std::uint8_t> original_;
};

TEST_F(GlobalEditsTest, EqualizerEditWritesFourBytesOfEveryRecord) {
    const auto report = applyEdit(path_, GlobalEdit::equalizer({1, 12, 1, 0})).report;
    auto expected = original_;
    for (std::size_t r = 0; r < 192; ++r) {
        expected[rec(2097, r)] = 1;
        expected[rec(2098, r)] = 64; // 0db
        expected[rec(2099, r)] = 1;
        expected[rec(2100, r)] = 52; // -12db
    }
    expectFileIs(expected);
    // Odd records hold L-Freq 1 already, yet all 768 planned bytes count as written. bytesWritten
    // is therefore not the number of bytes that differ.
    EXPECT_EQ(report.bytesWritten, 192u * 4);
    EXPECT_EQ(report.recordsChanged, 192u);
    EXPECT_EQ(loadUpsFile(path_).equalizer, (EqualizerPositions{1, 12, 1, 0}));
}

TEST_F(GlobalEditsTest, StyleRelinkSkipsInternalStylesAndSetsAllDiskLinkStyles) {
    applyEdit(path_, GlobalEdit::styleRelink(link::kFloppy));
    auto expected = original_;
    for (std::size_t r = 0; r < 192; ++r) {
        // Code 250 can't be chosen as a target, but a style that holds it is relinked like the
        // others; 254 alone is passed over.
        if (original_[rec(2364, r)] != 254) {
            expected[rec(2364, r)] = 255;
        }
    }
    for (std::size_t k = 0; k < 111; ++k) {
        expected[609 + 12 * k] = 255;
    }
    expectFileIs(expected);
    const auto data = loadUpsFile(path_);
    EXPECT_EQ(data.statistics.styles.summaryCode, link::kFloppy);
    // Internal styles are not counted: two slots of 24 records go, and 144 remain.
    EXPECT_EQ(data.statistics.styles.count, 192 - 2 * 24);
}

TEST_F(GlobalEditsTest, MidiRelinkLooksAtTheMidiByteAlone) {
    applyEdit(path_, GlobalEdit::midiRelink(0));
    auto expected = original_;
    for (std::size_t r = 0; r < 192; ++r) {
        // A byte of 0 is passed over whether or not the record has a song. That makes a relink to
        // ID0 one-way: no later midi relink finds these records again.
        if (original_[rec(2363, r)] != 0) {
            expected[rec(2363, r)] = 0; // songless records too
        }
    }
    expectFileIs(expected);

    // Linked to ID0 now, so a further relink finds nothing to change.
    const auto afterFirst = readAllBytes(path_);
    const auto report = applyEdit(path_, GlobalEdit::midiRelink(3)).report;
    EXPECT_EQ(report.bytesWritten, 0u);
    expectFileIs(afterFirst);
}

TEST_F(GlobalEditsTest, RelinkToEveryTargetWritesItsCode) {
    for (const auto& target : linkTargets()) {
        SCOPED_TRACE(std::string(target.name));
        // Each target starts from the same file, so its result does not depend on what the target
        // before it wrote.
        write(original_);
        applyEdit(path_, GlobalEdit::styleRelink(target.code));
        const auto bytes = readAllBytes(path_);
        EXPECT_EQ(bytes[rec(2364, 0)], target.code);
        // Record 1 is internal and must keep 254 whatever the target is.
        EXPECT_EQ(bytes[rec(2364, 1)], 254);
        EXPECT_EQ(bytes[609 + 12 * 110], target.code);
    }
}

TEST_F(GlobalEditsTest, EditWithValuesAlreadyThereChangesNothing) {
    // This first run only prepares the file; the second one is judged. Styles and entries on 3
    // already are neither changed nor written, so all four counts must be 0.
    applyEdit(path_, GlobalEdit::styleRelink(3));
    const auto before = readAllBytes(path_);
    const auto report = applyEdit(path_, GlobalEdit::styleRelink(3)).report;
    expectFileIs(before);
    EXPECT_EQ(report.bytesWritten, 0u);
    EXPECT_EQ(report.bytesChanged, 0u);
    EXPECT_EQ(report.recordsChanged, 0u);
    EXPECT_EQ(report.diskLinkStylesChanged, 0u);
}

TEST_F(GlobalEditsTest, PreviewCountsAndWritesNothing) {
    const auto preview = previewEdit(path_, GlobalEdit::styleRelink(3));
    expectFileIs(original_);
    // Records whose style is neither internal nor already 3, and the
    // entries not already on 3.
    std::size_t records = 0;
    for (std::size_t r = 0; r < 192; ++r) {
        const auto b = original_[rec(2364, r)];
        // Five of the eight slots in styleLinks pass this test (5, 250, 0, 255 and 7), which makes
        // 120 records.
        records += (b != 254 && b != 3) ? 1 : 0;
    }
    std::size_t entries = 0;
    for (std::size_t k = 0; k < 111; ++k) {
        // Ten entries hold 3 already, so 101 of the 111 count here.
        entries += original_[609 + 12 * k] != 3 ? 1 : 0;
    }
    EXPECT_EQ(preview.recordsChanged, records);
    EXPECT_EQ(preview.diskLinkStylesChanged, entries);
    // A style relink touches one byte in a record or entry, so the two counts add up to the bytes:
    // 120 + 101 = 221.
    EXPECT_EQ(preview.bytesChanged, records + entries);

    const auto applied = applyEdit(path_, GlobalEdit::styleRelink(3)).report;
    EXPECT_EQ(applied.bytesChanged, preview.bytesChanged);
    EXPECT_EQ(applied.bytesWritten, preview.bytesWritten);
}

TEST_F(GlobalEditsTest, FilesThatChangedSinceTheLoadAreNotWritten) {
    struct Row {
        const char* name;
        std::vector<std::uint8_t> content;
        UpsError::Kind kind;
        const char* message;
    };
    auto truncated = original_;
    truncated.resize(89460); // the style link of record 191 is gone
    auto renamed = original_;
    renamed[0] = 'u';
    // The truncated file still begins as it should and is told apart by its length. The empty one
    // is too short as well, but it has no beginning to recognise, so NotUpsFile is expected and
    // not Incomplete.
    const Row rows[] = {
        {"Truncated", truncated, UpsError::Kind::Incomplete,
         "perf.ups is an incomplete UPS file: it holds 89460 bytes, a complete one at least "
         "89469. Nothing was written."},
        {"NotUps", renamed, UpsError::Kind::NotUpsFile,
         "perf.ups is no longer a Zarnu UPS-file. Nothing was written."},
        {"Empty",
         {},
         UpsError::Kind::NotUpsFile,
         "perf.ups is no longer a Zarnu UPS-file. Nothing was written."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        write(row.content);
        // ADD_FAILURE does not leave the test, so the content is compared below even for a row
        // where the edit wrongly went through.
        try {
            applyEdit(path_, GlobalEdit::styleRelink(0));
            ADD_FAILURE() << "written";
        } catch (const UpsError& e) {
            EXPECT_EQ(e.kind(), row.kind);
            EXPECT_EQ(e.what(), std::string(row.message));
        }
        expectFileIs(row.content);
    }
}

TEST_F(GlobalEditsTest, MissingFileIsNotCreated) {
    // Opening for writing must not create the file; an empty one left at this path would fail the
    // last check of the test.
    std::filesystem::remove(path_);
    try {
        applyEdit(path_, GlobalEdit::midiRelink(5));
        ADD_FAILURE() << "written";
    } catch (const UpsError& e) {
        EXPECT_EQ(e.kind(), UpsError::Kind::Io);
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open perf.ups for writing: No such file or directory. "
                  "Nothing was written.");
    }
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(GlobalEditsTest, ReadOnlyFileIsNotWritten) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root ignores file permissions; the fault tests run this as an "
                        "ordinary user";
    }
    // By default the given permissions replace the old ones, so the write bit is gone for the
    // owner too and the open itself is refused.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
    EXPECT_THROW(applyEdit(path_, GlobalEdit::midiRelink(5)), UpsError);
    expectFileIs(original_);
}

TEST_F(GlobalEditsTest, FolderAndDeviceAreRefused) {
    // Both paths exist, so the refusal has to come from the type of the file. A write to /dev/full
    // fails for lack of space; NotAFile instead of Io shows that the edit did not get as far as
    // writing.
    for (const std::filesystem::path& p : {dir_.path(), std::filesystem::path("/dev/full")}) {
        try {
            applyEdit(p, GlobalEdit::midiRelink(5));
            ADD_FAILURE() << p;
        } catch (const UpsError& e) {
            EXPECT_EQ(e.kind(), UpsError::Kind::NotAFile) << p;
        }
    }
}

TEST(GlobalEditTest, RefusesValuesNoEntryOrTargetEncodes) {
    // A missing position is an invalid argument, while one beyond its table is out of range:
    // frequencies have positions 0 and 1, gains 0 to 24.
    EXPECT_THROW(GlobalEdit::equalizer({0, std::nullopt, 0, 12}), std::invalid_argument);
    EXPECT_THROW(GlobalEdit::equalizer({2, 12, 0, 12}), std::out_of_range);
    EXPECT_THROW(GlobalEdit::equalizer({0, 25, 0, 12}), std::out_of_range);
    // Codes 250 and 254 can stand in a file as links, yet neither may be asked for as a new one.
    // The factory refuses them before a file is involved.
    for (LinkCode bad :
         {testing::codeThatIsNoTarget(), LinkCode{100}, LinkCode{250}, LinkCode{254}}) {
        EXPECT_THROW(GlobalEdit::styleRelink(bad), std::invalid_argument) << int(bad);
        EXPECT_THROW(GlobalEdit::midiRelink(bad), std::invalid_argument) << int(bad);
    }
}

TEST(GlobalEditTest, DoneMessages) {
    EXPECT_STREQ(GlobalEdit::equalizer({0, 12, 0, 12}).doneMessage(),
                 "Equalizer settings changed in UPS file!");
    EXPECT_STREQ(GlobalEdit::styleRelink(5).doneMessage(), "Style ID's changed in UPS file!");
    EXPECT_STREQ(GlobalEdit::midiRelink(5).doneMessage(), "Midi ID's changed in UPS file!");
}

} // namespace
} // namespace relinkor
