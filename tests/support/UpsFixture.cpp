/*
 * Fills a byte vector with a pattern, the signature and default fields, then lets chained setters
 * overwrite single fields before the bytes go to disk. The setters take their offsets from
 * fieldOffset() and write through at(), so a field beyond a short file throws std::out_of_range.
 * TempDir supplies the folder for such files and redirects the data home before it makes one.
 */
#include "tests/support/UpsFixture.h"

#include "core/format/UpsLayout.h"
#include "tests/support/TemporaryDataHome.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace relinkor::testing {

namespace L = layout;

UpsFixture::UpsFixture(std::size_t size) : bytes_(size) {
    for (std::size_t i = 0; i < size; ++i) {
        // Steps by 31 and wraps at 256: byte 0 is 7, byte 1 is 38, byte 9 is 286 - 256 = 30. As 31
        // is odd, values repeat only after 256 bytes, so bytes shifted by less show up in a
        // comparison.
        bytes_[i] = static_cast<std::uint8_t>((i * 31 + 7) & 0xFF);
    }
    for (std::size_t i = 0; i < L::kSignatureSize && i < size; ++i) {
        bytes_[i] = static_cast<std::uint8_t>(L::kSignature[i]);
    }
    if (size < L::kMinimumFileSize) {
        return; // a truncated file: the caller sets what it needs by hand
    }
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        // Adding 1000 and dropping the first digit keeps the leading zeros: record 0 gives "1001",
        // then "001".
        std::string perf = "PERF" + std::to_string(1000 + r + 1).substr(1);
        performanceName(r, perf);
        // The default pad for a style name is a zero byte, so this writes eight zeros where an
        // empty performance name would be eight spaces.
        styleName(r, "");
        styleLink(r, 254);
        songName(r, "????????");
        midiLink(r, 0);
        tempo(r, 120);
        equalizer(r, 0, 64, 0, 64);
    }
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        diskLinkStyleName(k, "DLS" + std::to_string(1000 + k + 1).substr(1));
        diskLinkStyleLink(k, 5);
    }
}

UpsFixture& UpsFixture::name(std::size_t offset, std::string_view text, char pad) {
    for (std::size_t i = 0; i < L::kNameSize; ++i) {
        // "Ballad" with a space as pad fills its last two bytes with spaces; a ninth character is
        // never reached.
        bytes_.at(offset + i) = static_cast<std::uint8_t>(i < text.size() ? text[i] : pad);
    }
    return *this;
}

UpsFixture& UpsFixture::performanceName(std::size_t r, std::string_view text, char pad) {
    return name(fieldOffset(FieldId::Performance, r), text, pad);
}
UpsFixture& UpsFixture::styleName(std::size_t r, std::string_view text, char pad) {
    return name(fieldOffset(FieldId::Style, r), text, pad);
}
UpsFixture& UpsFixture::songName(std::size_t r, std::string_view text, char pad) {
    return name(fieldOffset(FieldId::MidiSong, r), text, pad);
}
UpsFixture& UpsFixture::diskLinkStyleName(std::size_t k, std::string_view text, char pad) {
    return name(fieldOffset(FieldId::DiskLinkStyleName, k), text, pad);
}
UpsFixture& UpsFixture::styleLink(std::size_t r, std::uint8_t code) {
    bytes_.at(fieldOffset(FieldId::StyleLink, r)) = code;
    return *this;
}
UpsFixture& UpsFixture::midiLink(std::size_t r, std::uint8_t code) {
    bytes_.at(fieldOffset(FieldId::MidiLink, r)) = code;
    return *this;
}
UpsFixture& UpsFixture::tempo(std::size_t r, std::uint8_t value) {
    bytes_.at(fieldOffset(FieldId::Tempo, r)) = value;
    return *this;
}
UpsFixture& UpsFixture::equalizer(std::size_t r, std::uint8_t lowFreq, std::uint8_t lowGain,
                                  std::uint8_t highFreq, std::uint8_t highGain) {
    bytes_.at(fieldOffset(FieldId::LowFreq, r)) = lowFreq;
    bytes_.at(fieldOffset(FieldId::LowGain, r)) = lowGain;
    bytes_.at(fieldOffset(FieldId::HighFreq, r)) = highFreq;
    bytes_.at(fieldOffset(FieldId::HighGain, r)) = highGain;
    return *this;
}
UpsFixture& UpsFixture::diskLinkStyleLink(std::size_t k, std::uint8_t code) {
    bytes_.at(fieldOffset(FieldId::DiskLinkStyleLink, k)) = code;
    return *this;
}
UpsFixture& UpsFixture::externalStyle(std::size_t r, std::string_view text, std::uint8_t code) {
    return styleName(r, text).styleLink(r, code);
}
UpsFixture& UpsFixture::song(std::size_t r, std::string_view text, std::uint8_t code) {
    return songName(r, text).midiLink(r, code);
}

void UpsFixture::writeTo(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()),
              static_cast<std::streamsize>(bytes_.size()));
    // Flushing first brings out write errors still held in the buffer; a file that could not be
    // opened fails here too.
    if (!out.flush()) {
        throw std::runtime_error("cannot write fixture " + path.string());
    }
}

void writeAllBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The default contents are built only to be replaced, which reuses writeTo() and its error
    // check.
    UpsFixture file;
    file.bytes() = bytes;
    file.writeTo(path);
}

std::vector<std::uint8_t> readAllBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Without this check a file that cannot be opened would read as an empty one.
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TempDir::TempDir() {
    isolateDataHome(); // before any test can make a backup
    std::random_device device;
    std::mt19937_64 rng(device());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate =
            std::filesystem::temp_directory_path() / ("relinkor-test-" + std::to_string(rng()));
        if (std::filesystem::create_directory(candidate)) {
            // Set only for a folder made here, because the destructor deletes whatever path_
            // names.
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace relinkor::testing
