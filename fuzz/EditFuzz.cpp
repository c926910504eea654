// One global edit planned on a buffer, applied in memory and loaded again:
// only the bytes the edit names change, the length stays, the reload shows
// the edit, and the same edit run again changes nothing. RELINKOR_FUZZ_EDIT
// is the edit's kind (0 equalizer, 1 style relink, 2 midi relink); the input
// chooses its target or positions (see editChosenBy).

#include "core/format/UpsError.h"
#include "core/format/UpsParser.h"
#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#ifndef RELINKOR_FUZZ_EDIT
#error "RELINKOR_FUZZ_EDIT must name the kind of edit"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace relinkor;
    const std::vector<std::uint8_t> bytes(data, data + size);
    // The loader's own properties are the loader target's job; here the load
    // only has to succeed for the edit to apply.
    UpsData before;
    try {
        before = parseUpsData(bytes.data(), bytes.size(), "fuzz.ups");
    } catch (const UpsError&) {
        return 0;
    }
    const auto kind = static_cast<GlobalEdit::Kind>(RELINKOR_FUZZ_EDIT);
    fuzz::checkEditInMemory(bytes, before, fuzz::editChosenBy(bytes, kind));
    return 0;
}
