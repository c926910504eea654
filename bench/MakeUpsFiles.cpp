// relinkor_make_ups_files DIR COUNT: writes COUNT synthetic UPS files
// (gig0001.ups ...) into DIR for the command-line benchmark. Each file links
// about half its memories to external styles and songs on a few drives, so
// that every summary and every table column has something to show.

#include "tests/support/UpsFixture.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace {

using relinkor::testing::UpsFixture;

UpsFixture gigFile(unsigned seed) {
    static const std::uint8_t kCodes[] = {0, 3, 5, 6, 255};
    UpsFixture fixture;
    for (std::size_t r = 0; r < 192; ++r) {
        const unsigned mix = seed * 31 + static_cast<unsigned>(r) * 7;
        if (mix % 2 == 0) {
            fixture.externalStyle(r, "STYLE" + std::to_string(r % 100), kCodes[mix % 5]);
        }
        if (mix % 3 == 0) {
            fixture.song(r, "SONG" + std::to_string(r), kCodes[(mix / 3) % 5]);
        }
        fixture.tempo(r, static_cast<std::uint8_t>(60 + mix % 150));
    }
    return fixture;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: relinkor_make_ups_files DIR COUNT\n");
        return 2;
    }
    try {
        const std::filesystem::path dir(argv[1]);
        const int count = std::atoi(argv[2]);
        std::filesystem::create_directories(dir);
        for (int i = 1; i <= count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "gig%04d.ups", i);
            gigFile(static_cast<unsigned>(i)).writeTo(dir / name);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "relinkor_make_ups_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
