/*
 * Builds, on the first call, a table that turns a byte into its escaped JSON text, for names to be
 * written by lookup.
 */
#include "cli/Windows1252Json.h"

#include "cli/JsonText.h"
#include "core/format/TextCodec.h"

#include <stdexcept>
#include <string>

namespace relinkor::cli {

const std::array<Windows1252JsonText, 256>& windows1252JsonTexts() {
    static const std::array<Windows1252JsonText, 256> texts = [] {
        std::array<Windows1252JsonText, 256> each;
        for (std::size_t byte = 0; byte < each.size(); ++byte) {
            const char c = static_cast<char>(byte);
            const std::string json = jsonString(windows1252ToUtf8(std::string_view(&c, 1)));
            // jsonString puts quotes around its text, which are cut off here: byte 0x22 gives "\""
            // (four characters), of which \" is kept.
            if (!each[byte].keep(std::string_view(json).substr(1, json.size() - 2))) {
                throw std::logic_error("a character's JSON is longer than eight bytes");
            }
        }
        return each;
    }();
    return texts;
}

} // namespace relinkor::cli
