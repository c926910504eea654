#pragma once
// Files for the tests of the Performance Memories window.

#include "core/format/UpsData.h"
#include "core/format/UpsParser.h"
#include "tests/support/UpsFixture.h"

#include <string>

namespace relinkor::testing {

/// Both summaries read "Mixed ID's". Styles: records 0-29 on ZIP, 30-39 on
/// ID3, the rest internal; the 111 Disk Link Styles on ZIP. Songs: records
/// 0-11 on ZIP, 12-14 on ID3, 15-16 on ID0. Equalizers: records 0 and 1
/// 400Hz / 5db / 6kHz / -3db; L-Gain -12db in record 3 and 12db in record 4;
/// the rest 200Hz / 0db / 3kHz / 0db. Tempos: record 0 95, record 1 100,
/// record 2 250, the rest 120. Record 5 is the performance "BALLAD", record 6
/// "Tab<TAB>Me".
inline UpsFixture mixedFixture() {
    UpsFixture f;
    for (std::size_t r = 0; r < 40; ++r) {
        f.externalStyle(r, "STY" + std::to_string(r), r < 30 ? 5 : 3);
    }
    for (std::size_t r = 0; r < 17; ++r) {
        f.song(r, "SONG" + std::to_string(r), r < 12 ? 5 : r < 15 ? 3 : 0);
    }
    f.equalizer(0, 1, 69, 1, 61).equalizer(1, 1, 69, 1, 61);
    f.equalizer(3, 0, 52, 0, 64).equalizer(4, 0, 76, 0, 64);
    f.tempo(0, 95).tempo(1, 100).tempo(2, 250);
    f.performanceName(5, "BALLAD").performanceName(6, "Tab\tMe");
    return f;
}

/// Every link already on ID3, every equalizer the same as record 0's.
inline UpsFixture allOnId3Fixture() {
    UpsFixture f;
    for (std::size_t r = 0; r < 20; ++r) {
        f.externalStyle(r, "STY", 3).song(r, "SONG", 3);
    }
    for (std::size_t k = 0; k < 111; ++k) {
        f.diskLinkStyleLink(k, 3);
    }
    return f;
}

inline UpsData parseFixture(const UpsFixture& fixture) {
    return parseUpsData(fixture.bytes().data(), fixture.bytes().size(), "test.ups");
}

} // namespace relinkor::testing
