#pragma once
// The digest that tells one state of a file from another: SHA-256 of its
// whole content. The backup store records, for every change of a file, the
// digest of the file before and after it; undo and restore compare them with
// what the file holds now.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// The SHA-256 digest of some bytes.
class Digest {
public:
    static constexpr std::size_t kSize = 32;
    using Bytes = std::array<std::uint8_t, kSize>;

    Digest() : bytes_{} {}
    explicit Digest(const Bytes& bytes) : bytes_(bytes) {}

    /// The digest of `size` bytes at `data`.
    static Digest of(const std::uint8_t* data, std::size_t size);
    static Digest of(const std::vector<std::uint8_t>& bytes) {
        return of(bytes.data(), bytes.size());
    }

    /// The digest written as 64 lowercase hexadecimal digits, and back;
    /// nothing when `text` is not such a digest.
    std::string hex() const;
    static std::optional<Digest> fromHex(const std::string& text);

    /// The first 12 digits, enough for a person to tell copies apart.
    std::string shortHex() const { return hex().substr(0, 12); }

    const Bytes& bytes() const { return bytes_; }
    friend bool operator==(const Digest& a, const Digest& b) { return a.bytes_ == b.bytes_; }
    friend bool operator!=(const Digest& a, const Digest& b) { return !(a == b); }

private:
    Bytes bytes_;
};

/// SHA-256 over bytes given in pieces (FIPS 180-4).
class Sha256 {
public:
    Sha256();
    void add(const std::uint8_t* data, std::size_t size);
    /// The digest of everything added; the object may not be used after it.
    Digest finish();

private:
    void compressBlock(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t blockFill_ = 0;
    std::uint64_t totalBytes_ = 0;
};

} // namespace relinkor
