#pragma once
// Property checks shared by the fuzz targets. A broken property prints what
// broke and aborts, which libFuzzer and the replay driver both report as a
// failure with the input that caused it.

#include "core/edit/GlobalEdits.h"
#include "core/format/UpsData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace relinkor::fuzz {

/// Reports a broken property and aborts.
[[noreturn]] void fail(const std::string& what);

/// Aborts with `what` when `condition` is false. Takes a plain text so that
/// a check that holds costs no allocation.
inline void require(bool condition, const char* what) {
    if (!condition) {
        fail(what);
    }
}

/// Parses `bytes` and checks every property a load must have: a refusal is a
/// UpsError of the right kind with a message; a success is a table that
/// follows the layout rules, with statistics that match the table, and a
/// second parse gives the same result. Returns true when the bytes loaded.
bool checkLoad(const std::vector<std::uint8_t>& bytes, UpsData* loaded = nullptr);

/// The edit that the input selects. The bytes right after the signature are
/// never read or written by the program, so the fuzzer may vary them freely:
/// byte 12 picks the relink target, bytes 13 to 16 the equalizer positions,
/// byte 17 the kind of edit (for targets that run any of the three).
GlobalEdit editChosenBy(const std::vector<std::uint8_t>& bytes, GlobalEdit::Kind kind);
GlobalEdit::Kind editKindChosenBy(const std::vector<std::uint8_t>& bytes);

/// Plans `edit` on a file that loaded as `before`, applies it in memory and
/// checks that only the named bytes changed, the length stayed, the reload
/// shows the edit, and a second run of the same edit changes nothing.
/// Returns the patched bytes.
std::vector<std::uint8_t> checkEditInMemory(const std::vector<std::uint8_t>& bytes,
                                            const UpsData& before, const GlobalEdit& edit);

} // namespace relinkor::fuzz
