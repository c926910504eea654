/*
 * Turns a style's raw name bytes into a file name, and tests whether a file name stays inside one
 * folder.
 */
#include "core/styles/StyleFileName.h"

#include "core/format/TextCodec.h"
#include "core/format/TrimSpaces.h"

namespace relinkor {

namespace {

std::string_view beforeFirstNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

std::string styleFileName(std::string_view rawName) {
    // The cut at the NUL comes first, so that spaces just before it are trimmed too.
    return windows1252ToUtf8(trimSpaces(beforeFirstNul(rawName))) +
           std::string(kStyleFileExtension);
}

bool isPlainFileName(std::string_view fileName) {
    // The explicit length 3 keeps the NUL among the characters searched for.
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace relinkor
