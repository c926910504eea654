/*
 * Builds sample records and the exact texts each must give in the export. A case pairs a function
 * that alters one record of a UpsFixture with the row expected for it, and fixtureWith runs a list
 * of them on a single fixture, so one parsed table can serve them all. That holds only while no
 * two cases, in either list, use the same record. Records left alone are described by
 * untouchedRow, which leans on the fixture's default values.
 */
#include "tests/export/ExportCases.h"

#include "core/view/GroupLabels.h"
#include "tests/support/NoTarget.h"

#include <string_view>

namespace relinkor::testing {

namespace {

// Takes the first cell from groupLabels by record number, so a case cannot state a label that
// disagrees with its record. The remaining arguments follow the order of the ExportRow members.
ExportRow row(std::size_t record, std::string performance, std::string style, std::string tempo,
              std::string styleLink, std::string song, std::string midiLink) {
    return {groupLabels()[record], std::move(performance), std::move(style),   std::move(tempo),
            std::move(styleLink),  std::move(song),        std::move(midiLink)};
}

// Adding 1000 and cutting the first digit pads the one-based number to three places: record 3
// gives 1004, then "004", so "PERF004"; record 191 gives "PERF192".
std::string defaultPerformance(std::size_t record) {
    return "PERF" + std::to_string(1000 + record + 1).substr(1);
}

} // namespace

ExportRow untouchedRow(std::size_t record) {
    return row(record, defaultPerformance(record), "", "120 bps", "Internal", "*NoSong*", "ID0");
}

const std::vector<ExportCase>& exportCases() {
    // Built on the first call and kept, so the returned reference stays valid. The lambdas capture
    // nothing, which they must not do if they are to convert to the plain function pointer setUp.
    static const std::vector<ExportCase> cases = {
        {"blank names, tempo 0, no song with a stray midi byte", 0,
         [](UpsFixture& f, std::size_t r) {
             // A name of eight spaces must come out empty, and so must a style name filled with
             // NUL characters through the third argument.
             f.performanceName(r, "        ").styleName(r, "", '\0').externalStyle(r, "", 0);
             // With the eight question marks in place of a song, the stray byte 9 must not show:
             // the link cell reads ID0.
             f.tempo(r, 0).songName(r, "????????").midiLink(r, 9);
         },
         row(0, "", "", "0 bps", "ID0", "*NoSong*", "ID0")},
        {"padded names, tempo 255, question-mark song kept", 1,
         [](UpsFixture& f, std::size_t r) {
             f.performanceName(r, "  LEAD").externalStyle(r, " POP", 5).tempo(r, 255);
             // The name is kept because only its first character is a question mark, yet the row
             // expects ID0 for link byte 5. The ZIP song case, with an ordinary name and the same
             // byte, expects "ZIP (ID5)".
             f.songName(r, "?ABCDEFG").midiLink(r, 5);
         },
         row(1, "LEAD", "POP", "255 bps", "ZIP (ID5)", "?ABCDEFG", "ID0")},
        {"inner spaces stay, leading spaces go", 2,
         [](UpsFixture& f, std::size_t r) {
             // The two spaces inside the name survive, while the one before " BIG BND" and the two
             // before "  BALLAD" go.
             f.performanceName(r, "MY  SONG").externalStyle(r, " BIG BND", 6).tempo(r, 1);
             f.song(r, "  BALLAD", 255);
         },
         row(2, "MY  SONG", "BIG BND", "1 bps", "ID6", "BALLAD", "Floppy (FDD)")},
        {"a code that is no target and 250 are internal", 3,
         [](UpsFixture& f, std::size_t r) {
             // Both columns must fall back to "Internal" for a code outside the known targets,
             // whether it comes from codeThatIsNoTarget or is 250.
             f.externalStyle(r, "SEVEN", codeThatIsNoTarget()).song(r, "MIXED", 250).tempo(r, 99);
         },
         row(3, defaultPerformance(3), "SEVEN", "99 bps", "Internal", "MIXED", "Internal")},
        {"code 250 style, 254 midi", 4,
         [](UpsFixture& f, std::size_t r) {
             f.externalStyle(r, "FIFTY", 250).song(r, "INT", 254).tempo(r, 100);
         },
         row(4, defaultPerformance(4), "FIFTY", "100 bps", "Internal", "INT", "Internal")},
        {"floppy style, song on ID0", 5,
         [](UpsFixture& f, std::size_t r) { f.externalStyle(r, "FDD", 255).song(r, "ZERO", 0); },
         row(5, defaultPerformance(5), "FDD", "120 bps", "Floppy (FDD)", "ZERO", "ID0")},
        {"ID1 and ID2", 6,
         [](UpsFixture& f, std::size_t r) { f.externalStyle(r, "ONE", 1).song(r, "TWO", 2); },
         row(6, defaultPerformance(6), "ONE", "120 bps", "ID1", "TWO", "ID2")},
        {"ID3 and ID4", 7,
         [](UpsFixture& f, std::size_t r) { f.externalStyle(r, "THREE", 3).song(r, "FOUR", 4); },
         row(7, defaultPerformance(7), "THREE", "120 bps", "ID3", "FOUR", "ID4")},
        {"ZIP song", 8,
         [](UpsFixture& f, std::size_t r) { f.externalStyle(r, "KEPT", 4).song(r, "S5", 5); },
         row(8, defaultPerformance(8), "KEPT", "120 bps", "ID4", "S5", "ZIP (ID5)")},
        {"ID6 song; an internal style keeps its name", 9,
         [](UpsFixture& f, std::size_t r) { f.externalStyle(r, "PRESET", 254).song(r, "S6", 6); },
         row(9, defaultPerformance(9), "PRESET", "120 bps", "Internal", "S6", "ID6")},
        {"ID1 song on the last record", 191,
         [](UpsFixture& f, std::size_t r) {
             // Record 191 is the last of the 192, so an export that stops one row early fails
             // here.
             f.performanceName(r, "LAST").externalStyle(r, "END", 3).song(r, "FINAL", 1);
         },
         row(191, "LAST", "END", "120 bps", "ID3", "FINAL", "ID1")},
        {"Windows-1252 letters", 64,
         [](UpsFixture& f, std::size_t r) {
             // Each input byte is one Windows-1252 character and the expected text is UTF-8: \xC9
             // becomes two bytes, \x80, the euro sign, becomes three.
             f.performanceName(r, "CAF\xC9 \x80").externalStyle(r, "S\xDC\xDF", 0);
             f.song(r, "\x93Q\x94", 2);
         },
         row(64, "CAF\xC3\x89 \xE2\x82\xAC", "S\xC3\x9C\xC3\x9F", "120 bps", "ID0",
             "\xE2\x80\x9CQ\xE2\x80\x9D", "ID2")},
    };
    return cases;
}

const std::vector<ExportCase>& escapeCases() {
    static const std::vector<ExportCase> cases = {
        {"control characters stay", 10,
         [](UpsFixture& f, std::size_t r) {
             // The literal is split because B is a hexadecimal digit: written together, \x01B
             // would be read as one escape.
             f.performanceName(r, "A\x01"
                                  "B\x1F")
                 .song(r, "C\rD\tE\nF", 1);
         },
         row(10,
             "A\x01"
             "B\x1F",
             "", "120 bps", "Internal", "C\rD\tE\nF", "ID1")},
        {"NUL characters stay, and so do the spaces beside them", 128,
         [](UpsFixture& f, std::size_t r) {
             // The spaces after AB are followed by NULs, so they are not at the end and stay. The
             // length 7 takes in the literal's own terminator, giving a NUL on both sides of "
             // LEAD".
             f.performanceName(r, "AB  ", '\0').song(r, std::string_view("\0 LEAD", 7), 3);
         },
         row(128, std::string("AB  \0\0\0\0", 8), "", "120 bps", "Internal",
             std::string("\0 LEAD\0", 7), "ID3")},
        {"NUL inside a name", 129,
         [](UpsFixture& f, std::size_t r) {
             // The explicit length 3 is needed because a view made from the bare literal would end
             // at the NUL and hold only X.
             f.performanceName(r, std::string_view("X\0Y", 3)).song(r, "SONG", 4);
         },
         row(129, std::string("X\0Y", 3), "", "120 bps", "Internal", "SONG", "ID4")},
        {"undefined Windows-1252 bytes keep their code points", 11,
         [](UpsFixture& f, std::size_t r) { f.externalStyle(r, "\x81\x8D\x8F\x90\x9D", 2); },
         row(11, defaultPerformance(11), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "120 bps",
             "ID2", "*NoSong*", "ID0")},
        {"text that looks like an escaped character", 12,
         [](UpsFixture& f, std::size_t r) {
             // A workbook reader takes _x0041_ for the letter A and _x005F_ for an underscore, so
             // these names come back unchanged only if their underscores are escaped on writing.
             f.performanceName(r, "_x0041_").externalStyle(r, "_x005F_", 3).song(r, "_X00e9_", 4);
         },
         row(12, "_x0041_", "_x005F_", "120 bps", "ID3", "_X00e9_", "ID4")},
    };
    return cases;
}

// Cases are applied in list order. If two shared a record, the later would write over the earlier,
// whose expected row would then no longer hold.
UpsFixture fixtureWith(const std::vector<ExportCase>& cases) {
    UpsFixture fixture;
    for (const auto& exportCase : cases) {
        exportCase.setUp(fixture, exportCase.record);
    }
    return fixture;
}

} // namespace relinkor::testing
