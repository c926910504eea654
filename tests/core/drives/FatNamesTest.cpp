/*
 * Runs checkFatName over a table of file names and compares the fault it reports and the detail
 * that goes with it. Each row is one name, judged either by the 8.3 rule or as a long name. The
 * accepted names sit next to refused ones to mark where each rule begins and ends.
 */
#include "core/drives/FatNames.h"

#include "core/words/CollectText.h"

#include <gtest/gtest.h>

namespace relinkor {
namespace {

struct FatNameCase {
    const char* name;
    std::string fileName;
    // True demands at most eight characters, then an optional extension of at most three.
    // BALLAD12.MID just fits, while BALLAD123.MID and INTRO.MIDI do not.
    bool shortNamesOnly;
    FatNameFault fault;
    // What the fault points at: the forbidden character itself, a control character's code such as
    // 0x09, or the device name in capitals without its extension, so com9.mid gives COM9. It stays
    // empty for the other faults and for accepted names.
    std::string detail = {};
};

void PrintTo(const FatNameCase& c, std::ostream* out) {
    *out << c.name;
}

class FatNameCases : public ::testing::TestWithParam<FatNameCase> {};

TEST_P(FatNameCases, RefusesWhatFatCannotHold) {
    const FatNameCheck check = checkFatName(GetParam().fileName, GetParam().shortNamesOnly);
    // The fault's wording is printed only when the comparison fails.
    EXPECT_EQ(check.fault, GetParam().fault) << fatNameFaultText(check);
    EXPECT_EQ(check.detail, GetParam().detail);
}

// Device names match in any case and with any extension, but only as the whole part before the
// dot: CON.STL is refused and CONCERT.STL is not. COM0 is accepted because zero is not a device
// number.
INSTANTIATE_TEST_SUITE_P(
    FatNames, FatNameCases,
    ::testing::Values(
        FatNameCase{"plain", "POP1.STL", true, FatNameFault::None},
        FatNameCase{"long_name_on_vfat", "Ballad of the night.STL", false, FatNameFault::None},
        FatNameCase{"long_name_for_short_names", "BALLAD12.STL.BAK", true,
                    FatNameFault::NotShortName},
        FatNameCase{"nine_character_base", "BALLAD123.MID", true, FatNameFault::NotShortName},
        FatNameCase{"four_character_extension", "INTRO.MIDI", true, FatNameFault::NotShortName},
        FatNameCase{"eight_three_exactly", "BALLAD12.MID", true, FatNameFault::None},
        FatNameCase{"no_extension", "README", true, FatNameFault::None},
        FatNameCase{"colon", "A:B.STL", false, FatNameFault::Character, ":"},
        FatNameCase{"quote", "SAY\"HI.STL", false, FatNameFault::Character, "\""},
        FatNameCase{"backslash", "A\\B.STL", false, FatNameFault::Character, "\\"},
        FatNameCase{"vertical_bar", "A|B.STL", false, FatNameFault::Character, "|"},
        FatNameCase{"asterisk", "A*.STL", false, FatNameFault::Character, "*"},
        FatNameCase{"question_mark", "WHY?.STL", false, FatNameFault::Character, "?"},
        FatNameCase{"angle_bracket", "A<B.STL", false, FatNameFault::Character, "<"},
        FatNameCase{"control_character", std::string("TAB\tX.STL"), false,
                    FatNameFault::ControlCharacter, "0x09"},
        FatNameCase{"delete_character", std::string("A\x7f.STL"), false,
                    FatNameFault::ControlCharacter, "0x7F"},
        FatNameCase{"device_name", "CON.STL", false, FatNameFault::DeviceName, "CON"},
        FatNameCase{"device_name_any_case", "nul", false, FatNameFault::DeviceName, "NUL"},
        FatNameCase{"numbered_device", "com9.mid", false, FatNameFault::DeviceName, "COM9"},
        FatNameCase{"printer_device", "LPT1.STL", false, FatNameFault::DeviceName, "LPT1"},
        FatNameCase{"no_device_number_zero", "COM0.STL", false, FatNameFault::None},
        FatNameCase{"device_as_part_of_a_name", "CONCERT.STL", false, FatNameFault::None},
        FatNameCase{"trailing_dot", "INTRO.", false, FatNameFault::TrailingDotOrSpace},
        FatNameCase{"trailing_space", "INTRO ", false, FatNameFault::TrailingDotOrSpace}));

} // namespace
} // namespace relinkor
