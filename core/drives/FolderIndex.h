#pragma once
// The file names of one folder, read once and indexed, so that looking up
// every reference of a UPS file costs one folder read, not one per memory.
// Letter case follows the style-copy rule: the exact name first, then the
// names that match it without regard to case.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor {

/// The files of a folder that match a wanted name, by their places in the
/// index's fileNames() and in the order of their names (bytewise).
struct NameMatch {
    std::vector<std::size_t> places; // empty: none; one: found; more: ambiguous
};

class FolderIndex {
public:
    explicit FolderIndex(std::vector<std::string> fileNames = {});

    const std::vector<std::string>& fileNames() const { return *names_; }
    /// The same names, for a holder that outlives the index.
    std::shared_ptr<const std::vector<std::string>> sharedFileNames() const { return names_; }
    /// The places in fileNames() of the style files (isStyleFileName), by
    /// name (bytewise); found at the first asking.
    const std::vector<std::size_t>& styleFiles() const;

    /// The file named `name`, else every file whose name matches it without
    /// regard to case.
    NameMatch findFile(std::string_view name) const;

    /// The files whose name without its extension is `stem`, never a style
    /// file (.STL in any case); with `extensions` given ("MID", ".kar"), only
    /// those extensions, in any case. Exact stems first, else the stems that
    /// match without regard to case.
    NameMatch findByStem(std::string_view stem, const std::vector<std::string>& extensions) const;

private:
    /// An open-addressing table of name places under the hash of their case
    /// key (nameCaseKey, core/text/TextMatch.h): two allocations for a whole folder, no sorting.
    struct KeyIndex {
        std::vector<std::size_t> hashes;      // by name place; unused for names left out
        std::vector<std::uint32_t> slotTable; // a name place + 1, or 0 for a free slot
        void build(const std::vector<std::string>& names, bool stems);
        template <typename Visit> void forEachCandidate(std::string_view key, Visit visit) const;
    };
    /// The names by stem, made at the first song's look-up.
    const KeyIndex& byStemKey() const;
    /// Orders places of fileNames() by their names, bytewise.
    void sortByName(std::vector<std::size_t>& places) const;

    std::shared_ptr<const std::vector<std::string>> names_;
    KeyIndex byKey_;
    mutable KeyIndex byStemKey_;
    mutable bool stemsIndexed_ = false;
    mutable std::vector<std::size_t> styleFiles_;
    mutable bool styleFilesFound_ = false;
};

/// The name without its extension: up to its last '.', or whole without one.
std::string_view stemOf(std::string_view name);

/// True for a style file's name: it ends in ".STL" in any letter case.
bool isStyleFileName(std::string_view name);

} // namespace relinkor
