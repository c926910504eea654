// Loading UPS files: the field table, the signature, short files, names.

#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"
#include "core/view/GroupLabels.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace relinkor {
namespace {

namespace L = layout;
using testing::TempDir;
using testing::UpsFixture;

// The name passed here is the one that appears in error messages; ShortFilesAreRefused looks for
// it.
UpsData parse(const UpsFixture& fixture) {
    return parseUpsData(fixture.bytes().data(), fixture.bytes().size(), "test.ups");
}

// Each field of each record and entry holds a value derived from its index,
// so a wrong offset, stride or width reads some other field's value.
TEST(UpsLoaderTest, ReadsEveryFieldAtItsOffset) {
    UpsFixture f;
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        // The letters repeat after 26 records, so record 27 has the same "Bb" as record 1. The
        // tempo below differs in every record and tells such records apart.
        const char a = static_cast<char>('A' + r % 26);
        const char b = static_cast<char>('a' + r % 26);
        f.performanceName(r, std::string("P") + a + b + "perf!");
        f.styleName(r, std::string("S") + a + b + "style");
        f.songName(r, std::string("M") + a + b + "song!");
        f.styleLink(r, static_cast<std::uint8_t>(r % 7));
        // Starts at 1 because 0 is what the loader gives a record without a song; a link cleared
        // by mistake would otherwise go unnoticed in some records.
        f.midiLink(r, static_cast<std::uint8_t>(1 + r % 6));
        // The highest value is 191 + 40 = 231, which still fits in a byte.
        f.tempo(r, static_cast<std::uint8_t>(r + 40));
    }
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        // Runs from "D1000xyz" to "D1110xyz", so each name fills its eight bytes and none needs
        // padding.
        f.diskLinkStyleName(k, "D" + std::to_string(1000 + k) + "xyz");
    }
    f.equalizer(0, 1, 70, 1, 55);
    const UpsData d = parse(f);

    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        const char a = static_cast<char>('A' + r % 26);
        const char b = static_cast<char>('a' + r % 26);
        SCOPED_TRACE("record " + std::to_string(r));
        EXPECT_EQ(d.table.performanceNames[r], std::string("P") + a + b + "perf!");
        EXPECT_EQ(d.table.styleNames[r], std::string("S") + a + b + "style");
        EXPECT_EQ(d.table.songNames[r], std::string("M") + a + b + "song!");
        EXPECT_EQ(d.table.styleLinks[r], r % 7);
        EXPECT_EQ(d.table.midiLinks[r], 1 + r % 6);
        EXPECT_EQ(d.table.tempos[r], r + 40);
    }
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        EXPECT_EQ(d.table.diskLinkStyleNames[k], "D" + std::to_string(1000 + k) + "xyz");
    }
    EXPECT_EQ(d.equalizerBytes, (std::array<std::uint8_t, 4>{1, 70, 1, 55}));
    // A gain's position is its byte minus 52, the byte of -12db: 70 gives 18 and 55 gives 3. The
    // frequency bytes are their own positions.
    EXPECT_EQ(d.equalizer, (EqualizerPositions{1, 18, 1, 3}));
}

// The file format's offsets spelled a second time, as plain numbers, apart
// from the layout the loader and the fixture share: a field the loader reads
// one byte off its place fails here. Every field of every record and entry
// holds a value of its own, different from its neighbours' at each index.
struct LiteralField {
    const char* name;
    std::size_t first;  // offset in record 0 or entry 0
    std::size_t stride; // 456 a record, 12 a Disk Link Style entry
    std::size_t count;
    std::size_t width; // 1 for a byte, 8 for a name
    // Gives bytes and names alike as text, so one loop can compare every field. The lambdas in the
    // table capture nothing, which is what lets them convert to this pointer.
    std::string (*read)(const UpsData& data, std::size_t index);
};

std::string byteText(std::uint8_t byte) {
    return std::to_string(byte);
}

