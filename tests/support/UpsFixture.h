#pragma once
// Synthetic UPS files for tests: a complete, valid file whose every byte the
// program never touches holds a recognisable filler pattern, with setters
// for each field the program reads.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor::testing {

class UpsFixture {
public:
    /// A complete file (89,469 bytes, or `size` when given) in which every
    /// record uses an internal style (254) and has no song ("????????"),
    /// performance names are "PERF001 " ... "PERF192 ", tempos 120, record
    /// equalizers 200Hz / 0db / 3kHz / 0db, Disk Link Style names
    /// "DLS001  " ... "DLS111  " linked to 5.
    explicit UpsFixture(std::size_t size = 89469);

    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    /// Writes exactly 8 bytes: `name` padded with `pad` or cut to 8.
    UpsFixture& performanceName(std::size_t record, std::string_view name, char pad = ' ');
    UpsFixture& styleName(std::size_t record, std::string_view name, char pad = '\0');
    UpsFixture& songName(std::size_t record, std::string_view name, char pad = ' ');
    UpsFixture& diskLinkStyleName(std::size_t entry, std::string_view name, char pad = ' ');

    UpsFixture& styleLink(std::size_t record, std::uint8_t code);
    UpsFixture& midiLink(std::size_t record, std::uint8_t code);
    UpsFixture& tempo(std::size_t record, std::uint8_t value);
    UpsFixture& equalizer(std::size_t record, std::uint8_t lowFreq, std::uint8_t lowGain,
                          std::uint8_t highFreq, std::uint8_t highGain);
    UpsFixture& diskLinkStyleLink(std::size_t entry, std::uint8_t code);

    /// A record with an external style: name and link in one call.
    UpsFixture& externalStyle(std::size_t record, std::string_view name, std::uint8_t code);
    /// A record with a song: name and midi link in one call.
    UpsFixture& song(std::size_t record, std::string_view name, std::uint8_t code);

    /// Writes the bytes to `path`, replacing any file there.
    void writeTo(const std::filesystem::path& path) const;

private:
    UpsFixture& name(std::size_t offset, std::string_view name, char pad);
    std::vector<std::uint8_t> bytes_;
};

/// Writes `bytes` to `path`, replacing any file there.
void writeAllBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

/// Reads a whole file into memory (for byte-by-byte comparisons).
std::vector<std::uint8_t> readAllBytes(const std::filesystem::path& path);

/// A fresh, empty folder under the system's temporary folder, removed with
/// everything in it when the object goes. The first one also points the
/// process's XDG_DATA_HOME at a temporary folder (isolateDataHome), so that
/// no test saves backups into the real home.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace relinkor::testing
