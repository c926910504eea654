/*
 * Joins texts with a separator; paths become strings first and then take the same way.
 */
#include "core/text/JoinedText.h"

namespace relinkor {

std::string joinedText(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so that a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string joinedPaths(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> texts;
    texts.reserve(paths.size());
    for (const auto& path : paths) {
        texts.push_back(path.u8string());
    }
    return joinedText(texts);
}

} // namespace relinkor