const LiteralField kLiteralFields[] = {
    {"DiskLinkStyleLink", 609, 12, 111, 1,
     [](const UpsData& d, std::size_t k) { return byteText(d.table.diskLinkStyleLinks[k]); }},
    {"DiskLinkStyleName", 610, 12, 111, 8,
     [](const UpsData& d, std::size_t k) { return d.table.diskLinkStyleNames[k]; }},
    {"LowFreq", 2097, 456, 192, 1,
     [](const UpsData& d, std::size_t r) { return byteText(d.table.equalizerBytes[r][0]); }},
    {"LowGain", 2098, 456, 192, 1,
     [](const UpsData& d, std::size_t r) { return byteText(d.table.equalizerBytes[r][1]); }},
    {"HighFreq", 2099, 456, 192, 1,
     [](const UpsData& d, std::size_t r) { return byteText(d.table.equalizerBytes[r][2]); }},
    {"HighGain", 2100, 456, 192, 1,
     [](const UpsData& d, std::size_t r) { return byteText(d.table.equalizerBytes[r][3]); }},
    {"Tempo", 2180, 456, 192, 1,
     [](const UpsData& d, std::size_t r) { return byteText(d.table.tempos[r]); }},
    {"StyleName", 2289, 456, 192, 8,
     [](const UpsData& d, std::size_t r) { return d.table.styleNames[r]; }},
    {"PerformanceName", 2298, 456, 192, 8,
     [](const UpsData& d, std::size_t r) { return d.table.performanceNames[r]; }},
    {"MidiLink", 2363, 456, 192, 1,
     [](const UpsData& d, std::size_t r) { return byteText(d.table.midiLinks[r]); }},
    {"StyleLink", 2364, 456, 192, 1,
     [](const UpsData& d, std::size_t r) { return byteText(d.table.styleLinks[r]); }},
    {"SongName", 2365, 456, 192, 8,
     [](const UpsData& d, std::size_t r) { return d.table.songNames[r]; }},
};

/// The value field number `field` holds at `index`: a byte or eight letters
/// and digits (no zero byte, no leading "?").
std::string literalValue(std::size_t field, std::size_t index, std::size_t width) {
    if (width == 1) {
        // The cast keeps the value modulo 256: field 6 at index 100 is 817, stored as 49. As 7 is
        // odd, no value repeats within a field's 192 records, and for the twelve fields the steps
        // of 19 stay below 256, so fields also differ at the same index.
        return byteText(static_cast<std::uint8_t>(index * 7 + field * 19 + 3));
    }
    // Adding 1000 and dropping the first digit pads the index to three digits, so index 7 of field
    // 7 gives "H007wxyz". This holds for indexes below 1000 and keeps each name at exactly eight
    // characters.
    const std::string number = std::to_string(1000 + index).substr(1);
    return std::string(1, static_cast<char>('A' + field)) + number + "wxyz";
}

TEST(UpsLoaderTest, ReadsEveryFieldAtTheFileFormatsOwnOffsets) {
    // Bytes that belong to no field in the table stay 0xEE, so a read that strays beside a field
    // does not find a harmless zero.
    std::vector<std::uint8_t> bytes(89469, 0xEE);
    const std::string signature = "USPrGMILHEAD";
    std::copy(signature.begin(), signature.end(), bytes.begin());
    const std::size_t fieldCount = std::size(kLiteralFields);
    for (std::size_t f = 0; f < fieldCount; ++f) {
        const LiteralField& field = kLiteralFields[f];
        for (std::size_t i = 0; i < field.count; ++i) {
            const std::string value = literalValue(f, i, field.width);
            const std::size_t at = field.first + field.stride * i;
            if (field.width == 1) {
                bytes.at(at) = static_cast<std::uint8_t>(std::stoi(value));
            } else {
                // This copy has no bounds check of its own. It fits because the last song name
                // ends at 89461 + 8 = 89469, the size of the buffer.
                std::copy(value.begin(), value.end(), bytes.begin() + static_cast<long>(at));
            }
        }
    }
    const UpsData d = parseUpsData(bytes.data(), bytes.size(), "literal.ups");
    for (std::size_t f = 0; f < fieldCount; ++f) {
        const LiteralField& field = kLiteralFields[f];
        // Mismatches are counted and reported once for each field; a wrong offset would otherwise
        // print a failure for each of up to 192 records.
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < field.count; ++i) {
            if (field.read(d, i) != literalValue(f, i, field.width)) {
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0u) << field.name << " at " << field.first << " + " << field.stride
                             << " x index: first index read " << field.read(d, 0) << ", written "
                             << literalValue(f, 0, field.width);
    }
    // The lists' equalizer is record 0's four bytes.
    EXPECT_EQ(d.equalizerBytes,
              (std::array<std::uint8_t, 4>{bytes[2097], bytes[2098], bytes[2099], bytes[2100]}));
}

