/*
 * Copies text into a JSON literal run by run, falling back to single characters only where a
 * quote, backslash, control character or byte beyond ASCII interrupts a run.
 */
#include "cli/JsonText.h"

#include "core/text/Utf8Sequence.h"

namespace relinkor::cli {

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        // A run of printable ASCII goes in whole.
        std::size_t end = at;
        // Bytes from 0x80 stop the run whether char is signed (negative, below 0x20) or unsigned
        // (above 0x7E).
        while (end < text.size() && text[end] >= 0x20 && text[end] < 0x7F && text[end] != '"' &&
               text[end] != '\\') {
            ++end;
        }
        out.append(text.substr(at, end - at));
        if (end == text.size()) {
            break;
        }
        at = end;
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x80) { // a control character, DEL included
            out += "\\u00";
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0F];
        } else if (const std::size_t length = utf8SequenceAt(text, at); length > 0) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        } else {
            out += "\xEF\xBF\xBD"; // U+FFFD for a byte that is no UTF-8
        }
        // Moves past one byte only, so two bad bytes in a row give two replacement characters.
        ++at;
    }
    out += '"';
}

std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

} // namespace relinkor::cli
