#pragma once
// Matching texts, in one place: names compared in any letter case (file
// names, relink targets, the command line's words), and the text typed into
// a window's filter found in any case, with or without accents.

#include <string>
#include <string_view>

namespace relinkor {

/// Whether `a` and `b` are the same text in any case of their ASCII letters
/// ("ZIP" and "zip", "gig.XLSX" and "gig.xlsx"); other bytes must be equal.
bool sameIgnoringCase(std::string_view a, std::string_view b);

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
