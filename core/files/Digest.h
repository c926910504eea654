#pragma once
// The digest that tells one state of a file from another: SHA-256 of its
// whole content. The backup store records, for every change of a file, the
// digest of the file before and after it; undo and restore compare them with
// what the file holds now.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

/// SHA-256 over bytes given in pieces, computed by the system's libcrypto
/// (with the processor's SHA instructions where it has them).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(const std::uint8_t* data, std::size_t size);
    /// The digest of everything added; the object may not be used after it.
    Digest finish();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace relinkor
