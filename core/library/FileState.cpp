/*
 * Turns file states into words and back by position: a state's enumerator value, its place in
 * kFileStates and its word's place in kWords must stay the same.
 */
#include "core/library/FileState.h"

namespace relinkor::library {
namespace {

constexpr std::array<std::string_view, kFileStates.size()> kWords{
    "present", "changed", "missing", "offline", "unreadable", "not_ups", "incomplete", "busy"};

} // namespace

std::string_view fileStateWord(FileState state) {
    return kWords[static_cast<std::size_t>(state)];
}

std::optional<FileState> fileStateOfWord(std::string_view word) {
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (kWords[i] == word) {
            return kFileStates[i];
        }
    }
    return std::nullopt;
}

} // namespace relinkor::library
