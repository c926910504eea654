/*
 * Reads or rewrites expected outputs, in binary mode so that no line ending is converted; the
 * environment decides which when goldenFor is called.
 */
#include "tests/support/GoldenFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace relinkor::testing {

namespace {

bool setToOne(const char* name) {
    const char* value = std::getenv(name);
    // Only the exact value "1" counts; "true" or an empty value leaves the files alone.
    return value != nullptr && std::string(value) == "1";
}

} // namespace

bool updatingGoldenFiles() {
    return setToOne("RELINKOR_UPDATE_GOLDEN") || setToOne("RELINKOR_WRITE_GOLDEN");
}

std::optional<std::string> readGoldenFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An existing empty file gives an empty string, not nullopt.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> goldenFor(const std::filesystem::path& path, const std::string& text) {
    if (updatingGoldenFiles()) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return std::nullopt;
    }
    return readGoldenFile(path);
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` matches at every position, so the loop would not end.
    if (from.empty()) {
        return text;
    }
    // The search resumes after the inserted text, so replacing "a" with "aa" ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace relinkor::testing
