// The values --json is made of, byte by byte: what a string becomes in
// JSON, and an 8-byte name as its decoded text and its hex.

#include "cli/JsonFile.h"
#include "cli/JsonHolders.h"
#include "cli/JsonText.h"
#include "cli/JsonValue.h"
#include "core/format/TextCodec.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>

namespace relinkor::cli {
namespace {

// The writers are called directly in this process and their text is compared byte for byte, spaces
// included. The tables fix the small writers first: strings, names, paths, single bytes and
// objects. The tests of whole lists then use those same writers to make what they expect, so when
// both fail the small writer is the place to look first. What the lists are checked for is that
// their own way of writing gives the same text for the same bytes.
TEST(JsonValuesTest, StringsAreEscapedAndAlwaysValidUtf8) {
    const struct {
        const char* name;
        // A std::string and not a char pointer, so that a row can hold NUL when it gives its
        // length. In the row with 0xFF the literal is split before "b", which would otherwise be
        // read as one more hex digit.
        std::string text;
        std::string json;
    } rows[] = {
        {"Empty", "", "\"\""},
        {"Plain", "gig.ups", "\"gig.ups\""},
        {"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"ControlCharacters", std::string("\0\t\n\x1F\x7F", 5),
         "\"\\u0000\\u0009\\u000a\\u001f\\u007f\""},
        {"SlashStaysAsItIs", "/media/zip", "\"/media/zip\""},
        {"Utf8PassesOn", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB9",
         "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB9\""},
        {"ByteThatIsNoUtf8",
         "a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        {"SequenceCutShort", "\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"OverlongNul", "\xC0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"Surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"BeyondUnicode", "\xF4\x90\x80\x80",
         "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(jsonString(row.text), row.json);
    }
}

TEST(JsonValuesTest, NamesGiveTheirTextFromTheCodePageAndTheirBytes) {
    const struct {
        const char* name;
        // Always eight bytes, the length of a name in the file; padding such as the spaces of
        // "Blank" is kept in both members.
        std::string bytes;
        std::string json;
    } rows[] = {
        {"Blank", "        ", "{\"text\": \"        \", \"hex\": \"2020202020202020\"}"},
        {"AllZero", std::string(8, '\0'),
         "{\"text\": \"\\u0000\\u0000\\u0000\\u0000\\u0000\\u0000\\u0000\\u0000\", "
         "\"hex\": \"0000000000000000\"}"},
        {"ControlCharactersKept",
         std::string("A\tB\rC\x1B\x7F"
                     "D",
                     8),
         "{\"text\": \"A\\u0009B\\u000dC\\u001b\\u007fD\", \"hex\": \"4109420d431b7f44\"}"},
        {"JsonCharacters", "\"\\\"\\\"\\\"\\",
         "{\"text\": \"\\\"\\\\\\\"\\\\\\\"\\\\\\\"\\\\\", \"hex\": \"225c225c225c225c\"}"},
        // 0x80 the euro sign, 0x81 and 0x9D no character (their own code
        // points), 0x9F "Ÿ", 0xA0 a no-break space, 0xE9 "é", 0xFF "ÿ".
        {"BytesFrom0x80",
         "\x80\x81\x9D\x9F\xA0\xE9\xFF"
         "E",
         "{\"text\": \"\xE2\x82\xAC\xC2\x81\xC2\x9D\xC5\xB8\xC2\xA0\xC3\xA9\xC3\xBF"
         "E\", "
         "\"hex\": \"80819d9fa0e9ff45\"}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(jsonName(row.bytes), row.json);
    }
}

// Every byte, alone, among plain letters and at either end of a name,
// reads as the whole name decoded from Windows-1252 and written as one JSON
// string.
TEST(JsonValuesTest, NamesOfEveryByteReadAsTheirDecodedText) {
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        // The four names are each eight bytes long: the byte eight times, then once in fourth,
        // first and last place. This catches a writer that treats a run of plain letters
        // differently from the bytes next to it.
        for (const std::string& bytes :
             {std::string(8, byte), "ABC" + std::string(1, byte) + "DEFG",
              std::string(1, byte) + "ABCDEFG", "ABCDEFG" + std::string(1, byte)}) {
            SCOPED_TRACE(value);
            const std::string json = jsonName(bytes);
            // The opening {"text": is nine characters with its space, so the value starts at 9 and
            // ends where the hex member begins. The quotes around the text stay in, as
            // jsonString() writes them too.
            const std::string text = json.substr(9, json.find(", \"hex\": ") - 9);
            EXPECT_EQ(text, jsonString(windows1252ToUtf8(bytes))) << json;
        }
    }
}

// Two fields that hold the same byte each give their own text, in every
// memory, whatever the memories before them held.
TEST(JsonValuesTest, EachFieldOfAMemoryGivesItsOwnTextForTheSameByte) {
    testing::UpsFixture fixture;
    // Byte 64 is a tempo, both gains and a style link at once. Were the text chosen by the byte
    // alone, the low gain would read "64 bps" in place of "0db".
    fixture.tempo(0, 64).equalizer(0, 0, 64, 0, 64).styleLink(0, 64);
    // The second memory changes tempo and low gain to 70 but leaves the high gain at 64, so a text
    // carried over from the first memory would show.
    fixture.tempo(1, 70).equalizer(1, 0, 70, 0, 64).styleLink(1, 5);
    std::string json;
    appendJsonMemories(json, fixture.bytes());
    const std::size_t second = json.find("{\"memory\": \"A12\"");
    // Without the second memory there is no place to cut, and substr() from npos would throw.
    ASSERT_NE(second, std::string::npos);
    const std::string first = json.substr(0, second);
    EXPECT_NE(first.find("\"tempo\": " + jsonByte(FieldId::Tempo, 64)), std::string::npos);
    EXPECT_NE(first.find("\"low_gain\": " + jsonByte(FieldId::LowGain, 64)), std::string::npos);
    EXPECT_NE(first.find("\"style_link\": " + jsonByte(FieldId::StyleLink, 64)), std::string::npos);
    // Makes sure the checks above can tell the fields apart; if both texts were equal, a mix-up
    // would pass.
    EXPECT_NE(jsonByte(FieldId::Tempo, 64), jsonByte(FieldId::LowGain, 64));
    // Cut at the line's end, as otherwise a later memory could supply the text looked for.
    const std::string next = json.substr(second, json.find('\n', second) - second);
    EXPECT_NE(next.find("\"tempo\": " + jsonByte(FieldId::Tempo, 70)), std::string::npos) << next;
    EXPECT_NE(next.find("\"low_gain\": " + jsonByte(FieldId::LowGain, 70)), std::string::npos)
        << next;
    EXPECT_NE(next.find("\"high_gain\": " + jsonByte(FieldId::HighGain, 64)), std::string::npos)
        << next;
}

TEST(JsonValuesTest, PathsOfUtf8AreTextsAndOthersKeepTheirBytes) {
    const struct {
        const char* name;
        std::string bytes;
        // A path of valid UTF-8 is a plain string, even with a control character in it. One bad
        // byte turns it into an object, whose hex keeps what the replacement character loses: 0xFC
        // shows as U+FFFD in the text and as fc in the hex.
        std::string json;
    } rows[] = {
        {"Plain", "/media/zip/gig.ups", "\"/media/zip/gig.ups\""},
        {"Utf8", "/m\xC3\xBCsik/\xE2\x82\xAC.ups", "\"/m\xC3\xBCsik/\xE2\x82\xAC.ups\""},
        {"ControlCharacterIsEscapedButValid", "a\nb", "\"a\\u000ab\""},
        {"Latin1Byte", "/m\xFCsik", "{\"text\": \"/m\xEF\xBF\xBDsik\", \"hex\": \"2f6dfc73696b\"}"},
        {"SequenceCutShortAtTheEnd", "a\xE2\x82",
         "{\"text\": \"a\xEF\xBF\xBD\xEF\xBF\xBD\", \"hex\": \"61e282\"}"},
        {"NulInside", std::string("a\0\xFF", 3),
         "{\"text\": \"a\\u0000\xEF\xBF\xBD\", \"hex\": \"6100ff\"}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(jsonPath(row.bytes), row.json);
        // The overload for a path must agree with the one for bytes.
        EXPECT_EQ(jsonPath(std::filesystem::path(row.bytes)), row.json);
    }
    EXPECT_EQ(jsonPathOrNull(std::filesystem::path()), "null");
}

// The lists of memories and Disk Link Styles are written by a path of their
// own; each line must still be the object the value writers make of its
// fields, for names of every byte, each byte alone and in plain names, and
// for every value of the one-byte fields.
TEST(JsonValuesTest, ListedMemoriesAndStylesAreTheObjectsOfTheirFields) {
    // Gives eight bytes in a row, starting at (holder * 3 + which) * 8: holder 0 has 0 to 7, 8 to
    // 15 and 16 to 23 for its three names, and holder 1 goes on at 24. The start is a multiple of
    // 8, so a name does not wrap past 255 in its middle.
    const auto nameOf = [](std::size_t holder, std::size_t which) {
        const std::size_t start = (holder * 3 + which) * 8;
        if (holder % 4 == 3) { // a plain name with one byte of every kind in it
            std::string name = "PLAIN NM";
            // Here holder % 8 is 3 or 7, so the byte stands inside the name or at its end. Holder
            // 3 with name 0 starts at 72, which is "H", and gives "PLAHN NM".
            name[holder % 8] = static_cast<char>(start % 256);
            return name;
        }
        std::string name;
        for (std::size_t k = 0; k < 8; ++k) {
            name += static_cast<char>((start + k) % 256);
        }
        return name;
    };
    testing::UpsFixture fixture;
    for (std::size_t record = 0; record < placeCount(FieldPlace::Record); ++record) {
        const auto value = [&](std::size_t shift) {
            // The seven shifts continue from one record to the next, 0 to 6 and then 7 to 13. As 7
            // is odd, a field does not see the same value twice within 256 records.
            return static_cast<std::uint8_t>((record * 7 + shift) % 256);
        };
        fixture.styleName(record, nameOf(record, 0))
            .performanceName(record, nameOf(record, 1))
            .songName(record, nameOf(record, 2))
            .tempo(record, value(0))
            .styleLink(record, value(1))
            .midiLink(record, value(2))
            .equalizer(record, value(3), value(4), value(5), value(6));
    }
    for (std::size_t entry = 0; entry < placeCount(FieldPlace::DiskLinkStyle); ++entry) {
        fixture.diskLinkStyleName(entry, nameOf(entry, 2))
            .diskLinkStyleLink(entry, static_cast<std::uint8_t>(entry * 3));
    }
    const struct {
        const char* name;
        FieldPlace place;
        // Both list writers share this signature, which lets one loop compare them.
        void (*append)(std::string&, const std::vector<std::uint8_t>&);
    } rows[] = {
        {"Memories", FieldPlace::Record, appendJsonMemories},
        {"DiskLinkStyles", FieldPlace::DiskLinkStyle, appendJsonDiskLinkStyles},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string expected = "[";
        for (std::size_t index = 0; index < placeCount(row.place); ++index) {
            JsonObject object;
            // The order of kFields is the order of the members. Fields of the other place are
            // skipped, as the table holds those of memories and Disk Link Styles together.
            for (const FieldRow& field : kFields) {
                if (field.place == row.place) {
                    object.add(jsonKey(field.id), jsonField(fixture.bytes(), field.id, index));
                }
            }
            // The comma goes before each object except the first, so none is left before the
            // closing bracket.
            expected += (index == 0 ? "\n    " : ",\n    ") + object.str();
        }
        expected += "\n  ]";
        // The writer must add to the text it is given and not replace it, so the string starts
        // with something to lose.
        std::string listed = "before ";
        row.append(listed, fixture.bytes());
        EXPECT_EQ(listed, "before " + expected);
    }
}

TEST(JsonValuesTest, OneByteFieldsGiveTheirByteAndItsText) {
    const struct {
        const char* name;
        // The field decides the text. Gains count from 64, so 52 is -12db, and 200, which is no
        // setting, still gives a text that names the byte.
        FieldId field;
        std::uint8_t value;
        std::string json;
    } rows[] = {
        {"Zip", FieldId::StyleLink, 5, "{\"byte\": 5, \"text\": \"ZIP (ID5)\"}"},
        {"InternalStyle", FieldId::StyleLink, 254, "{\"byte\": 254, \"text\": \"Internal\"}"},
        {"NoTarget", FieldId::MidiLink, 7, "{\"byte\": 7, \"text\": \"Internal\"}"},
        {"Gain", FieldId::HighGain, 52, "{\"byte\": 52, \"text\": \"-12db\"}"},
        {"GainWithoutSetting", FieldId::LowGain, 200, "{\"byte\": 200, \"text\": \"?(byte 200)\"}"},
        {"Tempo", FieldId::Tempo, 0, "{\"byte\": 0, \"text\": \"0 bps\"}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(jsonByte(row.field, row.value), row.json);
    }
}

TEST(JsonValuesTest, ObjectsKeepTheOrderTheirMembersWereAddedIn) {
    EXPECT_EQ(JsonObject().str(), "{}");
    // "b" is added before "a" to show that members are not sorted.
    EXPECT_EQ(JsonObject().addText("b", "x").addNumber("a", 0).addBool("c", false).str(),
              "{\"b\": \"x\", \"a\": 0, \"c\": false}");
    EXPECT_EQ(jsonArray({}), "[]");
    // Each text is escaped on its own, and an empty one keeps its place as a pair of quotes.
    EXPECT_EQ(jsonTextArray({"a\"", ""}), "[\"a\\\"\", \"\"]");
}

} // namespace
} // namespace relinkor::cli
