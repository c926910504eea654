/*
 * Computes SHA-256 with libcrypto and turns digests into hexadecimal text and back. The
 * constructor makes and initialises one context, add feeds it pieces in order, and finish closes
 * it; the one-shot Digest::of runs the same steps on a local object. Failures of libcrypto leave
 * as exceptions, while text that is no digest comes back as an empty optional.
 */
#include "core/files/Digest.h"

#include "core/text/HexDigits.h"

#include <new>
#include <openssl/evp.h>
#include <stdexcept>

namespace relinkor {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

/// The libcrypto context of a digest under way. A failure of libcrypto here
/// is a failure to allocate or a broken installation, which no caller can
/// mend: it is thrown as std::bad_alloc or std::runtime_error.
struct Sha256::Context {
    Context() : ctx(EVP_MD_CTX_new()) {
        if (ctx == nullptr) {
            throw std::bad_alloc();
        }
        if (EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1) {
            // The destructor does not run for an object whose constructor throws, so the context
            // is freed here.
            EVP_MD_CTX_free(ctx);
            throw std::runtime_error("libcrypto cannot compute SHA-256");
        }
    }
    ~Context() { EVP_MD_CTX_free(ctx); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    EVP_MD_CTX* ctx;
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {}

Sha256::~Sha256() = default;

void Sha256::add(const std::uint8_t* data, std::size_t size) {
    // An empty piece changes no digest, so libcrypto is not called and `data` may be null, as an
    // empty vector's data() can be.
    if (size > 0 && EVP_DigestUpdate(context_->ctx, data, size) != 1) {
        throw std::runtime_error("libcrypto cannot compute SHA-256");
    }
}

Digest Sha256::finish() {
    Digest::Bytes out{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_->ctx, out.data(), &length) != 1 || length != out.size()) {
        throw std::runtime_error("libcrypto cannot compute SHA-256");
    }
    return Digest(out);
}

Digest Digest::of(const std::uint8_t* data, std::size_t size) {
    Sha256 sha;
    sha.add(data, size);
    return sha.finish();
}

std::string Digest::hex() const {
    std::string text;
    appendHexDigits(text, bytes_.data(), bytes_.size());
    return text;
}

std::optional<Digest> Digest::fromHex(const std::string& text) {
    if (text.size() != 2 * kSize) {
        return std::nullopt;
    }
    Bytes bytes{};
    for (std::size_t i = 0; i < kSize; ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The first digit of a pair is the high half: "a3" gives 10 and 3, and 10 << 4 | 3 is 163.
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return Digest(bytes);
}

} // namespace relinkor
