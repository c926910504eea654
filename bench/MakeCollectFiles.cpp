// relinkor_make_collect_files DIR: writes DIR/gig.ups, whose 192 memories
// each use a style of their own on ZIP and whose first 12 Disk Link Styles
// name 12 more (the rest blank), and DIR/zip holding those 204 style files of
// 20,000 bytes each (4.0 MB), for bench/cli-collect.sh.

#include "tests/support/UpsFixture.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using relinkor::testing::UpsFixture;

constexpr std::uint8_t kZip = 5;
constexpr std::size_t kRecords = 192;
constexpr std::size_t kDiskLinkStyles = 111;
constexpr std::size_t kNamedDiskLinkStyles = 12;
constexpr std::size_t kStyleBytes = 20000;

std::string numbered(const char* prefix, std::size_t number) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%03zu", prefix, number);
    return name;
}

/// A style file's bytes, different for each file.
std::vector<std::uint8_t> styleBytes(std::size_t seed) {
    std::vector<std::uint8_t> bytes(kStyleBytes);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        bytes[at] = static_cast<std::uint8_t>((at * 131 + seed * 7919) >> 3);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: relinkor_make_collect_files DIR\n");
        return 2;
    }
    try {
        const std::filesystem::path dir(argv[1]);
        const std::filesystem::path zip = dir / "zip";
        std::filesystem::create_directories(zip);
        UpsFixture fixture;
        std::size_t seed = 0;
        for (std::size_t record = 0; record < kRecords; ++record) {
            const std::string name = numbered("STY", record + 1);
            fixture.externalStyle(record, name, kZip);
            relinkor::testing::writeAllBytes(zip / (name + ".STL"), styleBytes(++seed));
        }
        for (std::size_t entry = 0; entry < kDiskLinkStyles; ++entry) {
            if (entry >= kNamedDiskLinkStyles) {
                fixture.diskLinkStyleName(entry, " ");
                continue;
            }
            const std::string name = numbered("DLS", entry + 1);
            fixture.diskLinkStyleName(entry, name).diskLinkStyleLink(entry, kZip);
            relinkor::testing::writeAllBytes(zip / (name + ".STL"), styleBytes(++seed));
        }
        fixture.writeTo(dir / "gig.ups");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "relinkor_make_collect_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
