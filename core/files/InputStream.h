#pragma once
// An input that is read once, from its start to its end: the program's
// standard input, which may be a pipe, a terminal or a file given with "<".
// Unlike a File it is never read at an offset, so a pipe reads as well as a
// file does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor::files {

class InputStream {
public:
    virtual ~InputStream() = default;
    /// Reads up to `count` bytes into `into`; `got` is 0 only at the end of
    /// the input. A call a signal interrupts is made again.
    virtual std::error_code read(std::uint8_t* into, std::size_t count, std::size_t& got) = 0;
    /// True when the input is a terminal: its bytes would have to be typed.
    virtual bool isTerminal() = 0;
};

/// The program's standard input, supplied with the system's file system
/// (core/files/PosixPlatform.cpp). It stays open for the program's life.
InputStream& standardInput();

/// Reads from `input` until `maxBytes` are in hand or the input ends.
/// Throws FileError (CannotRead) naming `name`.
std::vector<std::uint8_t> readAtMost(InputStream& input, const std::string& name,
                                     std::size_t maxBytes);

/// Reads the rest of `input` and drops it, so that a program writing into
/// the other end of a pipe sees all it wrote taken; returns how many bytes
/// were dropped. Throws FileError (CannotRead) naming `name`.
std::uintmax_t skipToEnd(InputStream& input, const std::string& name);

} // namespace relinkor::files
