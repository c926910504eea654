#pragma once
// Text written at a cursor into a buffer on the stack and appended to its
// string a few kilobytes at a time: the thousands of short pieces of a long
// JSON value then cost a copy each, not a string's checks and growth each.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace relinkor::cli {

/// A short text kept with room to spare, to be copied whole
/// (TextRun::putPadded).
template <std::size_t Size> struct PaddedText {
    std::array<char, Size> bytes{};
    std::size_t length = 0;

    /// False, keeping nothing, when `text` is longer than Size.
    bool keep(std::string_view text) {
        if (text.size() > Size) {
            return false;
        }
        text.copy(bytes.data(), text.size());
        length = text.size();
        return true;
    }
};

class TextRun {
public:
    static constexpr std::size_t kSize = 4096;

    explicit TextRun(std::string& out) : out_(out) {}
    TextRun(const TextRun&) = delete;
    TextRun& operator=(const TextRun&) = delete;
    /// What is still in the buffer goes to the string.
    ~TextRun() { flush(); }

    void put(std::string_view text) {
        if (text.size() > room()) {
            flush();
            if (text.size() > kSize) {
                out_ += text;
                return;
            }
        }
        std::memcpy(cursor_, text.data(), text.size());
        cursor_ += text.size();
    }

    void put(char c) {
        if (room() == 0) {
            flush();
        }
        *cursor_++ = c;
    }

    /// Copies all `Size` bytes at `padded`, of which the first `length`
    /// count: a copy of a size known here is a few moves, not a call, and
    /// the bytes past `length` are written over by what comes next.
    template <std::size_t Size> void putPadded(const char* padded, std::size_t length) {
        static_assert(Size <= kSize, "a padded piece fits the buffer");
        if (Size > room()) {
            flush();
        }
        std::memcpy(cursor_, padded, Size);
        cursor_ += length;
    }

    /// Where to write the next `count` bytes, at most kSize; advance(count)
    /// then takes them into the text.
    char* reserve(std::size_t count) {
        if (count > room()) {
            flush();
        }
        return cursor_;
    }
    void advance(std::size_t count) { cursor_ += count; }

    void flush() {
        out_.append(buffer_, static_cast<std::size_t>(cursor_ - buffer_));
        cursor_ = buffer_;
    }

private:
    std::size_t room() const { return static_cast<std::size_t>(buffer_ + kSize - cursor_); }

    std::string& out_;
    char buffer_[kSize];
    char* cursor_ = buffer_;
};

} // namespace relinkor::cli
