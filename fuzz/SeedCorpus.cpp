// Writes the fuzz targets' seed corpus into a folder: complete files with
// ordinary and extreme content, and the near misses that the loader must
// refuse (short, empty, a wrong signature). Generated, never committed.

#include "core/format/UpsLayout.h"
#include "tests/support/UpsFixture.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace L = relinkor::layout;
using relinkor::testing::UpsFixture;

/// Bytes 12 to 17 are never read by the program; the edit targets take the
/// relink target, the equalizer positions and the kind of edit from them.
UpsFixture& choose(UpsFixture& file, std::uint8_t target, std::uint8_t eqSeed, std::uint8_t kind) {
    // The reference edits the fixture in place, so a second call on the same fixture overwrites
    // the six bytes that the first one set. Returning the fixture lets a caller go straight on to
    // bytes().
    auto& b = file.bytes();
    b[12] = target;
    for (std::size_t i = 13; i <= 16; ++i) {
        // Adding the index gives four consecutive positions: seed 3 gives 16, 17, 18 and 19. The
        // cast wraps at 256, so seed 255 gives 12 to 15.
        b[i] = static_cast<std::uint8_t>(eqSeed + i);
    }
    b[17] = kind;
    return file;
}

// A mixed table that sets a few records and leaves the others as the fixture made them. The name
// with zero bytes inside needs its length of 7 spelled out, since a plain literal would end at the
// first zero.
UpsFixture everyday() {
    UpsFixture file;
    file.externalStyle(0, "POP1", 255).externalStyle(1, "ROCK", 255).externalStyle(2, "BALLAD", 5);
    file.externalStyle(100, "8BEAT", 3).styleName(101, std::string("LA\0T\0IN", 7), '\0');
    file.styleLink(101, 255).song(0, "SONG1", 5).song(3, "TUNE", 3).song(191, "LAST", 255);
    file.songName(4, "?NOTSONG").midiLink(4, 6).equalizer(0, 1, 70, 1, 58);
    return file;
}

// Gives every record the same number and a name that fills the whole field, so nothing in the
// field marks where the name ends.
UpsFixture uniform(std::uint8_t value, char nameByte) {
    UpsFixture file;
    // Parentheses matter here: they ask for kNameSize copies of the byte, where braces would make
    // a string of two characters.
    const std::string name(L::kNameSize, nameByte);
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        file.performanceName(r, name).styleName(r, name).songName(r, name);
        file.styleLink(r, value).midiLink(r, value).tempo(r, value);
        file.equalizer(r, value, value, value, value);
    }
    // The disk link styles have a count of their own, hence a second loop.
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        file.diskLinkStyleName(k, name).diskLinkStyleLink(k, value);
    }
    return file;
}

// Values that sit next to each other on both sides of a step: equalizer 0 takes 52 and 76,
// equalizer 1 goes one further out to 51 and 77. A comparison that is off by one treats the pairs
// alike.
UpsFixture edges() {
    UpsFixture file;
    file.equalizer(0, 1, 52, 0, 76).equalizer(1, 2, 51, 255, 77);
    file.externalStyle(0, "A", 250).externalStyle(1, "B", 7).externalStyle(2, "C", 0);
    file.externalStyle(3, "D", 6).song(5, "S", 0).song(6, "T", 250).tempo(0, 0).tempo(1, 255);
    return file;
}

// Names that would be awkward as parts of a path or as text: separators, a parent folder, blanks
// only, outer blanks and bytes above 127. The array index doubles as the record number, so each
// name is tried both as an external style and as a disk link style.
UpsFixture hostileNames() {
    UpsFixture file;
    const char* names[] = {"../../x", "/etc/x", "a\\b", "        ", " PAD ", "\xE9t\xE9\x80"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        file.externalStyle(i, names[i], 255).diskLinkStyleName(i, names[i]);
    }
    // The explicit lengths, 4 and 8, carry the zero byte and what follows it into the fixture.
    file.externalStyle(10, std::string("NU\0L", 4), 255);
    file.diskLinkStyleName(10, std::string("NU\0LNAME", 8));
    return file;
}

// The record number in each name keeps them distinct, STY0 and MID0, STY1 and MID1 and so on, so a
// mix-up between records shows.
UpsFixture allLinked() {
    UpsFixture file;
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        file.externalStyle(r, "STY" + std::to_string(r), 255).song(r, "MID" + std::to_string(r), 5);
    }
    return file;
}

// Creates the file or replaces its old content, and throws if opening, writing or closing fails.
void save(const fs::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = folder / name;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    // An empty vector may have a null data pointer, so fwrite is not called for it; opening alone
    // makes the empty file.
    const bool written =
        out != nullptr &&
        (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size());
    // The null test comes first because fclose must not get a null pointer. fclose comes before
    // the look at written, so the file is closed after a short write too, and an error that
    // appears only on flushing still counts.
    if (out == nullptr || std::fclose(out) != 0 || !written) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Works on its own copy, so the caller's bytes keep their full length for the next seed.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        fs::create_directories(folder);
        // The fixtures need names because choose takes a reference that a temporary cannot bind
        // to. This one is also used again below.
        auto day = everyday();
        // One table is saved under three choices, with kinds 0, 1 and 2.
        save(folder, "everyday-eq.ups", choose(day, 0, 0, 0).bytes());
        save(folder, "everyday-style.ups", choose(day, 5, 3, 1).bytes());
        save(folder, "everyday-midi.ups", choose(day, 7, 9, 2).bytes());
        auto all = allLinked();
        save(folder, "all-linked.ups", choose(all, 6, 11, 1).bytes());
        auto high = uniform(255, '\xFF');
        save(folder, "extremes-high.ups", choose(high, 255, 255, 255).bytes());
        auto low = uniform(0, '\0');
        save(folder, "extremes-low.ups", choose(low, 0, 0, 2).bytes());
        auto ask = uniform(63, '?');
        save(folder, "question-marks.ups", choose(ask, 1, 24, 1).bytes());
        auto edge = edges();
        save(folder, "edges.ups", choose(edge, 2, 12, 0).bytes());
        auto hostile = hostileNames();
        save(folder, "hostile-names.ups", choose(hostile, 4, 5, 1).bytes());

        // From here on the seeds derive from the everyday table, which still holds the last choice
        // made above: target 7, seed 9, kind 2.
        auto longer = day.bytes();
        longer.resize(longer.size() + 4096, 0x5A);
        save(folder, "longer.ups", longer);
        // One byte under the minimum size, the closest a file can come while still being too
        // short.
        save(folder, "truncated-last-byte.ups", cut(day.bytes(), L::kMinimumFileSize - 1));
        save(folder, "truncated-mid-record.ups", cut(day.bytes(), 50000));
        save(folder, "signature-only.ups", cut(day.bytes(), L::kSignatureSize));
        save(folder, "eleven-bytes.ups", cut(day.bytes(), L::kSignatureSize - 1));
        save(folder, "empty.ups", {});
        auto lower = day.bytes();
        for (std::size_t i = 0; i < L::kSignatureSize; ++i) {
            // tolower needs a value that fits an unsigned char; the bytes are unsigned already, so
            // no cast is needed going in.
            lower[i] = static_cast<std::uint8_t>(std::tolower(lower[i]));
        }
        save(folder, "lower-case-signature.ups", lower);
        auto lastLetter = day.bytes();
        // The signature bytes before this one stay as they were, so a comparison that stops one
        // byte early would miss the change.
        lastLetter[L::kSignatureSize - 1] = 'E';
        save(folder, "last-letter-changed.ups", lastLetter);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
