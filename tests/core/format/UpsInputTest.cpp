// Loading a UPS file from an input read once from start to end (standard
// input): short reads, what follows the fields, inputs that are no UPS file,
// and an input that fails.

#include "core/files/InputStream.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsParser.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace relinkor {
namespace {

using testing::UpsFixture;

/// Gives its bytes a few at a time, as a pipe does, and fails once
/// `failAt` bytes were given, when that is set.
class ScriptedInput final : public files::InputStream {
public:
    // The step must be above zero: a read that gives no bytes and no error is how this input shows
    // its end.
    ScriptedInput(std::vector<std::uint8_t> bytes, std::size_t step,
                  std::optional<std::size_t> failAt = std::nullopt)
        : bytes_(std::move(bytes)), step_(step), failAt_(failAt) {}

    // Sets got before it can return, so a failed read reports no bytes. The failure is tested only
    // at the start of a read: with steps of 8192 and failAt 40000, five full reads give 40960
    // bytes and the sixth fails.
    std::error_code read(std::uint8_t* into, std::size_t count, std::size_t& got) override {
        got = 0;
        if (failAt_ && given_ >= *failAt_) {
            return {EIO, std::generic_category()};
        }
        // The smallest of the three keeps the copy within the caller's buffer, the step and the
        // bytes that remain.
        got = std::min({count, step_, bytes_.size() - given_});
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(given_), got, into);
        given_ += got;
        return {};
    }
    bool isTerminal() override { return false; }

    // Lets a test tell an input that was drained from one that was left early.
    std::size_t left() const { return bytes_.size() - given_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t step_;
    std::optional<std::size_t> failAt_;
    // The read position. It grows only by what was copied, so it never passes the size and the
    // subtractions from the size cannot wrap.
    std::size_t given_ = 0;
};

constexpr const char* kName = "(standard input)";
// The start of every UPS file, spelled apart from the parser.
constexpr char kSignature[] = "USPrGMILHEAD";

UpsFixture linkedFixture() {
    UpsFixture f;
    f.externalStyle(0, "POP", 5).externalStyle(7, "BALLAD", 255).song(3, "SONG", 3);
    f.equalizer(0, 1, 55, 0, 70);
    return f;
}

// The filler lies behind the fields, so it must not reach the decoded data; a tail of 0 returns
// the bytes as they were.
std::vector<std::uint8_t> withTail(std::vector<std::uint8_t> bytes, std::size_t tail) {
    bytes.resize(bytes.size() + tail, 0xA5);
    return bytes;
}

struct ReadCase {
    const char* name;
    std::size_t tail; // bytes after the fixture's
    std::size_t step; // bytes a read gives at most
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class UpsInputReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(UpsInputReadTest, DecodesAsFromTheFileAndReadsToTheEnd) {
    const ReadCase& c = GetParam();
    const UpsFixture fixture = linkedFixture();
    ScriptedInput input(withTail(fixture.bytes(), c.tail), c.step);

    const UpsData loaded = loadUpsInput(input, kName);

    // Parsed from the fixture without its tail, so a tail byte that slipped into a field would
    // show as a difference.
    const UpsData expected = parseUpsData(fixture.bytes().data(), fixture.bytes().size(), kName);
    EXPECT_EQ(loaded.table.styleNames, expected.table.styleNames);
    EXPECT_EQ(loaded.table.styleLinks, expected.table.styleLinks);
    EXPECT_EQ(loaded.table.songNames, expected.table.songNames);
    EXPECT_EQ(loaded.table.midiLinks, expected.table.midiLinks);
    EXPECT_EQ(loaded.equalizerBytes, expected.equalizerBytes);
    // Checked against a plain number as well, since the comparisons above would pass if both ways
    // of loading went wrong alike.
    EXPECT_EQ(loaded.table.styleLinks[7], 255);
    EXPECT_EQ(input.left(), 0U);
}

// The steps cover one read larger than the file, single bytes, and pieces that do not divide its
// 89469 bytes evenly, so the last piece is a short one.
const ReadCase kReadCases[] = {
    {"ExactlyTheFileInOneRead", 0, std::size_t(1) << 20},
    {"ByteByByte", 0, 1},
    {"OddPieces", 0, 4093},
    {"TailAfterTheFieldsIsReadAndDropped", std::size_t(3) << 20, 65537},
};

INSTANTIATE_TEST_SUITE_P(Inputs, UpsInputReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct RefusedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::optional<std::size_t> failAt;
    ErrorId id;
    bool readToTheEnd;
};

// strlen leaves out the literal's closing zero, so the signature takes 12 bytes. With 89469 - 12 -
// 1 more, the result is 89468 bytes, one too few.
std::vector<std::uint8_t> signatureAnd(std::size_t more) {
    std::vector<std::uint8_t> bytes(kSignature, kSignature + std::strlen(kSignature));
    bytes.resize(bytes.size() + more, 0);
    return bytes;
}

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class UpsInputRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(UpsInputRefusedTest, SaysWhyNamingTheInput) {
    const RefusedCase& c = GetParam();
    ScriptedInput input(c.bytes, 8192, c.failAt);

    try {
        loadUpsInput(input, kName);
        FAIL() << "loaded";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.id(), c.id) << error.what();
        // The message for an input that is no UPS file does not name it, so the name is checked
        // for the other errors only.
        if (c.id != ErrorId::NotUpsFile) {
            EXPECT_EQ(error.args().file, kName);
        }
    }
    EXPECT_EQ(input.left() == 0, c.readToTheEnd) << input.left();
}

// The last row fails in the tail, when every field has already been given: 97661 of its 289469
// bytes must have gone out before the failure. It is still refused, because the input has to be
// read to its end without an error.
const RefusedCase kRefusedCases[] = {
    {"Empty", {}, std::nullopt, ErrorId::NotUpsFile, true},
    // No UPS file, however long: its start says so, the rest is not waited for.
    {"LongTextStopsAtItsStart", std::vector<std::uint8_t>(std::size_t(1) << 20, 'x'), std::nullopt,
     ErrorId::NotUpsFile, false},
    {"SignatureOnly", signatureAnd(0), std::nullopt, ErrorId::Incomplete, true},
    {"OneByteShort", signatureAnd(89469 - 12 - 1), std::nullopt, ErrorId::Incomplete, true},
    {"FailsWithinTheFields", withTail(linkedFixture().bytes(), 0), 40000, ErrorId::CannotRead,
     false},
    {"FailsAfterTheFields", withTail(linkedFixture().bytes(), 200000), 89469 + 8192,
     ErrorId::CannotRead, false},
};

INSTANTIATE_TEST_SUITE_P(Inputs, UpsInputRefusedTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor
