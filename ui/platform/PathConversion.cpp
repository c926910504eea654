/*
 * Carries paths between bytes and QString so that the bytes come back unchanged. pathText walks
 * the bytes, taking a whole UTF-8 sequence where decodeOne finds one and otherwise keeping a
 * single byte as a lone low surrogate; toFsPath undoes both, except on Windows, where the text
 * passes on as wide characters. shownText gives up the way back for a readable mark, so its result
 * is for display only.
 */
#include "ui/platform/PathConversion.h"

#include <system_error>

namespace relinkor::ui {

namespace {

constexpr char16_t kKeptByteBase = 0xDC00; // U+DC80..U+DCFF keep the bytes 0x80..0xFF

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The code point of the valid UTF-8 sequence at `at`, and its length; 0 when
/// the bytes there are no valid sequence.
std::size_t decodeOne(const std::string& bytes, std::size_t at, char32_t& point) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is refused here, before the loop could read past
    // it.
    if (at + length > bytes.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if (!isContinuation(next)) {
            return 0;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms are refused because they would not encode back to the same bytes: C0 AF gives
    // 0x2F, below the least 0x80. Encoded surrogates are refused because ED B2 80 would give
    // U+DC80, the very unit that stands for the kept byte 0x80.
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < least || surrogate || point > 0x10FFFF ? 0 : length;
}

bool isKeptByte(char16_t unit) {
    return unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF;
}

void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

QString pathText(const std::string& bytes) {
    QString text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        char32_t point = 0;
        const std::size_t length = decodeOne(bytes, at, point);
        if (length == 0) {
            text +=
                QChar(static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[at])));
            // Steps over one byte only, so a valid character right after a broken lead survives:
            // E2 41 becomes U+DCE2 and "A".
            ++at;
            continue;
        }
        const char32_t one[] = {point};
        text += QString::fromUcs4(one, 1);
        at += length;
    }
    return text;
}

std::filesystem::path toFsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    std::string bytes;
    const std::u16string units = path.toStdU16String();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // Pairs are joined before the test for kept bytes, since the low half of a real character
        // can fall in the same range: U+1F480 is D83D DC80, and its DC80 is not the byte 0x80.
        if (QChar::isHighSurrogate(unit) && i + 1 < units.size() &&
            QChar::isLowSurrogate(units[i + 1])) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, units[i + 1]));
            ++i;
        } else if (isKeptByte(unit)) {
            bytes += static_cast<char>(unit - kKeptByteBase);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return std::filesystem::path(bytes);
#endif
}

QString shownText(const QString& path) {
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t unit = shown.at(i).unicode();
        const bool paired = i > 0 && QChar::isHighSurrogate(shown.at(i - 1).unicode());
        if (isKeptByte(unit) && !paired) {
            shown[i] = QChar::ReplacementCharacter;
        }
    }
    return shown;
}

bool namesItsFile(const QString& path) {
    if (!path.contains(QChar::ReplacementCharacter)) {
        return true;
    }
    // A file's name may truly contain U+FFFD, so the disk decides; with the error code a failed
    // lookup counts as false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(toFsPath(path), ec);
}

} // namespace relinkor::ui
