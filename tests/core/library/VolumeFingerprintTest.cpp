// The fingerprint of a volume's top folder and when two are near.

#include "core/library/VolumeFingerprint.h"

#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace relinkor::library;
using Entries = std::vector<std::string>;

// Builds small folders and entry lists and checks how a volume's fingerprint is made from its top
// folder and how two fingerprints compare. A file is listed as its name, a tab and its size, a
// folder as its name alone, so a change deeper down leaves the fingerprint as it was. The
// comparison is given the entry lists as well as the fingerprints, because a share of common
// entries decides between near and far.
TEST(VolumeFingerprint, IsTakenOfTheTopNamesAndFileSizesOnly) {
    relinkor::testing::TempDir dir;
    fs::create_directories(dir / "gigs/2024");
    std::ofstream(dir / "B.UPS") << "12345";
    std::ofstream(dir / "gigs/deeper.ups") << "not at the top";
    std::error_code error;
    const Entries entries = topFolderEntries(dir.path(), error);
    EXPECT_FALSE(error);
    EXPECT_EQ(entries, (Entries{"B.UPS\t5", "gigs"}));
    const std::string before = fingerprintOf(entries);

    // Reopening truncates the nested file from 14 bytes to 6, yet the top list stays "B.UPS\t5"
    // and "gigs".
    std::ofstream(dir / "gigs/deeper.ups") << " grown";
    EXPECT_EQ(fingerprintOf(topFolderEntries(dir.path(), error)), before);
    EXPECT_EQ(fingerprintOf({}), "");
}

TEST(VolumeFingerprint, IsNearWhileThreeInFourEntriesOfTheLargerTopRemain) {
    const Entries top{"A.UPS\t9", "B.UPS\t9", "C.UPS\t9", "gigs"};
    struct Case {
        const char* name;
        Entries other;
        FingerprintMatch match;
    };
    // The share is the entries common to both lists over the length of the longer one: 4 of 5 is
    // near, 4 of 6 is far. A changed size makes a different entry, so C.UPS with 7 bytes no longer
    // counts as common.
    const Case cases[] = {
        {"the same", top, FingerprintMatch::Equal},
        {"a file added: 4 of 5",
         {"A.UPS\t9", "B.UPS\t9", "C.UPS\t9", "D.UPS\t9", "gigs"},
         FingerprintMatch::Near},
        {"a file removed: 3 of 4", {"A.UPS\t9", "B.UPS\t9", "gigs"}, FingerprintMatch::Near},
        {"a file's size changed: 3 of 4",
         {"A.UPS\t9", "B.UPS\t9", "C.UPS\t7", "gigs"},
         FingerprintMatch::Near},
        {"two files replaced: 2 of 4",
         {"A.UPS\t9", "X.UPS\t9", "Y.UPS\t9", "gigs"},
         FingerprintMatch::Far},
        {"two added: 4 of 6",
         {"A.UPS\t9", "B.UPS\t9", "C.UPS\t9", "D.UPS\t9", "E.UPS\t9", "gigs"},
         FingerprintMatch::Far},
        {"none taken", {}, FingerprintMatch::Unknown},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(compareFingerprints(fingerprintOf(top), top, fingerprintOf(row.other), row.other),
                  row.match)
            << row.name;
    }
}
