// Lists of memories in group labels, and the part a bad one names.

#include "core/edit/MemoryList.h"

#include "core/errors/Error.h"

#include <gtest/gtest.h>

namespace relinkor {
namespace {

// Going through EditScope turns the set into a list in ascending order without duplicates, so rows
// compare by content: "C81,A11,C81" gives {0, 184}, whatever order or repeats the text has.
std::vector<std::size_t> indicesOf(const RecordSet& records) {
    return EditScope::of(records).recordIndices();
}

TEST(MemoryListTest, LabelsRangesAndListsNameTheirRecords) {
    const struct {
        const char* text;
        // Indices count from 0 over banks of 64 and groups of 8: C88 is 2*64 + 7*8 + 7 = 191, and
        // b35 is 64 + 2*8 + 4 = 84. The digits 9 and 0 name no record, so A17-A22 steps from 7
        // (A18) straight to 8 (A21).
        std::vector<std::size_t> records;
    } rows[] = {
        {"A11", {0}},
        {"A18", {7}},
        {"A21", {8}},
        {"C88", {191}},
        {"b35", {84}},
        {" A11 , A12 ", {0, 1}},
        {"A17-A22", {6, 7, 8, 9}},
        {"A88-B11", {63, 64}},
        {"C81,A11,C81", {0, 184}},
        {"A12-A12", {1}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(indicesOf(parseMemoryList(row.text)), row.records) << row.text;
    }
    EXPECT_EQ(parseMemoryList("A11-C88").count(), 192u);
}

TEST(MemoryListTest, ABadPartIsNamedWithWhatIsWrongWithIt) {
    // The checks are told apart by shape first: A19 and Z11 have a letter and two digits and fail
    // on group or bank, while A1 and ZIP fail on the shape itself.
    const struct {
        const char* text;
        ErrorId id;
        const char* message;
    } rows[] = {
        {"A19", ErrorId::NoSuchMemoryGroup, "no such memory \"A19\": groups run 1 to 8"},
        {"A11,A90", ErrorId::NoSuchMemoryGroup, "no such memory \"A90\": groups run 1 to 8"},
        {"Z11", ErrorId::NoSuchMemoryBank, "no such memory \"Z11\": the banks are A, B and C"},
        {"A1", ErrorId::MemoryNotShaped,
         "no such memory \"A1\": a memory is a bank A, B or C and two digits 1 to 8, as "
         "in A11"},
        {"ZIP", ErrorId::MemoryNotShaped,
         "no such memory \"ZIP\": a memory is a bank A, B or C and two digits 1 to 8, as "
         "in A11"},
        {"A28-A11", ErrorId::RangeBackwards,
         "the range \"A28-A11\" runs backwards: give its first memory first, A11-A28"},
        {"A11-A12-A13", ErrorId::NotMemoryOrRange,
         "\"A11-A12-A13\" is no memory and no range: a range is two memories "
         "joined by a hyphen, as in A11-A28"},
        {"A11-", ErrorId::NotMemoryOrRange,
         "\"A11-\" is no memory and no range: a range is two memories joined by a "
         "hyphen, as in A11-A28"},
        {"A11,,B12", ErrorId::EmptyMemoryListPart,
         "an empty part in the memories \"A11,,B12\": name a memory or a range such "
         "as A11-A28 between the commas"},
        {"", ErrorId::EmptyMemoryListPart,
         "an empty part in the memories \"\": name a memory or a range such as A11-A28 "
         "between the commas"},
    };
    for (const auto& row : rows) {
        try {
            parseMemoryList(row.text);
            // Reached only when the bad text parses; without it such a row would pass unnoticed.
            ADD_FAILURE() << row.text << " was taken";
        } catch (const Error& error) {
            EXPECT_EQ(error.id(), row.id) << row.text;
            // The std::string makes this a comparison of text; two char pointers would be compared
            // by address.
            EXPECT_EQ(std::string(error.what()), row.message) << row.text;
        }
    }
}

} // namespace
} // namespace relinkor
