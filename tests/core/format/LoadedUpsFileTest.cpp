// The load that also digests the whole file: the digest is of every byte of
// the file, the data it trails included, as far as the program reads files
// whole; a longer file still loads, without a digest.

#include "core/format/LoadedUpsFile.h"

#include "core/files/Digest.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace relinkor {
namespace {

using testing::TempDir;
using testing::UpsFixture;

// One past the last field: the last song name starts at 89461 and is 8 bytes long. A file one byte
// shorter is refused.
constexpr std::size_t kFieldsEnd = 89469;
// 16 MiB, or 16777216 bytes. A file of exactly this length still gets a digest; one byte more and
// it loads without one.
constexpr std::size_t kLargestReadWhole = std::size_t(16) * 1024 * 1024;

struct LengthCase {
    std::string name;
    std::size_t length;
    bool digested;
};

class LoadedUpsFileTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LoadedUpsFileTest, DigestsTheWholeFileItReadsWhole) {
    UpsFixture fixture;
    fixture.styleLink(3, 5);
    std::vector<std::uint8_t> bytes = fixture.bytes();
    // Lengthens the fixture to the wanted size. The filler changes from byte to byte, and since 31
    // is odd it runs through all 256 values before it repeats, so a tail that is cut or shifted
    // alters the digest.
    for (std::size_t i = bytes.size(); i < GetParam().length; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i * 31));
    }
    TempDir dir;
    const auto path = dir / "gig.ups";
    testing::writeAllBytes(path, bytes);

    const LoadedUpsFile loaded = loadUpsFileWithDigest(path, std::chrono::milliseconds(0));

    // The fields must match the plain load at each length, the undigested one included.
    EXPECT_EQ(loaded.data, loadUpsFile(path));
    // Must stop the test on a mismatch, because the digest is dereferenced next.
    ASSERT_EQ(loaded.digest.has_value(), GetParam().digested);
    if (GetParam().digested) {
        EXPECT_TRUE(*loaded.digest == Digest::of(bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LoadedUpsFileTest,
    ::testing::Values(LengthCase{"MinimumLength", kFieldsEnd, true},
                      LengthCase{"OneByteMore", kFieldsEnd + 1, true},
                      LengthCase{"ThousandBytesMore", kFieldsEnd + 1000, true},
                      LengthCase{"LargestReadWhole", kLargestReadWhole, true},
                      LengthCase{"LongerThanReadWhole", kLargestReadWhole + 1, false}),
    [](const ::testing::TestParamInfo<LengthCase>& row) { return row.param.name; });

// A file that is too short and a file that does not exist both end in UpsError, with no partly
// filled result.
TEST(LoadedUpsFileFailureTest, RefusesWhatTheLoaderRefuses) {
    TempDir dir;
    UpsFixture fixture;
    std::vector<std::uint8_t> shortFile = fixture.bytes();
    shortFile.resize(kFieldsEnd - 1);
    testing::writeAllBytes(dir / "short.ups", shortFile);

    EXPECT_THROW(loadUpsFileWithDigest(dir / "short.ups", std::chrono::milliseconds(0)), UpsError);
    EXPECT_THROW(loadUpsFileWithDigest(dir / "missing.ups", std::chrono::milliseconds(0)),
                 UpsError);
}

} // namespace
} // namespace relinkor
