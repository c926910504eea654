// SHA-256 against the published test vectors (FIPS 180-4 examples and the
// NIST byte-oriented vectors), fed whole and in uneven pieces.

#include "core/files/Digest.h"

#include <gtest/gtest.h>
#include <string>

namespace relinkor {
namespace {

struct VectorCase {
    const char* name;
    std::string message;
    const char* digest;
};

// Copies by iterator, so the length comes from the string and not from a terminating zero.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class Sha256VectorTest : public ::testing::TestWithParam<VectorCase> {};

TEST_P(Sha256VectorTest, WholeMessage) {
    EXPECT_EQ(Digest::of(bytesOf(GetParam().message)).hex(), GetParam().digest);
}

// Feeds the same message through add() in pieces and expects the digest of the whole. For the
// empty message the loop never runs, so finish() is also tried without any add().
TEST_P(Sha256VectorTest, InPiecesOfEverySmallSize) {
    const auto bytes = bytesOf(GetParam().message);
    // SHA-256 works in 64-byte blocks, so 63, 64 and 65 end just before, on and just after a
    // block's edge. 55 is the longest tail whose padding still fits its block: 55 + 1 + 8 = 64.
    for (std::size_t piece : {1u, 3u, 55u, 63u, 64u, 65u, 1000u}) {
        Sha256 sha;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            // The last piece is cut to what is left: 56 bytes in pieces of 55 are added as 55 and
            // then 1.
            sha.add(bytes.data() + at, std::min(piece, bytes.size() - at));
        }
        EXPECT_EQ(sha.finish().hex(), GetParam().digest) << "pieces of " << piece;
    }
}

// The 448-bit message has 56 bytes, one too many for its padding to fit the first block, so a
// second is needed. The row names become test names, which must be letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Published, Sha256VectorTest,
    ::testing::Values(
        VectorCase{"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        VectorCase{"Abc", "abc",
                   "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        VectorCase{"TwoBlocks448Bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        VectorCase{"TwoBlocks896Bits",
                   "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklm"
                   "nopqklmnopqrlmnopqrsmnopqrstnopqrstu",
                   "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        VectorCase{"MillionA", std::string(1000000, 'a'),
                   "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    [](const auto& row) { return std::string(row.param.name); });

// A digest is read back only from exactly 64 lowercase hex digits: 63 digits, a letter beyond f
// and capitals are all refused. The short form is the first 12 digits.
TEST(DigestTest, HexReadsBackAndRefusesWhatIsNoDigest) {
    const Digest digest = Digest::of(bytesOf("abc"));
    EXPECT_EQ(Digest::fromHex(digest.hex()), digest);
    EXPECT_EQ(digest.shortHex(), "ba7816bf8f01");
    EXPECT_FALSE(Digest::fromHex(""));
    EXPECT_FALSE(Digest::fromHex(digest.hex().substr(1)));
    EXPECT_FALSE(Digest::fromHex(std::string(64, 'g')));
    EXPECT_FALSE(Digest::fromHex(std::string(64, 'A'))); // written lowercase only
}

} // namespace
} // namespace relinkor
