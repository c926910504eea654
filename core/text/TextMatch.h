#pragma once
// Matching texts, in one place: names compared in any letter case (file
// names, relink targets, the command line's words), and the text typed into
// a window's filter found in any case, with or without accents.

#include <string>
#include <string_view>

namespace relinkor {

/// True when the two UTF-8 names are equal without regard to letter case
/// (ASCII and the letters of Windows-1252). Bytes that are not valid UTF-8
/// must match exactly.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

/// A key under which names that sameNameIgnoringCase() takes as equal are
/// filed together: the name with the letters it folds in lower case. Two
/// names with one key may still differ (bytes that are not valid UTF-8), so
/// an index confirms a match with sameNameIgnoringCase().
std::string nameCaseKey(std::string_view name);

/// True when the UTF-8 text `part` stands somewhere in the UTF-8 text
/// `text`, letter case ignored as by sameNameIgnoringCase. An empty part
/// stands in every text.
bool containsIgnoringCase(std::string_view text, std::string_view part);

/// A UTF-8 text folded for a search: letters in lower case and without their
/// accents ("Café" and "CAFE" both become "cafe", "Œuvre" "oeuvre", "Straße"
/// "strasse"). Only the letters of Windows-1252, the names' code page, lose
/// their accents; other characters stay as they are.
std::string foldedForSearch(std::string_view text);

/// What a filter looks for: the typed text, found in any case, with or
/// without accents.
class TextSearch {
public:
    explicit TextSearch(std::string_view wanted = {}) : folded_(foldedForSearch(wanted)) {}

    /// Whether nothing is looked for; every text is then found.
    bool empty() const { return folded_.empty(); }

    /// Whether `text` holds what is looked for.
    bool foundIn(std::string_view text) const;

private:
    std::string folded_;
};

} // namespace relinkor
