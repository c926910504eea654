/*
 * Finds the files of one folder by name or by stem through hash tables instead of walking the
 * list. The constructor takes the names and indexes them whole; the stem table and the sorted list
 * of style files are made on first use and kept in mutable members. Results are places in that one
 * constant list, so they mean nothing without it. A look-up goes from the key's hash to the names
 * with the same hash, then compares the names themselves, and an exact match goes before one that
 * ignores case.
 */
#include "core/drives/FolderIndex.h"

#include "core/styles/StyleFileName.h"
#include "core/text/TextMatch.h"

#include <algorithm>
#include <cstdint>

namespace relinkor {

namespace {

// A leading dot does not begin an extension: ".mid" has none, and stemOf keeps such a name whole
// to match.
std::string_view extensionOf(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot + 1);
}

bool hasWantedExtension(std::string_view name, const std::vector<std::string>& extensions) {
    if (extensions.empty()) {
        return true;
    }
    const std::string_view extension = extensionOf(name);
    return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& wanted) {
        std::string_view bare = wanted;
        if (!bare.empty() && bare.front() == '.') {
            bare.remove_prefix(1);
        }
        return sameNameIgnoringCase(extension, bare);
    });
}

/// FNV-1a over the bytes of nameCaseKey(name), without making the key for
/// an ASCII name.
std::size_t keyHash(std::string_view name) {
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    // An ASCII name is folded byte by byte in the loop below, so "POP1" and "pop1" hash alike
    // without an extra string; any other name needs its full case key.
    const bool ascii = std::all_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string folded = ascii ? std::string() : nameCaseKey(name);
    const std::string_view key = ascii ? name : std::string_view(folded);
    std::uint64_t hash = kOffset;
    for (char c : key) {
        const char lower = ascii && c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        hash = (hash ^ static_cast<unsigned char>(lower)) * kPrime;
    }
    return static_cast<std::size_t>(hash);
}

} // namespace

std::string_view stemOf(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

bool isStyleFileName(std::string_view name) {
    // No letter outside ASCII folds to one inside it, so ASCII folding here
    // is the style-copy rule.
    const std::string_view extension = kStyleFileExtension;
    // Something must stand before the extension, so ".stl" alone is no style file. The test also
    // keeps the subtraction below from wrapping round.
    if (name.size() <= extension.size()) {
        return false;
    }
    const std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
        // Only the name's letter is raised to upper case, so the extension constant has to be in
        // upper case itself.
        return (a >= 'a' && a <= 'z' ? static_cast<char>(a - ('a' - 'A')) : a) == b;
    });
}

void FolderIndex::KeyIndex::build(const std::vector<std::string>& names, bool stems) {
    // The size is a power of two, so that `& (size - 1)` can replace a remainder, and at least
    // twice the number of names: 8 names get 16 slots, 9 get 32. At least half the slots stay
    // free, so a probe ends at one.
    std::size_t size = 16;
    while (size < names.size() * 2) {
        size *= 2;
    }
    slotTable.assign(size, 0);
    hashes.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (stems && isStyleFileName(names[i])) {
            continue;
        }
        hashes[i] = keyHash(stems ? stemOf(names[i]) : std::string_view(names[i]));
        std::size_t slot = hashes[i] & (size - 1);
        while (slotTable[slot] != 0) {
            slot = (slot + 1) & (size - 1);
        }
        slotTable[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

// Needs a table that build has filled: with no slots at all the mask would wrap round. Probing
// runs on to the first free slot, because names whose slots clashed were put further along.
// Different names can share a hash, so `visit` must compare the name itself.
template <typename Visit>
void FolderIndex::KeyIndex::forEachCandidate(std::string_view key, Visit visit) const {
    const std::size_t hash = keyHash(key);
    const std::size_t mask = slotTable.size() - 1;
    for (std::size_t slot = hash & mask; slotTable[slot] != 0; slot = (slot + 1) & mask) {
        const std::size_t name = slotTable[slot] - 1;
        if (hashes[name] == hash) {
            visit(name);
        }
    }
}

FolderIndex::FolderIndex(std::vector<std::string> fileNames)
    : names_(std::make_shared<const std::vector<std::string>>(std::move(fileNames))) {
    byKey_.build(*names_, false);
}

// Look-ups by stem must come through here, since byStemKey_ has no slots before the first call.
const FolderIndex::KeyIndex& FolderIndex::byStemKey() const {
    if (!stemsIndexed_) {
        byStemKey_.build(*names_, true);
        stemsIndexed_ = true;
    }
    return byStemKey_;
}

const std::vector<std::size_t>& FolderIndex::styleFiles() const {
    if (!styleFilesFound_) {
        for (std::size_t at = 0; at < names_->size(); ++at) {
            if (isStyleFileName((*names_)[at])) {
                styleFiles_.push_back(at);
            }
        }
        // By name, bytewise, as `LC_ALL=C ls` lists a folder, not in the
        // order the folder happens to give them.
        sortByName(styleFiles_);
        styleFilesFound_ = true;
    }
    return styleFiles_;
}

void FolderIndex::sortByName(std::vector<std::size_t>& places) const {
    std::sort(places.begin(), places.end(),
              [this](std::size_t a, std::size_t b) { return (*names_)[a] < (*names_)[b]; });
}

NameMatch FolderIndex::findFile(std::string_view name) const {
    NameMatch match;
    // One past the last place stands for "no exact match".
    std::size_t exact = names_->size();
    byKey_.forEachCandidate(name, [&](std::size_t at) {
        const std::string& candidate = (*names_)[at];
        if (candidate == name) {
            exact = at;
        } else if (sameNameIgnoringCase(candidate, name)) {
            match.places.push_back(at);
        }
    });
    // An exact match stands alone even when others differ only in case: "POP1.STL" beside
    // "pop1.stl" is found, not ambiguous.
    if (exact != names_->size()) {
        return NameMatch{{exact}};
    }
    sortByName(match.places);
    return match;
}

NameMatch FolderIndex::findByStem(std::string_view stem,
                                  const std::vector<std::string>& extensions) const {
    NameMatch exact;
    NameMatch ignoringCase;
    byStemKey().forEachCandidate(stem, [&](std::size_t at) {
        const std::string& name = (*names_)[at];
        // The extension is tested before the stem, so that a file of the wrong kind cannot win by
        // its exact stem: for "SONG" with "MID", "SONG.TXT" does not hide "song.mid".
        if (!hasWantedExtension(name, extensions)) {
            return;
        }
        if (stemOf(name) == stem) {
            exact.places.push_back(at);
        } else if (sameNameIgnoringCase(stemOf(name), stem)) {
            ignoringCase.places.push_back(at);
        }
    });
    NameMatch& chosen = exact.places.empty() ? ignoringCase : exact;
    sortByName(chosen.places);
    return chosen;
}

} // namespace relinkor
