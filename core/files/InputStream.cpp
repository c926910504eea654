#include "core/files/InputStream.h"

#include "core/files/FileError.h"

#include <algorithm>

namespace relinkor::files {

namespace {

constexpr std::size_t kChunk = 65536;

/// The most readAtMost reserves before it reads: all it may read, so that
/// the buffer is never regrown and copied, up to this.
constexpr std::size_t kLargestReservation = 1024 * 1024;

/// One read of up to `count` bytes; throws when the input fails.
std::size_t readChunk(InputStream& input, const std::string& name, std::uint8_t* into,
                      std::size_t count) {
    std::size_t got = 0;
    if (const auto error = input.read(into, count, got)) {
        throw FileError(ErrorId::CannotRead, {name, {}, error.message()});
    }
    return got;
}

} // namespace

std::vector<std::uint8_t> readAtMost(InputStream& input, const std::string& name,
                                     std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::min(maxBytes, kLargestReservation));
    while (bytes.size() < maxBytes) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(kChunk, maxBytes - had));
        const std::size_t got = readChunk(input, name, bytes.data() + had, bytes.size() - had);
        bytes.resize(had + got);
        if (got == 0) {
            break; // a pipe may give less than asked before its end: only 0 is the end
        }
    }
    return bytes;
}

std::uintmax_t skipToEnd(InputStream& input, const std::string& name) {
    std::vector<std::uint8_t> buffer(kChunk);
    std::uintmax_t dropped = 0;
    for (;;) {
        const std::size_t got = readChunk(input, name, buffer.data(), buffer.size());
        if (got == 0) {
            return dropped;
        }
        dropped += got;
    }
}

} // namespace relinkor::files