// The other records hold different frequencies and the lowest gain. A loader that let a later
// record overwrite the first would return gain positions of 0 instead of 12 and 24.
TEST(UpsLoaderTest, OnlyRecordZeroEqualizerIsRead) {
    UpsFixture f;
    f.equalizer(0, 0, 64, 1, 76);
    for (std::size_t r = 1; r < L::kRecordCount; ++r) {
        f.equalizer(r, 1, 52, 0, 52);
    }
    EXPECT_EQ(parse(f).equalizer, (EqualizerPositions{0, 12, 1, 24}));
}

// The lists take record 0's equalizer; the table keeps every record's own
// four bytes and every Disk Link Style's link, for the memories view.
TEST(UpsLoaderTest, EachRecordKeepsItsOwnEqualizerAndEachEntryItsLink) {
    UpsFixture f;
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        // Many of these bytes have no entry in the equalizer lists, such as a low frequency of 2.
        // The table must keep them as stored, without checking or replacing them.
        f.equalizer(r, static_cast<std::uint8_t>(r % 3), static_cast<std::uint8_t>(r),
                    static_cast<std::uint8_t>(r / 2), static_cast<std::uint8_t>(255 - r));
    }
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        // The last entry gets 110 * 2 = 220, so no value wraps and the check below can compare
        // with k * 2 directly.
        f.diskLinkStyleLink(k, static_cast<std::uint8_t>(k * 2));
    }
    const UpsData d = parse(f);
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        const std::array<std::uint8_t, 4> expected{
            static_cast<std::uint8_t>(r % 3), static_cast<std::uint8_t>(r),
            static_cast<std::uint8_t>(r / 2), static_cast<std::uint8_t>(255 - r)};
        EXPECT_EQ(d.table.equalizerBytes[r], expected) << "record " << r;
    }
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        EXPECT_EQ(d.table.diskLinkStyleLinks[k], k * 2) << "entry " << k;
    }
    EXPECT_EQ(d.fileBytes, f.bytes());
}

TEST(UpsLoaderTest, KeepsOnlyTheBytesItDecodes) {
    UpsFixture f(L::kMinimumFileSize + 500);
    const UpsData d = parse(f);
    // The size has to be right before the comparison below, which walks over the loaded bytes and
    // would also pass on a shorter copy.
    ASSERT_EQ(d.fileBytes.size(), L::kMinimumFileSize);
    EXPECT_TRUE(std::equal(d.fileBytes.begin(), d.fileBytes.end(), f.bytes().begin()));
}

// Each of the four bytes lies outside its band's list, two of them by one. The positions stay as
// in a newly made EqualizerPositions, while the raw bytes are kept so that they can still be
// shown.
TEST(UpsLoaderTest, EqualizerBytesWithoutAnEntryHaveNoPosition) {
    UpsFixture f;
    f.equalizer(0, 2, 51, 255, 77);
    const auto d = parse(f);
    EXPECT_EQ(d.equalizer, (EqualizerPositions{}));
    EXPECT_EQ(d.equalizerBytes, (std::array<std::uint8_t, 4>{2, 51, 255, 77}));
}

TEST(UpsLoaderTest, SignatureMustMatchExactly) {
    // The wrong signatures differ in letter case throughout, in the last byte by case or by value,
    // in the first byte, and in the fourth letter alone. A comparison that ignores case or stops
    // one byte early would accept one of them.
    const char* wrong[] = {"usprgmilhead", "USPrGMILHEAd", "USPrGMILHEAE", "XSPrGMILHEAD",
                           "USPRGMILHEAD"};
    for (const char* signature : wrong) {
        UpsFixture f;
        // Copies the 12 signature bytes without the literal's closing zero, so the rest of the
        // file stays valid.
        std::copy(signature, signature + 12, f.bytes().begin());
        try {
            parse(f);
            // Records the failure without leaving the test, so the remaining signatures are still
            // tried.
            ADD_FAILURE() << signature << " was accepted";
        } catch (const UpsError& e) {
            EXPECT_EQ(e.kind(), UpsError::Kind::NotUpsFile) << signature;
            EXPECT_STREQ(e.what(), "This is not a Zarnu UPS-file!");
        }
    }
}

