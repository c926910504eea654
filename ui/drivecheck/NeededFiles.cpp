#include "ui/drivecheck/NeededFiles.h"

#include <map>
#include <string>
#include <tuple>

namespace relinkor::ui {

namespace {

/// What makes two checks one file: a song's file or a style file, the
/// drive, and the name, letter case aside.
using FileKey = std::tuple<bool, LinkCode, std::string>;

FileKey keyOf(const FileReference& reference) {
    std::string name = reference.name;
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return {reference.kind == ItemKind::MidiSong, reference.link, std::move(name)};
}

} // namespace

std::vector<NeededFile> neededFiles(const std::vector<CheckedItem>& items, bool found) {
    std::vector<NeededFile> files;
    std::map<FileKey, std::size_t> places;
    for (const CheckedItem& item : items) {
        if (!found && !isProblem(item.result)) {
            continue;
        }
        const auto [place, added] = places.try_emplace(keyOf(item.reference), files.size());
        if (added) {
            files.emplace_back();
        }
        files[place->second].checks.push_back(&item);
    }
    return files;
}

} // namespace relinkor::ui
