/*
 * Turns the bytes of a UPS file into a small summary and carries it to and from one line of text.
 * copySummaryOf parses the bytes and keeps two of the results; copySummaryField writes them out,
 * and parseCopySummaryField splits the text at '/' and reads each part back. Reading is strict:
 * one part that breaks the written form makes the whole field yield nothing, so a caller gets a
 * complete summary or none.
 */
#include "core/backups/CopySummary.h"

#include "core/format/UpsParser.h"
#include "core/text/HexDigits.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace relinkor {

namespace {

constexpr const char* kFieldName = "summary=";
constexpr char kPartSeparator = '/';
constexpr char kCodeSeparator = ',';
constexpr char kCountMark = '*';
constexpr const char* kNothingCounted = "-";

// `out` already holds the field's name or earlier parts, so emptiness is judged against its length
// on entry: no comma goes before the first code, and "-" is written when no code was.
void appendTally(std::string& out, const LinkTally& tally) {
    const std::size_t start = out.size();
    for (std::size_t code = 0; code < tally.perCode.size(); ++code) {
        if (tally.perCode[code] > 0) {
            if (out.size() != start) {
                out += kCodeSeparator;
            }
            const auto byte = static_cast<std::uint8_t>(code);
            appendHexDigits(out, &byte, 1);
            out += kCountMark;
            out += std::to_string(tally.perCode[code]);
        }
    }
    if (out.size() == start) {
        out += kNothingCounted;
    }
}

// -1 for any other character, uppercase digits included.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

/// Two lowercase hexadecimal digits at `text` as a byte; nothing otherwise.
std::optional<std::uint8_t> byteAt(const std::string& text, std::size_t at) {
    if (at + 2 > text.size() || hexValue(text[at]) < 0 || hexValue(text[at + 1]) < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(hexValue(text[at]) << 4 | hexValue(text[at + 1]));
}

/// A tally as appendTally writes it, its records counted in code order as
/// a load counts them; nothing when `text` is no such tally.
std::optional<LinkTally> parseTally(const std::string& text) {
    LinkTally tally;
    if (text == kNothingCounted) {
        return tally;
    }
    int lastCode = -1;
    // The bound is <= so that a trailing comma gets one more pass, over an empty piece that byteAt
    // refuses: "05*96," is no tally. In "05*96,fd*2" the first piece ends at 5 and the next starts
    // at 6.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(kCodeSeparator, at), text.size());
        const auto code = byteAt(text, at);
        int count = 0;
        const char* first = text.data() + at + 3;
        const char* last = text.data() + end;
        // Codes must rise strictly, which also refuses a repeated one. from_chars has to stop at
        // the piece's end, so "05*9x" fails; a number too large for an int leaves count at 0 and
        // fails the test for <= 0. The upper limit bounds the loop below.
        if (!code || *code <= lastCode || end < at + 4 || text[at + 2] != kCountMark ||
            std::from_chars(first, last, count).ptr != last || count <= 0 || count > 192) {
            return std::nullopt;
        }
        for (int i = 0; i < count; ++i) {
            tally.add(*code);
        }
        lastCode = *code;
        at = end + 1;
    }
    return tally;
}

// Adjoining separators give an empty part, and text without one comes back whole, so the result
// holds at least one part.
std::vector<std::string> partsOf(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(kPartSeparator, at);
        parts.push_back(text.substr(at, end == std::string::npos ? end : end - at));
        if (end == std::string::npos) {
            return parts;
        }
        at = end + 1;
    }
}

} // namespace

std::optional<CopySummary> copySummaryOf(const std::vector<std::uint8_t>& bytes) {
    try {
        const UpsData data = parseUpsData(bytes.data(), bytes.size(), {});
        return CopySummary{data.statistics, data.equalizerBytes};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string copySummaryField(const CopySummary& summary) {
    std::string field = kFieldName;
    appendTally(field, summary.statistics.styles);
    field += kPartSeparator;
    appendTally(field, summary.statistics.midis);
    field += kPartSeparator;
    appendHexDigits(field, summary.equalizer.data(), summary.equalizer.size());
    return field;
}

bool isCopySummaryField(const std::string& field) {
    return field.rfind(kFieldName, 0) == 0;
}

std::optional<CopySummary> parseCopySummaryField(const std::string& field) {
    if (!isCopySummaryField(field)) {
        return std::nullopt;
    }
    const std::string name = kFieldName;
    const auto parts = partsOf(field.substr(name.size()));
    // With the length settled here, byteAt below can fail only on a character that is no lowercase
    // hexadecimal digit.
    if (parts.size() != 3 || parts[2].size() != 2 * kEqBandCount) {
        return std::nullopt;
    }
    CopySummary summary;
    const auto styles = parseTally(parts[0]);
    const auto midis = parseTally(parts[1]);
    if (!styles || !midis) {
        return std::nullopt;
    }
    summary.statistics = {*styles, *midis};
    for (std::size_t band = 0; band < kEqBandCount; ++band) {
        const auto byte = byteAt(parts[2], 2 * band);
        if (!byte) {
            return std::nullopt;
        }
        summary.equalizer[band] = *byte;
    }
    return summary;
}

} // namespace relinkor