// The signature is judged before the length. With 11 bytes it cannot be complete, so the file is
// no UPS file; from 12 bytes on it is recognised, and the file is called incomplete until it
// reaches the minimum size.
TEST(UpsLoaderTest, ShortFilesAreRefused) {
    struct Row {
        std::size_t size;
        UpsError::Kind kind;
    };
    const Row rows[] = {{0, UpsError::Kind::NotUpsFile},
                        {11, UpsError::Kind::NotUpsFile},
                        {12, UpsError::Kind::Incomplete},
                        {2000, UpsError::Kind::Incomplete},
                        {L::kMinimumFileSize - 1, UpsError::Kind::Incomplete}};
    for (const auto& row : rows) {
        UpsFixture f(row.size);
        try {
            parse(f);
            ADD_FAILURE() << row.size << " bytes were accepted";
        } catch (const UpsError& e) {
            EXPECT_EQ(e.kind(), row.kind) << row.size;
            if (row.kind == UpsError::Kind::Incomplete) {
                EXPECT_NE(std::string(e.what()).find("test.ups is an incomplete UPS file"),
                          std::string::npos)
                    << e.what();
                // The message also gives the actual size, so it can be compared with the file on
                // disk.
                EXPECT_NE(std::string(e.what()).find(std::to_string(row.size) + " bytes"),
                          std::string::npos)
                    << e.what();
            }
        }
    }
    // The exact minimum and a longer file must both load; bytes after the fields are no error.
    EXPECT_NO_THROW(parse(UpsFixture(L::kMinimumFileSize)));
    EXPECT_NO_THROW(parse(UpsFixture(L::kMinimumFileSize + 5000)));
}

// A zero byte does not end a style name: it is taken out and the bytes after it move up, so "AB",
// zero, "C", two zeros, "DE" reads "ABCDE". Spaces stay, and a byte such as 0xE9 is kept as it is
// and not converted to UTF-8.
TEST(UpsLoaderTest, StyleNamesDropZeroBytesWhereverTheyStand) {
    struct Row {
        std::string bytes; // exactly 8
        std::string name;
    };
    const Row rows[] = {{std::string(8, '\0'), ""},
                        {std::string("AB\0C\0\0DE", 8), "ABCDE"},
                        {std::string("\0\0\0\0\0\0\0Z", 8), "Z"},
                        {"  POP  1", "  POP  1"},
                        {std::string("\xE9t\xE9\0\0\0\0\0", 8), "\xE9t\xE9"}};
    for (const auto& row : rows) {
        UpsFixture f;
        f.styleName(3, row.bytes);
        EXPECT_EQ(parse(f).table.styleNames[3], row.name);
    }
}

// Unlike style names, these keep zero bytes and spaces. The expected strings are built with an
// explicit length, since a plain literal would end at its first zero.
TEST(UpsLoaderTest, OtherNamesKeepAllEightBytes) {
    UpsFixture f;
    f.performanceName(0, std::string(" A\0 B   ", 8));
    f.songName(0, std::string("SONG\0\0\0\0", 8));
    f.diskLinkStyleName(110, std::string("\0\0\0\0\0\0\0\0", 8));
    const auto d = parse(f);
    EXPECT_EQ(d.table.performanceNames[0], std::string(" A\0 B   ", 8));
    EXPECT_EQ(d.table.songNames[0], std::string("SONG\0\0\0\0", 8));
    EXPECT_EQ(d.table.diskLinkStyleNames[110], std::string(8, '\0'));
}

// Only a "?" in first place marks a record without a song, so "A?" is a song. The link of a record
// without one is read as 0 whatever the file holds, and its name is kept.
TEST(UpsLoaderTest, QuestionMarkSongMeansNoSongWhateverTheMidiByte) {
    UpsFixture f;
    f.songName(0, "?ABCDEFG").midiLink(0, 5);
    f.songName(1, "????????").midiLink(1, 3);
    f.song(2, "REAL", 4);
    f.song(3, "A?", 0); // a song linked to 0 is still a song
    const auto d = parse(f);
    EXPECT_EQ(d.table.midiLinks[0], 0);
    EXPECT_EQ(d.table.midiLinks[1], 0);
    EXPECT_EQ(d.table.midiLinks[2], 4);
    EXPECT_EQ(d.table.midiLinks[3], 0);
    EXPECT_EQ(d.table.songNames[0], "?ABCDEFG");
    // Records 0 and 3 both have link 0 in the table, but only record 3 counts. The count therefore
    // has to go by the name and not by the link.
    EXPECT_EQ(d.statistics.midis.count, 2);
}

// Code 254 marks an internal style. It stays in the table, but only the one external style reaches
// the tally, so the summary code is 255 and not mixed.
TEST(UpsLoaderTest, InternalStylesAreKeptButNotCounted) {
    UpsFixture f;
    f.externalStyle(10, "X", 255);
    const auto d = parse(f);
    EXPECT_EQ(d.table.styleLinks[9], 254);
    EXPECT_EQ(d.table.styleLinks[10], 255);
    EXPECT_EQ(d.statistics.styles.count, 1);
    EXPECT_EQ(d.statistics.styles.summaryCode, 255);
}

TEST(UpsLoaderTest, LoadingTwiceGivesTheSameData) {
    TempDir dir;
    UpsFixture f;
    f.externalStyle(0, "AB", 5).song(0, "SONG", 5).externalStyle(191, "ZZZZZZZZ", 3);
    f.writeTo(dir / "a.ups");
    const auto first = loadUpsFile(dir / "a.ups");
    const auto second = loadUpsFile(dir / "a.ups");
    EXPECT_EQ(first, second);
    // The two loads could be equal and both wrong, so the first and the last record are also
    // compared with what was written.
    EXPECT_EQ(second.table.styleNames[0], "AB");
    EXPECT_EQ(second.table.styleNames[191], "ZZZZZZZZ");
}

TEST(UpsLoaderTest, FileErrorsNameTheFileAndTheReason) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.ups");
    // Opening the stream for writing creates the file, and closing it at once leaves it empty.
    std::ofstream(dir / "empty.ups").close();

    struct Row {
        std::filesystem::path path;
        UpsError::Kind kind;
        std::string message;
    };
    // The messages give the last part of the path only. /dev/zero never reaches an end, so a load
    // that did not refuse it by its file type would have no end of file to stop at.
    const Row rows[] = {
        {dir / "missing.ups", UpsError::Kind::Io,
         "Cannot open missing.ups for reading: No such file or directory."},
        {dir / "folder.ups", UpsError::Kind::NotAFile, "folder.ups is a folder, not a file."},
        {"/dev/zero", UpsError::Kind::NotAFile,
         "zero is not a regular file (a device or other special file)."},
        {dir / "empty.ups", UpsError::Kind::NotUpsFile, "This is not a Zarnu UPS-file!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.string());
        try {
            loadUpsFile(row.path);
            ADD_FAILURE() << "loaded";
        } catch (const UpsError& e) {
            EXPECT_EQ(e.kind(), row.kind);
            EXPECT_EQ(e.what(), row.message);
        }
    }
}

// A file of just the 12 signature bytes passes this check although a full load would refuse it as
// incomplete. A missing file throws, so it is not confused with a file that was read and found to
// be something else.
TEST(UpsLoaderTest, SignatureCheckReadsOnlyTheSignature) {
    TempDir dir;
    UpsFixture(12).writeTo(dir / "sig.ups");
    UpsFixture(11).writeTo(dir / "short.ups");
    EXPECT_EQ(checkUpsSignature(dir / "sig.ups"), SignatureCheck::UpsFile);
    EXPECT_EQ(checkUpsSignature(dir / "short.ups"), SignatureCheck::NotUpsFile);
    EXPECT_THROW(checkUpsSignature(dir / "none.ups"), UpsError);
}

// The loader accepts only regular files, so it has to judge the link by the file it leads to and
// not by the link itself.
TEST(UpsLoaderTest, SymlinkToAFileLoadsTheFile) {
    TempDir dir;
    UpsFixture f;
    f.externalStyle(5, "LINKED", 5);
    f.writeTo(dir / "real.ups");
    std::filesystem::create_symlink(dir / "real.ups", dir / "link.ups");
    EXPECT_EQ(loadUpsFile(dir / "link.ups").table.styleNames[5], "LINKED");
}

// A bank letter covers 64 records and the first digit covers 8, both digits counting from 1.
// Record 100 is 36 into bank B, and 36 is 4 * 8 + 4, which gives B55.
TEST(GroupLabelsTest, BanksAndDigits) {
    const std::pair<std::size_t, const char*> rows[] = {
        {0, "A11"},  {1, "A12"},   {7, "A18"},   {8, "A21"},   {63, "A88"},
        {64, "B11"}, {127, "B88"}, {128, "C11"}, {191, "C88"}, {100, "B55"}};
    for (const auto& [record, label] : rows) {
        EXPECT_EQ(groupLabels()[record], label) << record;
    }
    for (const auto& label : groupLabels()) {
        // Ends the test on a label of another length, before the digits are read by index.
        ASSERT_EQ(label.size(), 3u);
        EXPECT_TRUE(label[1] >= '1' && label[1] <= '8' && label[2] >= '1' && label[2] <= '8')
            << label;
    }
}

} // namespace
} // namespace relinkor
